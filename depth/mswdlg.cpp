// The MSW button: profile choice, dialog, description lines, the run, what
// it found drawn and written, and its status in the window title.
#include <cstdio>

#include "depth/conventions.h"
#include "depth/draw.h"
#include "depth/level.h"
#include "depth/msw.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "fortran/format.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

struct mswparms {
  int iwcode;   // window length code 0 ... 4
  float eps;    // clustering radius, percent of depth
  int minclus;  // smallest cluster drawn
  int ndeg1;    // sources per window; 0 until the first run
  int ndeg2;
  int isheet;   // 1 sheet-type, 0 contact-type
  int ipltall;  // 1: draw every single solution
  static bool unused(const mswparms& p) { return p.ndeg1 == 0; }
  static void defaults(mswparms& p) { p = {0, 5.0f, 2, 2, 2, 0, 0}; }
};

// Draws and writes what the run finds.
class Drawing : public MswOutput {
 public:
  explicit Drawing(int pen) : pen_(pen) {}
  void individual(float dist, float depth) override { solindividual(dist, depth); }
  void cluster(const MswCluster& c) override {
    sollabel(c.dist, c.depth, c.count, mswsize);
    if (c.dipline) dipline(c.dist, c.depth, c.dip, pen_);
    solput(soltmp, c.record);
  }

 private:
  int pen_;
};

void title(const MswResult& r) {
  char text[80];
  switch (r.ierr) {
    case mswedges:
      std::snprintf(text, sizeof text, "Quarne - Error: inappropriate number of edges");
      break;
    case mswunknowns:
      std::snprintf(text, sizeof text, "Quarne - Error: more unknowns than data points");
      break;
    case mswtoolong:
      std::snprintf(text, sizeof text, "Quarne - Error: window too long");
      break;
    case mswnotfinite:
      std::snprintf(text, sizeof text, "Quarne - Error: the profile holds values that are not numbers");
      break;
    default:
      if (r.skipped > 0)
        std::snprintf(text, sizeof text, "Quarne - %d windows skipped: no convergence",
                      r.skipped);
      else
        std::snprintf(text, sizeof text, "Quarne");
  }
  gvretitledlg(text);
}

}  // namespace

}  // namespace depth

void callmswdlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::even)) return;

  mswparms& v = persistent<mswparms>();
  int iret = 0;
  // The dialog refuses values outside their ranges and asks again.
  gvmswdlg(v.iwcode, v.eps, v.minclus, v.ndeg1, v.isheet, v.ipltall, iret);
  if (iret != 1) return;
  const int iwin = 22 * (1 << v.iwcode) - 1;

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  static const fortran::Format kparms(
      "('  window  = ',I3,'  radius = ',F5.1,'%   minimum# = ',I3,'  #sources = ',I3)");
  depthstrings(method::msw, p, kparms, iwin, v.eps, v.minclus, v.ndeg1);

  MswParams m;
  m.iwin = iwin;
  m.nn1 = m.nn2 = v.ndeg1;
  m.eps = v.eps;
  m.minclus = v.minclus;
  m.azmuth = magxyz.azmuth;
  m.fstrength = magxyz.ef(1);
  m.xmin = pscale.xmin;
  m.xmax = pscale.xmax;
  m.ipltall = v.ipltall == 1;
  const bool sheet = v.isheet == 1;
  if (sheet) {
    m.ipen = p.sheetpen;
    m.einc = p.inc;
    m.edec = p.dec;
  } else {
    m.ipen = p.contactpen;
    contactdirection(p, m.einc, m.edec);
    if (!contactvalues(p)) return;
  }

  MswResult r;
  {
    ContactMarker marker(sheet ? Profile{} : p);
    ContinuedLevel level(p);
    Drawing out(m.ipen);
    r = msw(m, p.n, View1<const float>(&p.a(1), p.n), View1<const float>(&p.x(1), p.n),
            View1<const float>(&p.z(1), p.n), View1<const float>(&p.dm(1), p.n),
            View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n), out);
  }
  title(r);
  depthredraw();
}
