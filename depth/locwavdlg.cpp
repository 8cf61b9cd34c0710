// The Locwav button: profile choice, dialog, description lines, the run,
// and what it found drawn and written.
#include "depth/conventions.h"
#include "depth/curve.h"
#include "depth/draw.h"
#include "depth/level.h"
#include "depth/locwav.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "fortran/format.h"
#include "plot/display.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

struct locwavparms {
  int mdim;  // plot the wavenumber curve: 3 yes, 4 no; 0 until the first run
  int ndim;  // plot the depth curve: 3 yes, 4 no
  int iwin;  // window length
  static bool unused(const locwavparms& p) { return p.mdim == 0; }
  static void defaults(locwavparms& p) { p = {3, 4, 3}; }
};

// Index classes of magnetic-type fields: the magnetic profiles, and the
// continued field of one.
bool magtype(const Profile& p) {
  if (p.code == kupcont)
    return switch_.icont == kmag || switch_.icont == krtp || switch_.icont == kpsdomag;
  return p.code == kmag || p.code == krtp || p.code == kpsdomag;
}

LocwavResult found;

void draw(const LocwavResult& r, const Profile& p, int pen, bool curve) {
  const float len = (pscale.zmax - pscale.zmin) / 20.0f;
  if (!(curve && profilecurve(&p.x(1), &r.k(1), r.n, r.tmin, r.tmax, pen, "tmp")))
    sectionview();
  for (int k = 1; k <= r.count; ++k) {
    const LocwavSolution& s = r.sol(k);
    soltext(s.xo, s.z2, s.label, 2, locwavsize);
    for (int l = 0; l < s.nlines; ++l) dipline(s.xo, s.z2, s.line[l].dip, pen, len * s.line[l].frac);
    for (int i = 0; i < s.nrec; ++i) solput(soltmp, s.rec[i]);
  }
  // Depths are held at the section's bottom where there is none: all finite.
  if (r.hasdepth) curv1(&p.x(1), &r.depth(1), r.n, pen + 1, 0, "rpx");
}

}  // namespace

}  // namespace depth

void calllocwavdlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::even)) return;

  locwavparms& v = persistent<locwavparms>();
  int ok = 0;
  gvlocwavdlg(v.mdim, v.ndim, v.iwin, ok);
  if (ok != 1) return;
  if (v.mdim != 3) v.mdim = 4;
  if (v.ndim != 3) v.ndim = 4;
  v.iwin = v.iwin < 3 ? 3 : v.iwin > locwavmaxwin ? locwavmaxwin : v.iwin;

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  static const fortran::Format kparms("('  window  = ',I3)");
  depthstrings(method::locwav, p, kparms, v.iwin);

  const int pen = p.sheetpen;
  {
    ContinuedLevel level(p);
    lwdep(found, v.ndim == 3, pen, magtype(p), pscale.xmin, pscale.xmax, pscale.zmax, p.inc,
          p.dec, p.n, View1<const float>(&p.a(1), p.n), View1<const float>(&p.x(1), p.n),
          View1<const float>(&p.z(1), p.n), v.iwin, magxyz.ef(1), magxyz.azmuth,
          View1<const float>(&p.dm(1), p.n), View1<const float>(&p.xm(1), p.n),
          View1<const float>(&p.ym(1), p.n));
  }
  if (found.delx > 0.0f) model.delx = found.delx;
  draw(found, p, pen, v.mdim == 3);
  depthredraw();
}
