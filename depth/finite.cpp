/*
 * Scans a one-based view, or the real fields of a record, and stops at the first infinity or NaN;
 * an empty range passes.
 */
#include "depth/finite.h"

#include <cmath>

namespace depth {

bool allfinite(View1<const float> a, int n) {
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(a(i))) return false;
  return true;
}

bool solfinite(const Solution& s) {
  const float v[] = {s.X,        s.Y,      s.dist,   s.elev,   s.depth, s.function,
                     s.OMstrike, s.OMdip,  s.GMSdip, s.physprop, s.si};
  for (float f : v)
    if (!std::isfinite(f)) return false;
  return true;
}

}  // namespace depth
