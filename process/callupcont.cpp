// Upcont button: continues one profile upward or downward, optionally with a
// low-pass taper, and shows it with its raised observation altitude. Only
// one continued profile exists at a time.
#include <cmath>

#include "dialog/dialog.h"
#include "plot/display.h"
#include "plot/pen.h"
#include "plot/tdraw.h"
#include "process/operations.h"
#include "process/profile_filters.h"
#include "process/upcont.h"
#include "process/viewrange.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

namespace {

constexpr float notaper = 1.0e38f;

// The continued profile and its altitude line in pen m, on the positions of
// the profile p it was continued from.
void drawcontinued(const Profile& p, int m) {
  curvewindow(contdata.comin, contdata.comax);
  curv1(p.x.p, contdata.co.data(), contdata.nco, m, 2, "co");
  sectionwindow();
  curv2(p.x.p, p.z.p, contdata.zup, contdata.nco, m);
}

bool finite(View1<const float> v, int n) {
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(v(i))) return false;
  return true;
}

const char* refusal(int status) {
  if (status == upcont_overflow)
    return "The continued profile is too large to represent: use a smaller downward "
           "distance or a stronger low-pass taper.";
  return "Continuation needs at least two samples at different distances.";
}

}  // namespace

int upcont(int isor, float zup1, float pcd, float alphad) {
  Profile k;
  if (isor < 1 || isor > 5 || !profileof(isor, k)) return process::upcont_bad_input;
  // Computed aside first: the previous continuation is still to be erased,
  // and a refusal must leave it as it is.
  View1<float> co = work2.real(0, maxpts);
  const int status = process::upcont(zup1, pcd, alphad, k.n,
                                     View1<const float>(k.a.p, maxpts),
                                     View1<const float>(k.x.p, maxpts), co);
  if (status != process::upcont_ok) return status;
  if (!finite(View1<const float>(co.p, co.n), k.n)) return upcont_overflow;

  tdraw(1);
  Profile old;
  if (switch_.icont > 0 && profileof(kupcont, old)) drawcontinued(old, kerasepen);
  // Model drawing back to normal, as after the model calculation's erase, so
  // that the redraws of Window and Reset, which keep the pen, show the model.
  tdraw(0);
  boxcol.icolor = kmodelpen;

  process::upcont_direction(isor, magxyz.ef(2), magxyz.ef(3), angles.pmaginc, angles.pmagdec,
                            angles.continc, angles.contdec);
  switch_.icont = isor;
  contdata.zup = zup1;
  contdata.nco = k.n;
  for (int i = 1; i <= k.n; ++i) contdata.co(i) = co(i);
  viewrange(k.x.p, contdata.co.data(), k.n, contdata.comin, contdata.comax, contdata.cominsav,
            contdata.comaxsav);
  drawcontinued(k, kcontpen);
  return process::upcont_ok;
}

void callupcontdlg() {
  int code = 0, ok = 0;
  gvselectdlg1(code, ok);
  Profile k;
  // Profiles not there, and the continued profile itself, are not offered.
  if (ok != 1 || code < 1 || code > 5 || !profileof(code, k) || k.flag == 0) return;
  if ((code == 1 && switch_.imag == 2) || (code == 2 && switch_.igrv == 2)) {
    infobox(resample::profile);
    return;
  }
  // A blank distance is 0 and a blank start switches the taper off.
  float zup = 0.0f, pcd = notaper, alphad = 0.0f;
  ok = 0;
  gvupcontdlg(zup, pcd, alphad, ok);
  if (ok != 1 || !profileof(code, k) || k.flag == 0) return;
  const int status = upcont(code, zup, pcd, alphad);
  if (status != process::upcont_ok) infobox(refusal(status));
}
