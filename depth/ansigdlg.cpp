// The Ansig button: profile choice, dialog, description lines, a sheet-type
// run on the profile and a contact-type run on its horizontal derivative,
// with their curves, letters, dip lines and records.
#include "depth/conventions.h"
#include "depth/curve.h"
#include "depth/draw.h"
#include "depth/hilbert.h"
#include "depth/level.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/runtype.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "plot/display.h"

namespace depth {

namespace {

// Draws and writes what each pass finds.
class Drawing : public AnsigOutput {
 public:
  void pass(const AnsigResult& r, const RunType& t, const Profile& p, int iopt) override {
    if (iopt > 1) profilecurve(&p.x(1), r.t, p.n, r.tmin, r.tmax, t.pen, "tmp");
    for (int k = 0; k < r.count; ++k) {
      const AnsigSolution& s = r.sol[k];
      solsymbol(s.x, s.z, t.sym, t.pen, ansigsize);
      if (s.dipline) dipline(s.x, s.z, s.dip, t.pen);
      solput(soltmp, s.rec);
    }
  }
};

}  // namespace

}  // namespace depth

void callansigdlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::even)) return;

  AnsigAxis axis = ansigaxis();
  ansigparms& v = persistent<ansigparms>();
  ansigfirst(v, axis);
  int iret = 0;
  gvansigdlg(v.mdim, v.isheet, v.iwin, v.thresh, iret);
  if (iret != 1) return;
  ansigtake(v);

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  Drawing out;
  ansigruns(v, p, axis, out);
  sectionwindow();
}
