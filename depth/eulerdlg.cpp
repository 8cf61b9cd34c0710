// The Euler button: profile choice, dialog, description lines, the run.
#include "depth/euler.h"
#include "depth/conventions.h"
#include "depth/level.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/solfile.h"
#include "fortran/format.h"
#include "dialog/dialog.h"

namespace depth {

namespace {

struct eulerparms {
  int mdim;    // 3: dimension specified, 4: solved; 0 until the first run
  float edim;  // Euler dimension (structural index)
  int iwin;    // window length
  float err;   // tolerance on depth / standard error
  static bool unused(const eulerparms& p) { return p.mdim == 0; }
  static void defaults(eulerparms& p) { p = {3, 0.0f, 5, 0.0f}; }
};

// The run's pen: the sheet pen, and 201 for a continued gravity-type field,
// which marks the density type of its dimension classes.
int eulerpen(const Profile& p) {
  if (p.code == kupcont && p.gravitytype) return 201;
  return p.sheetpen;
}

}  // namespace

}  // namespace depth

void calleulerdlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::any)) return;

  eulerparms& v = persistent<eulerparms>();
  int iret = 0;
  gveulerdlg(v.mdim, v.edim, v.iwin, v.err, iret);
  if (iret != 1) return;
  if (v.mdim != 4) v.mdim = 3;
  v.edim = clampto(v.edim, -1.0f, 3.0f);
  if (!(v.edim >= -1.0f)) v.edim = 0.0f;  // no number: the default
  v.iwin = v.iwin < 5 ? 5 : v.iwin > eulermaxwin ? eulermaxwin : v.iwin;

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  static const fortran::Format kparms(
      "('  window  = ',I3,'  dimension = ',F5.1,'  tolerance = ',F5.1,'  unknowns = ',I3)");
  depthstrings(method::euler, p, kparms, v.iwin, v.edim, v.err, v.mdim);

  int pen = eulerpen(p);
  ContinuedLevel level(p);
  euler(v.edim, v.mdim, v.iwin, v.err, pen, p.n, View1<const float>(&p.x(1), p.n),
        View1<const float>(&p.z(1), p.n), View1<const float>(&p.a(1), p.n),
        View1<const float>(&p.dm(1), p.n), View1<const float>(&p.xm(1), p.n),
        View1<const float>(&p.ym(1), p.n));
}
