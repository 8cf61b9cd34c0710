// Terrace button: the chosen profile after 200 and after 201 terracing
// passes, drawn as temporary linework in the profile's colour.
#include "host/dialog.h"
#include "plot/display.h"
#include "process/operations.h"
#include "process/profile_filters.h"
#include "process/profile_kind.h"
#include "process/terrace.h"
#include "workspace/workspace.h"

namespace {

FArray<float, maxpts> t200;
FArray<float, maxpts> t201;

// A derived profile of an unevenly sampled observed profile was computed on
// positions that were not even.
void warnuneven(int isor, const ProfileKind& k) {
  if (isor < 3 || k.basis != 2) return;
  const bool mag = isor == 3 || isor == 5 ||
                   (isor == 6 && (switch_.icont == 1 || switch_.icont == 3 || switch_.icont == 5));
  gvretitledlg(mag ? "Warning: results unreliable due to unevenly sampled magnetic profile"
                   : "Warning: results unreliable due to unevenly sampled gravity profile");
}

}  // namespace

void terrace(int isor) {
  ProfileKind k;
  if (!profilekind(isor, k) || k.flag == 0 || k.count < 1) return;
  warnuneven(isor, k);
  float top = k.vmax;
  dplot(kviewcurve, pscale.xmin, pscale.xmax, k.vmin, top);
  process::terrace(k.count, View1<const float>(k.values, maxpts), t200, t201);
  curv1(k.x, t200.data(), k.count, k.pen, 2, "a");
  curv1(k.x, t201.data(), k.count, k.pen, 2, "a");
  dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax);
  rescale();
}

void callterracedlg() {
  int code = 0, ok = 0;
  gvselectdlg(code, ok);
  if (ok == 1 && code != 0) terrace(code);
}
