// Terrace button: the chosen profile after 200 and after 201 terracing
// passes, drawn as temporary linework in the profile's colour.
#include "dialog/dialog.h"
#include "plot/display.h"
#include "process/operations.h"
#include "process/profile_filters.h"
#include "workspace/profiles.h"
#include "process/terrace.h"
#include "workspace/workspace.h"

namespace {

FArray<float, maxpts> t200;
FArray<float, maxpts> t201;

// A derived profile of an unevenly sampled observed profile was computed on
// positions that were not even.
void warnuneven(const Profile& p) {
  const int basis = p.magpositions ? switch_.imag : switch_.igrv;
  if (p.code < 3 || basis != 2) return;
  gvretitledlg(p.magpositions
                   ? "Warning: results unreliable due to unevenly sampled magnetic profile"
                   : "Warning: results unreliable due to unevenly sampled gravity profile");
}

// The profile's value range in the curve view, as the view keeps it.
void shownrange(int code, float& vmin, float& vmax) {
  switch (code) {
    case kmag: vmin = magdata.amin; vmax = magdata.amax; break;
    case kgrav: vmin = grvdata.gmin; vmax = grvdata.gmax; break;
    case krtp: vmin = rmagdata.rmin; vmax = rmagdata.rmax; break;
    case kpsdomag: vmin = pmagdata.pmmin; vmax = pmagdata.pmmax; break;
    case kpsdogrv: vmin = pgrvdata.pgmin; vmax = pgrvdata.pgmax; break;
    default: vmin = contdata.comin; vmax = contdata.comax; break;
  }
}

}  // namespace

void terrace(int isor) {
  Profile p;
  if (!profileof(isor, p) || p.flag == 0 || p.n < 1) return;
  warnuneven(p);
  float bottom = 0.0f, top = 0.0f;
  shownrange(isor, bottom, top);
  curvewindow(bottom, top);
  process::terrace(p.n, View1<const float>(p.a.p, maxpts), t200, t201);
  curv1(p.x.p, t200.data(), p.n, p.sheetpen, 2, "a");
  curv1(p.x.p, t201.data(), p.n, p.sheetpen, 2, "a");
  sectionwindow();
}

void callterracedlg() {
  int code = 0, ok = 0;
  gvselectdlg(code, ok);
  if (ok == 1 && code != 0) terrace(code);
}
