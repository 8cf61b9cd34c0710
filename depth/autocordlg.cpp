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
#include "fortran/format.h"
#include "plot/page.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

constexpr const char* kscratch = "quarne.tm1";

struct autocorparms {
  int ndeg1;  // 0 until the first run
  int ndeg2;
  float eps1, eps2;
  int isub, icplot;
  static bool unused(const autocorparms& p) { return p.ndeg1 == 0; }
  static void defaults(autocorparms& p) { p = {7, 29, 1.0f, 1.0f, 1, 0}; }
};

// Draws on the section and writes the two files.
class Display : public AutocorSink {
 public:
  explicit Display(SolFile& tm1) : tm1_(tm1) {}
  void curve(const float* x, const float* y, int n, int pen) override {
    line(x, y, n, 0, pen);
  }
  void marker(float x, float y, int pen) override { solsymbol(x, y, '+', pen, autocorsize); }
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
  if (e.ndeg1 > e.ndeg2) {
    int t = e.ndeg1;
    e.ndeg1 = e.ndeg2;
    e.ndeg2 = t;
  }
  auto window = [](int w) {
    return w < autocorminwin ? autocorminwin : w > autocormaxwin ? autocormaxwin : w;
  };
  e.ndeg1 = window(e.ndeg1);
  e.ndeg2 = window(e.ndeg2);
  if (e.isub < 1) e.isub = 1;
  v = e;

  // The dialog waited in an event loop: take the profile as it is now.
  if (!profileof(p.code, p) || p.flag == 0 || p.n <= 0) return;

  ContinuedLevel level(p);
  AutocorProfile ap;
  ap.n = p.n;
  ap.xx = View1<const float>(&p.x(1), p.n);
  ap.z = View1<const float>(&p.z(1), p.n);
  ap.x = View1<const float>(&p.a(1), p.n);
  ap.dm = View1<const float>(&p.dm(1), p.n);
  ap.xm = View1<const float>(&p.xm(1), p.n);
  ap.ym = View1<const float>(&p.ym(1), p.n);
  ap.icode = p.contactpen;
  ap.icode2 = p.sheetpen;
  ap.azmuth = magxyz.azmuth;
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
  static const fortran::Format kparms(
      "('  min,max window =',2I5,': primary,secondary converge =',2F10.3,"
      "': subsample =',I5)");
  depthstrings(method::autocor, p, kparms, v.ndeg1, v.ndeg2, v.eps1, v.eps2, v.isub);

  AutocorParms parms;
  parms.ndeg1 = v.ndeg1;
  parms.ndeg2 = v.ndeg2;
  parms.eps1 = v.eps1;
  parms.eps2 = v.eps2;
  parms.isub = v.isub;
  parms.icplot = v.icplot;
  Display display(tm1);
  autocor(parms, ap, display);
  solclose(tm1);
}
