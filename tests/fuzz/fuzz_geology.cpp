// The geology overlay file on any bytes: (3A5,2F10.4) records with any
// texts (Tcl characters too, which reach the canvas as labels), short and
// long lines, bad numbers. A record read has finite distances.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_overlay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzoverlay::eachline(data, size, [](const char* line, int n) {
    GeoRecord r;
    if (geoline(line, n, r) && (!std::isfinite(r.x1) || !std::isfinite(r.x2))) std::abort();
  });
  fuzzoverlay::draw(data, size, true);
  return 0;
}
