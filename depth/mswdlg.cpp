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
#include "plot/display.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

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
  const char* m = mswmessage(r);
  if (*m)
    std::snprintf(text, sizeof text, "Quarne - %s", m);
  else
    std::snprintf(text, sizeof text, "Quarne");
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

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  SolutionRun run;
  if (!run.ok()) return;
  if (!depthfield(p)) return;
  mswstrings(p, v);

  MswParams m;
  const bool sheet = v.isheet == 1;
  if (!mswprepare(v, p, m)) return;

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
  sectionwindow();
}
