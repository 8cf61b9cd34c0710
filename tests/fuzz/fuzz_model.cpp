// The model-file reader on any bytes: corners, bodies, property lines, and
// every refusal; what it accepts must be a model the arrays can hold.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/modfile.h"
#include "model/workfiles.h"
#include "tests/fuzz/fuzz_support.h"
#include "workspace/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::setup();
  fuzzsupport::writefile("input.mod", data, size);
  wsreset();
  std::memset(model.ifile, ' ', sizeof model.ifile);
  std::memcpy(model.ifile, "input.mod", 9);
  editmod();
  if (model.iopn != 0) {
    if (model.ncor < 0 || model.ncor > maxcor || model.nbod < 0 || model.nbod > maxbod)
      std::abort();
    for (int b = 1; b <= model.nbod; ++b)
      for (int k = 1; k <= vertx.ncrn(b); ++k) {
        const int c = vertx.icrn(vertx.loca(b) + k);
        if (c < 1 || c > model.ncor) std::abort();
      }
  }
  corclose();
  bodclose(false);
  return 0;
}
