/*
 * Draws a method's curve in the profile window and leaves the section window active again. All
 * checks come before the first window switch, so a refused curve leaves the display as it was.
 */
#include "depth/curve.h"

#include <cmath>

#include "plot/display.h"
#include "workspace/workspace.h"

namespace depth {

bool profilecurve(const float* x, const float* t, int n, float tmin, float tmax, int pen,
                  const char* tag) {
  if (n < 1 || !std::isfinite(tmin) || !std::isfinite(tmax) || !(tmax > tmin)) return false;
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(x[i]) || !std::isfinite(t[i])) return false;
  curvewindow(tmin, tmax);
  curv1(x, t, n, pen + 1, 0, tag);
  sectionview();
  return true;
}

void sectionview() { dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax); }

}  // namespace depth
