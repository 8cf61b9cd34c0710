// The profile reader on any bytes: three or five columns, header lines,
// continued lines, thinning, flat and decreasing distances, binary junk.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "session/rdprof.h"
#include "tests/fuzz/fuzz_support.h"
#include "workspace/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::setup();
  fuzzsupport::writefile("profile.mag", data, size);
  proftarget to{magdata.x, magdata.z, magdata.a, coords.dm, coords.xm, coords.ym};
  profinfo info;
  if (rdprof("profile.mag", to, info) == kprofok) {
    // What is accepted fits the arrays and holds only finite numbers.
    if (info.count < 2 || info.count > maxpts) std::abort();
    for (int i = 1; i <= info.count; ++i)
      if (!std::isfinite(magdata.x(i)) || !std::isfinite(magdata.a(i)) ||
          !std::isfinite(magdata.z(i)))
        std::abort();
  }
  return 0;
}
