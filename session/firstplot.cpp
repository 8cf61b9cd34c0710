// The first display. Pen 400 is the magnetic colour, 300 the gravity colour;
// every sample carries symbol 2.
#include "plot/pen.h"
#include "session/firstplot.h"

#include <algorithm>

#include "plot/display.h"
#include "view/view.h"
#include "workspace/workspace.h"

namespace {

constexpr int ksymbol = 2;

// The profile window over the view, scaled to the range lo ... hi.
void window(int iview, float lo, float hi) {
  float top = hi;
  dplot(iview, pscale.xmin, pscale.xmax, lo, top);
}

}  // namespace

void firstplot(const gzrange& gz) {
  const int n = magdata.n;
  const int ng = grvdata.ng;
  const bool mag = switch_.imag > 0;
  const bool grv = switch_.igrv > 0;
  if (mag && !grv) {
    pscale.xmin = magdata.x(1);
    pscale.xmax = magdata.x(n);
    model.delx = (pscale.xmax - pscale.xmin) / static_cast<float>(n - 1);
    window(kviewprofile, magdata.amin, magdata.amax);
    curv(magdata.x.data(), magdata.a.data(), n, kmagpen, ksymbol);
  } else if (mag && grv) {
    pscale.zmin = std::min(gz.gzmin, pscale.zmin);
    pscale.zmax = std::max(gz.gzmax, pscale.zmax);
    pscale.xmin = std::min(grvdata.gx(1), magdata.x(1));
    pscale.xmax = std::max(grvdata.gx(ng), magdata.x(n));
    model.delx = (pscale.xmax - pscale.xmin) / static_cast<float>(ng - 1);
    window(kviewprofile, grvdata.gmin, grvdata.gmax);
    curv(grvdata.gx.data(), grvdata.g.data(), ng, kgrvpen, ksymbol);
    // The magnetic profile scaled into the same window.
    window(kviewcurve, magdata.amin, magdata.amax);
    curv(magdata.x.data(), magdata.a.data(), n, kmagpen, ksymbol);
  } else if (grv) {
    pscale.zmin = gz.gzmin;
    pscale.zmax = gz.gzmax;
    pscale.xmin = grvdata.gx(1);
    pscale.xmax = grvdata.gx(ng);
    model.delx = (pscale.xmax - pscale.xmin) / static_cast<float>(ng - 1);
    window(kviewprofile, grvdata.gmin, grvdata.gmax);
    curv(grvdata.gx.data(), grvdata.g.data(), ng, kgrvpen, ksymbol);
  }

  saveview();  // the full view, for Reset

  // The section window; its set-up computes the section bottom zmax.
  dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax);
  if (mag) curv(magdata.x.data(), magdata.z.data(), n, kmagpen, ksymbol);
  if (grv) curv(grvdata.gx.data(), grvdata.gz.data(), ng, kgrvpen, ksymbol);
  rescale();
}
