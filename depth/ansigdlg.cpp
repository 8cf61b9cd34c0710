// The Ansig button: profile choice, dialog, description lines, a sheet-type
// run on the profile and a contact-type run on its horizontal derivative,
// with their curves, letters, dip lines and records.
#include "depth/curve.h"
#include "depth/draw.h"
#include "depth/hilbert.h"
#include "depth/level.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/runtype.h"
#include "depth/conventions.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "fortran/format.h"

namespace depth {

namespace {

struct ansigparms {
  int mdim;      // curves: 3 yes, 4 no; 0 until the first run
  int isheet;    // 1 sheet-type, 0 contact-type, 2 both
  int iwin;      // window length; the dialog shows it empty
  float thresh;  // smallest peak, on the amplitude axis
  bool fresh;    // the threshold still waits for its first value
  static bool unused(const ansigparms& p) { return p.mdim == 0; }
  static void defaults(ansigparms& p) { p = {3, 2, 0, 0.0f, true}; }
};

AnsigResult result;

// One run: the computation, then its curve, letters, dip lines and records.
void ansigrun(const ansigparms& v, int iopt, float si, const RunType& t, const Profile& p,
              float pmin, float pmax) {
  AnsigParams e{t.pen,         pscale.xmin, pscale.xmax, t.inc, t.dec, magxyz.azmuth,
                magxyz.ef(1),  si,          v.iwin,      pmin,  pmax,  v.thresh};
  if (!hilbert(e, p.n, View1<const float>(&p.a(1), p.n), View1<const float>(&p.x(1), p.n),
               View1<const float>(&p.z(1), p.n), View1<const float>(&p.dm(1), p.n),
               View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n), result))
    return;
  if (iopt > 1) profilecurve(&p.x(1), result.t, p.n, result.tmin, result.tmax, t.pen, "tmp");
  for (int k = 0; k < result.count; ++k) {
    const AnsigSolution& s = result.sol[k];
    solsymbol(s.x, s.z, t.sym, t.pen, ansigsize);
    if (s.dipline) dipline(s.x, s.z, s.dip, t.pen);
    solput(soltmp, s.rec);
  }
}

}  // namespace

}  // namespace depth

void callansigdlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::even)) return;

  // The profile window's amplitude axis: gravity's when there is a gravity
  // profile, else the magnetic one's.
  float pmin = switch_.igrv == 1 ? grvdata.gmin : magdata.amin;
  float pmax = switch_.igrv == 1 ? grvdata.gmax : magdata.amax;
  ansigparms& v = persistent<ansigparms>();
  if (v.fresh) {
    v.thresh = pmin;
    v.fresh = false;
  }
  int iret = 0;
  gvansigdlg(v.mdim, v.isheet, v.iwin, v.thresh, iret);
  if (iret != 1) return;
  v.iwin = v.iwin < 3 ? 3 : v.iwin > ansigmaxwin ? ansigmaxwin : v.iwin;
  const int iopt = v.mdim == 3 ? 2 : 0;

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  static const fortran::Format kparms("('  window  = ',I3)");
  depthstrings(method::ansig, p, kparms, v.iwin);

  ContinuedLevel level(p);
  if (v.isheet > 0) ansigrun(v, iopt, 1.0f, sheetrun(p), p, pmin, pmax);
  if (v.isheet != 1) {
    ContactMarker marker(p);
    Profile d = p;
    if (contactvalues(d)) ansigrun(v, iopt, 0.0f, contactrun(p), d, pmin, pmax);
  }
  depthredraw();
}
