// The ExtEul button: profile choice, dialog, description lines, a sheet-type
// and a contact-type run, their clusters drawn and written.
#include "depth/conventions.h"
#include "depth/draw.h"
#include "depth/exteul.h"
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
class Drawing : public ExtEulOutput {
 public:
  void pass(const ExtEulResult& r, const RunType& t, int ipltall) override {
    if (ipltall == 1)
      for (int k = 0; k < r.npoints; ++k) solindividual(r.points[k].x, r.points[k].z);
    for (int k = 0; k < r.nclusters; ++k) {
      const ExtEulCluster& c = r.clusters[k];
      solsymbol(c.x, c.z, t.sym, t.pen, exteulsize);
      if (t.sym != 'P') dipline(c.x, c.z, c.dip, t.pen);
      solput(soltmp, c.rec);
    }
  }
};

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
  exteultake(v);

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  Drawing out;
  exteulruns(v, p, out);
  sectionwindow();
}
