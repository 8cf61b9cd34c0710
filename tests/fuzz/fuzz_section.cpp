// The cross-section overlay file on any bytes: free-format points separated
// by blanks, tabs or commas, blank lines, bad values. A point read is three
// finite numbers, so nothing else can reach a canvas coordinate.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_overlay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzoverlay::eachline(data, size, [](const char* line, int n) {
    SectPoint p;
    if (sectline(line, n, p) == ksectpoint &&
        (!std::isfinite(p.x) || !std::isfinite(p.z) || !std::isfinite(p.flag)))
      std::abort();
  });
  fuzzoverlay::draw(data, size, false);
  return 0;
}
