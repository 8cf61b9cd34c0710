// The "Calc" button: the open model's anomalies against the loaded profiles,
// the previous calculated curves erased, the new ones drawn, and the misfit
// in the window title.

#include "dialog/dialog.h"
#include "fortran/format.h"
#include "model/calc.h"
#include "model/edit.h"
#include "model/operations.h"
#include "plot/display.h"
#include "plot/pen.h"
#include "plot/tdraw.h"
#include "workspace/workspace.h"

namespace {

// Checks that a model is open, gets the field for magnetics, replaces the calculated curves and
// reports the misfit. calc1.gc and calc1.hc keep the drawn curves between runs, so erasing has to
// come before taldvr overwrites them; icalcd tells whether there are any to erase.
constexpr int kdiamond = 2;

// The curves of the last calculation drawn again in the background colour.
void erasecurves() {
  tdraw(1);
  if (switch_.igrv > 0) {
    // The same limits as in drawcurves, so that the old curve is covered where it was drawn.
    curvewindow(grvdata.gmin, grvdata.gmax);
    curv1(grvdata.gx.v, calc1.gc.v, grvdata.ng, boxcol.icolor, 0, "gc");
  }
  if (switch_.imag > 0) {
    curvewindow(magdata.amin, magdata.amax);
    curv1(magdata.x.v, calc1.hc.v, magdata.n, boxcol.icolor, 0, "hc");
  }
  tdraw(0);
  boxcol.icolor = kmodelpen;
}

void drawcurves() {
  if (switch_.igrv > 0) {
    curvewindow(grvdata.gmin, grvdata.gmax);
    curv(grvdata.gx.v, grvdata.g.v, grvdata.ng, kgrvpen, kdiamond);
    curv1(grvdata.gx.v, calc1.gc.v, grvdata.ng, kgrvpen, 0, "gc");
  }
  // Also taken when neither field is loaded, so one of the two windows is always drawn.
  if (switch_.imag > 0 || switch_.igrv <= 0) {
    curvewindow(magdata.amin, magdata.amax);
    curv(magdata.x.v, magdata.a.v, magdata.n, kmagpen, kdiamond);
    curv1(magdata.x.v, calc1.hc.v, magdata.n, kmagpen, 0, "hc");
  }
}

void misfittitle(float rmsg, float rmsm, float aveg, float avem) {
  static const fortran::Format both("('Quarne - error, shift: grav =',2G11.3,' mag =',2G11.3)");
  static const fortran::Format grav("('Quarne - gravity rms error, shift = ',2G13.3)");
  static const fortran::Format mag("('Quarne - magnetic rms error, shift = ',2G13.3)");
  char t[128];
  // Stays negative when no field is loaded, which leaves the title as it is.
  int n = -1;
  if (switch_.igrv > 0 && switch_.imag > 0)
    n = fortran::fortran_sprintf(t, sizeof t, both, rmsg, aveg, rmsm, avem);
  else if (switch_.igrv > 0)
    n = fortran::fortran_sprintf(t, sizeof t, grav, rmsg, aveg);
  else if (switch_.imag > 0)
    n = fortran::fortran_sprintf(t, sizeof t, mag, rmsm, avem);
  if (n >= 0) edittitle(t);
}

}  // namespace

bool askfield() {
  if (magxyz.ef(1) != 0.0f) return true;
  // The dialog edits copies, so a cancel leaves magxyz unchanged.
  float f = magxyz.ef(1), inc = magxyz.ef(2), dec = magxyz.ef(3), az = magxyz.azmuth;
  int iret = 0;
  gvmagparmsdlg(f, inc, dec, az, iret);
  if (iret != 1 || model.iopn == 0) return false;
  magxyz.ef(1) = f;
  magxyz.ef(2) = inc;
  magxyz.ef(3) = dec;
  magxyz.azmuth = az;
  return true;
}

void callcalcdlg() {
  if (model.iopn == 0) {
    infobox("open a model file first using newmod or editmod");
    return;
  }
  // Comes before fielddir, which works from the ef and azmuth entered here.
  if (switch_.imag > 0 && !askfield()) return;
  fielddir();
  if (calc1.icalcd == 1) erasecurves();
  sectionwindow();

  float rmsg = 0, rmsm = 0, aveg = 0, avem = 0;
  int ierr = 0;
  taldvr(rmsg, rmsm, aveg, avem, calc1.gc, calc1.hc, ierr);
  if (ierr == 1) {
    // The old curves are already erased and the arrays cleared, so the next run must not erase
    // again.
    calc1.icalc = 0;
    calc1.icalcd = 0;
    return;
  }
  calc1.icalc = 1;
  calc1.icalcd = 1;
  drawcurves();
  sectionwindow();
  misfittitle(rmsg, rmsm, aveg, avem);
}
