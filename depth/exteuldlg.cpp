// The ExtEul button: profile choice, dialog, description lines, a sheet-type
// and a contact-type run, their clusters drawn and written.
#include <cmath>

#include "depth/deplog.h"
#include "depth/draw.h"
#include "depth/exteul.h"
#include "depth/conventions.h"
#include "depth/level.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/runtype.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "fortran/format.h"

namespace depth {

namespace {

struct exteulparms {
  int isheet;    // 1 sheet-type, 0 contact-type, 2 both
  int iwin;      // window length; 0 until the first run
  float errmax;  // largest depth error, percent
  float radius;  // clustering radius
  int minclus;   // smallest cluster drawn
  int ipltall;   // 1: draw every accepted window's solution
  static bool unused(const exteulparms& p) { return p.iwin == 0; }
  static void defaults(exteulparms& p) { p = {0, 5, 1.0f, 1.0f, 1, 0}; }
};

ExtEulResult result;

// The run's values and the first sample of its arrays, appended to the log
// (a line that is not all numbers is left out).
void exteullog(const ExtEulParams& e, int ipltall, const Profile& p) {
  if (depthlog == nullptr || p.n < 1) return;
  const float r[] = {e.si,     e.radius, e.ainc,   e.adec,   p.a(1),
                     p.x(1),   p.z(1),   p.dm(1),  p.xm(1),  p.ym(1)};
  for (float x : r)
    if (!std::isfinite(x)) return;
  const fortran::FortranArg args[] = {e.si,     e.ipen,    e.iwin,  e.radius, e.minclus,
                                      ipltall,  e.ainc,    e.adec,  p.n,      p.a(1),
                                      p.x(1),   p.z(1),    p.dm(1), p.xm(1),  p.ym(1)};
  loglist(args, 15);
}

// One run: the log line, the computation, then its drawing and records.
void exteulrun(const exteulparms& v, float si, const RunType& t, const Profile& p) {
  ExtEulParams e{si,       t.pen,         t.sym,       v.iwin,   v.errmax,
                 v.radius, v.minclus,     t.inc,       t.dec,    magxyz.azmuth,
                 magxyz.ef(1)};
  exteullog(e, v.ipltall, p);
  if (!exteul(e, p.n, View1<const float>(&p.a(1), p.n), View1<const float>(&p.x(1), p.n),
              View1<const float>(&p.z(1), p.n), View1<const float>(&p.dm(1), p.n),
              View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n), result))
    return;
  if (v.ipltall == 1)
    for (int k = 0; k < result.npoints; ++k)
      solindividual(result.points[k].x, result.points[k].z);
  for (int k = 0; k < result.nclusters; ++k) {
    const ExtEulCluster& c = result.clusters[k];
    solsymbol(c.x, c.z, t.sym, t.pen, exteulsize);
    if (t.sym != 'P') dipline(c.x, c.z, c.dip, t.pen);
    solput(soltmp, c.rec);
  }
}

}  // namespace

}  // namespace depth

void callexteuldlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::even)) return;

  exteulparms& v = persistent<exteulparms>();
  int iret = 0;
  gvexteuldlg(v.isheet, v.iwin, v.errmax, v.radius, v.minclus, v.ipltall, iret);
  if (iret != 1) return;
  v.iwin = v.iwin < 5 ? 5 : v.iwin > exteulmaxwin ? exteulmaxwin : v.iwin;

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  static const fortran::Format kparms("('  window  = ',I3)");
  depthstrings(method::exteul, p, kparms, v.iwin);

  ContinuedLevel level(p);
  if (v.isheet > 0) exteulrun(v, 1.0f, sheetrun(p), p);
  if (v.isheet != 1) {
    ContactMarker marker(p);
    exteulrun(v, 0.0f, contactrun(p), p);
  }
  depthredraw();
}
