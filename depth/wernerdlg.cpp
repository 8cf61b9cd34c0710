// The Werner button: profile choice, dialog, description lines, the run; and
// the drawing and writing of what the computation finds.
#include "depth/draw.h"
#include "depth/conventions.h"
#include "depth/level.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/solfile.h"
#include "depth/werner.h"
#include "dialog/dialog.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

// The run's work space: a few hundred kilobytes, kept for the program's run.
WernerResult result;

}  // namespace

void werner(int iplotall, int n, float deps, int icode, float zmin, float zmax, int nin,
            View1<const float> xx, View1<const float> z, View1<const float> zz,
            View1<const float> dm, View1<const float> xm, View1<const float> ym) {
  WernerResult& w = result;
  wernerrun(n, deps, zmin, zmax, nin, xx, z, zz, w);
  if (iplotall == 1) {
    for (int k = 0; k < w.kk; ++k) {
      const WernerSol& s = w.sol[k];
      solsymbol(s.x, s.z + s.za, k < w.ksheet ? '-' : '*', wernerindividual, wernersize);
    }
  }
  for (int k = 0; k < w.nclusters; ++k) {
    const WernerCluster& c = w.cluster[k];
    solsymbol(c.x, c.z + c.za, c.contact ? '*' : '-', icode, wernersize);
    solput(soltmp, wernerrecord(c, icode, magxyz.azmuth, nin, xx, dm, xm, ym));
  }
}

}  // namespace depth

void callwernerdlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::even)) return;

  wernerparms& v = persistent<wernerparms>();
  int iret = 0;
  gvwernerdlg(v.ndeg, v.eps, v.ipltall, iret);
  if (iret != 1) return;
  wernertake(v);

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  wernerstrings(p, v);

  ContinuedLevel level(p);
  werner(v.ipltall, v.ndeg, v.eps, p.sheetpen, pscale.zmin, pscale.zmax, p.n,
         View1<const float>(&p.x(1), p.n), View1<const float>(&p.z(1), p.n),
         View1<const float>(&p.a(1), p.n), View1<const float>(&p.dm(1), p.n),
         View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n));
}
