// The Hgrad button: profile choice, dialog, the field-direction condition,
// description lines, the run, and what it found drawn and written.
#include "depth/conventions.h"
#include "depth/curve.h"
#include "depth/draw.h"
#include "depth/hgrad.h"
#include "depth/level.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "fortran/format.h"
#include "plot/display.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

struct hgradparms {
  int mdim;  // plot the HGM curve: 3 yes, 4 no; 0 until the first run
  int iwin;  // window length
  static bool unused(const hgradparms& p) { return p.mdim == 0; }
  static void defaults(hgradparms& p) { p = {3, 3}; }
};

// The method reads contacts off reduced-to-pole magnetics and sheet edges
// off gravity-type fields; a magnetic-type profile must be seen at the pole.
bool centred(const Profile& p) {
  switch (p.code) {
    case kmag:
    case kpsdomag:
      return p.inc == 90.0f;
    case kupcont:
      return p.inc == 90.0f || p.inc >= gravity_marker;
    default:
      return true;
  }
}

// The source model of the profile: a sheet edge on gravity-type fields.
char hgradsym(const Profile& p) {
  if (p.code == kgrav || p.code == kpsdogrv) return hgradsheet;
  if (p.code == kupcont && (switch_.icont == kgrav || switch_.icont == kpsdogrv))
    return hgradsheet;
  return hgradcontact;
}

HgradResult found;

void draw(const HgradResult& r, const Profile& p, int pen, char sym, bool curve) {
  const float len = (pscale.zmax - pscale.zmin) / 40.0f;
  if (!(curve && profilecurve(&p.x(1), &r.hgm(1), r.n, 0.0f, r.tmax, pen, "tmp")))
    sectionview();
  for (int k = 1; k <= r.count; ++k) {
    const HgradSolution& s = r.sol(k);
    solsymbol(s.xo, s.yo, sym, pen, hgradsize);
    if (sym == hgradcontact) {
      const float x[2] = {s.xo, s.xo}, z[2] = {s.yo, s.yo + len};
      curv1(x, z, 2, pen, 0, "bb");
    } else {
      const float x[2] = {s.xo - len, s.xo + len}, z[2] = {s.yo, s.yo};
      curv1(x, z, 2, pen, 0, "bb");
    }
    solput(soltmp, s.rec);
  }
}

}  // namespace

}  // namespace depth

void callhgraddlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::even)) return;

  hgradparms& v = persistent<hgradparms>();
  int ok = 0;
  gvhgraddlg(v.mdim, v.iwin, ok);
  if (ok != 1) return;
  if (v.mdim != 3) v.mdim = 4;
  v.iwin = v.iwin < 3 ? 3 : v.iwin > hgradmaxwin ? hgradmaxwin : v.iwin;

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  if (!centred(p)) {
    infobox("horizontal gradient method requires RTP mag or (pseudo)gravity");
    return;
  }
  static const fortran::Format kparms("('  window  = ',I3)");
  depthstrings(method::hgrad, p, kparms, v.iwin);

  const int pen = p.sheetpen;
  const char sym = hgradsym(p);
  {
    ContinuedLevel level(p);
    hdep(found, pen, sym, pscale.xmin, pscale.xmax, p.n, View1<const float>(&p.a(1), p.n),
         View1<const float>(&p.x(1), p.n), View1<const float>(&p.z(1), p.n), v.iwin,
         magxyz.ef(1), magxyz.azmuth, View1<const float>(&p.dm(1), p.n),
         View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n));
  }
  draw(found, p, pen, sym, v.mdim == 3);
  depthredraw();
}
