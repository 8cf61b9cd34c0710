#include "depth/curve.h"

#include <cmath>

#include "plot/display.h"
#include "workspace/workspace.h"

namespace depth {

void finitecurve(const float* x, const float* y, int n, int pen) {
  int i = 0;
  while (i < n) {
    while (i < n && !(std::isfinite(x[i]) && std::isfinite(y[i]))) ++i;
    int start = i;
    while (i < n && std::isfinite(x[i]) && std::isfinite(y[i])) ++i;
    if (i - start >= 2) curv1(x + start, y + start, i - start, pen, 0, "curve");
  }
}

void profilecurve(const float* x, const float* y, int n, float lo, float hi, int pen) {
  if (!(std::isfinite(lo) && std::isfinite(hi) && lo < hi)) return;
  dplot(kviewcurve, pscale.xmin, pscale.xmax, lo, hi);
  finitecurve(x, y, n, pen);
}

void sectionview() {
  float zmax = pscale.zmax;
  dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, zmax);
}

}  // namespace depth
