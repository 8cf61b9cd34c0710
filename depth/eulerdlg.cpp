// The Euler button: profile choice, dialog, description lines, the run, and
// the drawing and writing of what the computation finds.
#include "depth/conventions.h"
#include "depth/draw.h"
#include "depth/euler.h"
#include "depth/level.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "workspace/workspace.h"

namespace depth {

void euler(float& edim, int mdim, int iwin, float err, int ipen, int n,
           View1<const float> x, View1<const float> z, View1<const float> a,
           View1<const float> dm, View1<const float> xm, View1<const float> ym) {
  static EulerResult r;  // a few hundred kilobytes, kept for the program's run
  eulerrun(edim, mdim, iwin, err, ipen, magxyz.azmuth, n, x, z, a, dm, xm, ym, r);
  for (int k = 0; k < r.count; ++k) {
    const EulerSolution& s = r.sol[k];
    solsymbol(s.dist, s.zdatum, s.symbol, ipen, eulersize);
    solput(soltmp, s.record);
  }
}

}  // namespace depth

void calleulerdlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::any)) return;

  eulerparms& v = persistent<eulerparms>();
  int iret = 0;
  gveulerdlg(v.mdim, v.edim, v.iwin, v.err, iret);
  if (iret != 1) return;
  eulertake(v);

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  eulerstrings(p, v);

  int pen = eulerpen(p);
  ContinuedLevel level(p);
  euler(v.edim, v.mdim, v.iwin, v.err, pen, p.n, View1<const float>(&p.x(1), p.n),
        View1<const float>(&p.z(1), p.n), View1<const float>(&p.a(1), p.n),
        View1<const float>(&p.dm(1), p.n), View1<const float>(&p.xm(1), p.n),
        View1<const float>(&p.ym(1), p.n));
}
