// The Autocor button: profile choice, dialog, description lines, the run
// drawn on the section and written to the solution and scratch files.
#include "depth/autocor.h"
#include "depth/conventions.h"
#include "depth/draw.h"
#include "depth/level.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "plot/marks.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

constexpr const char* kscratch = "quarne.tm1";

// Draws on the section and writes the two files. A profile of thousands of
// samples puts many markers and curve segments on one pixel: they are held
// and drawn at the end, each pixel's last only.
class Display : public AutocorSink {
 public:
  explicit Display(SolFile& tm1) : tm1_(tm1) { marksbegin(); }
  void curve(const float* x, const float* y, int n, int pen) override { markline(x, y, n, pen); }
  void marker(float x, float y, int pen) override {
    markchar(x, y, '+', symbolcode(pen), autocorsize);
  }
  void scratch(const Solution& s) override { solput(tm1_, s); }
  void solution(const Solution& s) override { solput(soltmp, s); }

 private:
  SolFile& tm1_;
};

}  // namespace

}  // namespace depth

void callautocordlg() {
  using namespace depth;
  Profile p;
  if (!depthselect(p, Sampling::even)) return;

  // The dialog refuses convergence values and subsampling factors the
  // parameter line and the records cannot hold.
  autocorparms& v = persistent<autocorparms>();
  autocorparms e = v;
  int iret = 0;
  gvautocordlg(e.ndeg1, e.ndeg2, e.eps1, e.eps2, e.isub, e.icplot, iret);
  if (iret != 1) return;
  autocortake(e);
  v = e;

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  ContinuedLevel level(p);
  AutocorProfile ap = autocorprofile(p);
  switch (autocorcheck(ap)) {
    case AutocorStatus::ok:
      break;
    case AutocorStatus::nonfinite:
      infobox("The profile holds values that are not numbers: no autocorrelation depths.");
      return;
    case AutocorStatus::positions:
      infobox("The profile needs at least two samples at different distances.");
      return;
  }

  SolutionRun run(SolStatus::replace);
  if (!run.ok()) return;
  SolFile tm1;
  if (!solopen(tm1, kscratch, SolStatus::replace)) {
    infobox("Cannot open the scratch file quarne.tm1.");
    return;
  }
  autocorstrings(p, v);
  AutocorParms parms = autocorparams(v);
  Display display(tm1);
  autocor(parms, ap, display);
  marksdraw();
  solclose(tm1);
}
