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
#include "plot/display.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

// Index classes of magnetic-type fields: the magnetic profiles, and the
// continued field of one.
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
  locwavtake(v);

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  locwavstrings(p, v);

  const int pen = p.sheetpen;
  locwavrun(found, p, v);
  if (found.delx > 0.0f) model.delx = found.delx;
  draw(found, p, pen, v.mdim == 3);
  sectionwindow();
}
