// The redraw: profile window with the observed and derived profiles, the
// model window with the altitudes, then the model and the overlays.
#include "view/redraw.h"

#include "model/plotmod.h"
#include "plot/display.h"
#include "plot/page.h"
#include "plot/pen.h"
#include "view/overlay.h"
#include "workspace/workspace.h"

namespace {

// The symbol at every observed sample.
constexpr int kdiamond = 2;     // symbol at every observed sample

// A sample count as the arrays can hold it.
int samples(int n) { return n < 0 ? 0 : (n > maxpts ? maxpts : n); }

// Positions and altitudes of the profile that was continued: selection codes
// 1, 3, 5 lie on the magnetic samples, 2, 4 on the gravity ones.
struct Stations {
  const float* x;
  const float* z;
};
bool continued(Stations& s) {
  switch (switch_.icont) {
    case 1: case 3: case 5:
      s = {magdata.x.data(), magdata.z.data()};
      return true;
    case 2: case 4:
      s = {grvdata.gx.data(), grvdata.gz.data()};
      return true;
    default:
      return false;
  }
}

void profiles() {
  int n = samples(magdata.n);
  int ng = samples(grvdata.ng);
  if (switch_.igrv > 0) {
    dplot(kviewprofile, pscale.xmin, pscale.xmax, grvdata.gmin, grvdata.gmax);
    curv(grvdata.gx.data(), grvdata.g.data(), ng, kgrvpen, kdiamond);
    if (switch_.imag > 0) {
      curvewindow(magdata.amin, magdata.amax);
      curv(magdata.x.data(), magdata.a.data(), n, kmagpen, kdiamond);
    }
  } else {
    dplot(kviewprofile, pscale.xmin, pscale.xmax, magdata.amin, magdata.amax);
    curv(magdata.x.data(), magdata.a.data(), n, kmagpen, kdiamond);
  }
}

void derived() {
  int n = samples(magdata.n);
  int ng = samples(grvdata.ng);
  if (switch_.irmag == 1) {
    curvewindow(rmagdata.rmin, rmagdata.rmax);
    curv1(magdata.x.data(), rmagdata.ra.data(), n, krtppen, kdiamond, "rtp");
  }
  if (switch_.ipmag == 1) {
    curvewindow(pmagdata.pmmin, pmagdata.pmmax);
    curv1(grvdata.gx.data(), pmagdata.pm.data(), ng, kpmagpen, kdiamond, "pm");
  }
  if (switch_.ipgrv == 1) {
    curvewindow(pgrvdata.pgmin, pgrvdata.pgmax);
    curv1(magdata.x.data(), pgrvdata.pg.data(), n, kpgrvpen, kdiamond, "pg");
  }
  Stations s;
  if (continued(s)) {
    curvewindow(contdata.comin, contdata.comax);
    curv1(s.x, contdata.co.data(), samples(contdata.nco), kcontpen, kdiamond, "co");
  }
}

void section() {
  dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax);
  if (switch_.imag > 0)
    curv(magdata.x.data(), magdata.z.data(), samples(magdata.n), kmagpen, kdiamond);
  if (switch_.igrv > 0)
    curv(grvdata.gx.data(), grvdata.gz.data(), samples(grvdata.ng), kgrvpen, kdiamond);
  rescale();
  Stations s;
  if (continued(s)) curv2(s.x, s.z, contdata.zup, samples(contdata.nco), kcontpen);
}

// The model of the open model file, in the pen boxcol.icolor.
void openmodel() {
  if (model.iopn <= 0) return;
  plotmod();
}

}  // namespace

void redraw() {
  setmod();
  profiles();
  derived();
  section();
  openmodel();
  // A file that cannot be opened is left out silently here; the Geology
  // dialog reported it when it was named.
  drawoverlays();
}
