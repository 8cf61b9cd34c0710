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
#include "plot/display.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

// The method reads contacts off reduced-to-pole magnetics and sheet edges
// off gravity-type fields; a magnetic-type profile must be seen at the pole.
// The source model of the profile: a sheet edge on gravity-type fields.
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
  hgradtake(v);

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  if (!hgradcentred(p)) {
    infobox(hgraduncentred);
    return;
  }
  hgradstrings(p, v);

  const int pen = p.sheetpen;
  const char sym = hgradsym(p);
  hgradrun(found, p, v);
  draw(found, p, pen, sym, v.mdim == 3);
  sectionwindow();
}
