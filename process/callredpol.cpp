// RedPol, PsdoMag and PsdoGrv buttons: reduction to the pole and the
// pseudo-fields of the observed profiles, stored and drawn as
// semi-permanent linework.
#include "dialog/dialog.h"
#include "plot/display.h"
#include "plot/pen.h"
#include "process/operations.h"
#include "process/profile_filters.h"
#include "process/redpol.h"
#include "process/viewrange.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

namespace {

const char* const undefined =
    "Field horizontal and perpendicular to the profile: the reduction is undefined. "
    "Change the inclination, declination or profile azimuth.";

// Scales the profile window to lo ... hi and draws one derived curve there.
void drawcurve(const float* x, const float* v, int n, float lo, float hi, int pen,
               const char* tag) {
  curvewindow(lo, hi);
  curv1(x, v, n, pen, 2, tag);
}

// An answer without its OK counts as Cancel.
void fieldparameters(int& ok) {
  ok = 0;
  gvmagparmsdlg(magxyz.ef(1), magxyz.ef(2), magxyz.ef(3), magxyz.azmuth, ok);
}

// RedPol (mode 0) and PsdoGrv (mode 2) on the magnetic profile.
void magnetic(int mode) {
  if (switch_.imag == 2) {
    infobox(resample::magnetic);
    return;
  }
  if (switch_.imag != 1) return;
  int ok = 1;
  if (magxyz.ef(1) == 0.0f) fieldparameters(ok);
  // Once the field is given the dialog is not asked again, so a field for
  // which the operator is undefined is corrected here.
  while (ok == 1 && switch_.imag == 1) {
    const int status = redpol(magxyz.ef(2), magxyz.ef(3), magxyz.azmuth, mode);
    if (status != process::redpol_undefined) {
      if (status == process::redpol_ok) sectionwindow();
      return;
    }
    infobox(undefined);
    fieldparameters(ok);
  }
}

}  // namespace

int redpol(float ainc, float adec, float strike, int mode) {
  using process::redpol_ok;
  const bool pseudomag = mode == 1;
  const int n = pseudomag ? grvdata.ng : magdata.n;
  const float* in = pseudomag ? grvdata.g.data() : magdata.a.data();
  View1<float> pseudo = pseudomag ? View1<float>(pmagdata.pm) : View1<float>(pgrvdata.pg);
  const int status = process::redpol(ainc, adec, strike, mode, n, View1<const float>(in, maxpts),
                                     rmagdata.ra, pseudo);
  if (status != redpol_ok) return status;

  if (pseudomag) {
    const float* x = grvdata.gx.data();
    viewrange(x, pmagdata.pm.data(), n, pmagdata.pmmin, pmagdata.pmmax, pmagdata.pmminsav,
              pmagdata.pmmaxsav);
    drawcurve(x, pmagdata.pm.data(), n, pmagdata.pmmin, pmagdata.pmmax, 600, "pm");
    switch_.ipmag = 1;
    return redpol_ok;
  }
  const float* x = magdata.x.data();
  viewrange(x, rmagdata.ra.data(), n, rmagdata.rmin, rmagdata.rmax, rmagdata.rminsav,
            rmagdata.rmaxsav);
  viewrange(x, pgrvdata.pg.data(), n, pgrvdata.pgmin, pgrvdata.pgmax, pgrvdata.pgminsav,
            pgrvdata.pgmaxsav);
  if (mode == 0) {
    drawcurve(x, rmagdata.ra.data(), n, rmagdata.rmin, rmagdata.rmax, krtppen, "rtp");
    switch_.irmag = 1;
  } else {
    drawcurve(x, pgrvdata.pg.data(), n, pgrvdata.pgmin, pgrvdata.pgmax, 100, "pg");
    switch_.ipgrv = 1;
  }
  return redpol_ok;
}

void callredpoldlg() { magnetic(0); }

void callpsdgrvdlg() { magnetic(2); }

void callpsdmagdlg() {
  if (switch_.igrv == 2) {
    infobox(resample::gravity);
    return;
  }
  if (switch_.igrv != 1) return;
  if (magxyz.ef(1) != 0.0f) {
    angles.pmaginc = magxyz.ef(2);
    angles.pmagdec = magxyz.ef(3);
  }
  int ok = 0;
  gvpmagparmsdlg(angles.pmaginc, angles.pmagdec, magxyz.azmuth, ok);
  if (ok != 1 || switch_.igrv != 1) return;
  if (redpol(angles.pmaginc, angles.pmagdec, magxyz.azmuth, 1) == process::redpol_undefined) {
    infobox(undefined);
    return;
  }
  sectionwindow();
}
