// Forward calculation on a model at capacity: 50 bodies of 10 corners each
// against a magnetic and a gravity profile of 4095 stations, through the
// driver taldvr (checks, kernels, floating datum), and the whole "Calc"
// button through the real canvas (erasing the previous curves, drawing the
// observed and calculated profiles, the misfit title).
#include <benchmark/benchmark.h>
#include <tcl.h>

#include <cmath>

#include "bench/canvas_interp.h"
#include "model/calc.h"
#include "model/operations.h"
#include "plot/display.h"
#include "workspace/workspace.h"

namespace {

constexpr int kBodies = 50, kCorners = 10;

// Decagons spread along the 205-km profile at 2 to 5 km depth, corners
// clockwise, with strike extents when strike is set (asymmetric, so that
// grv2hd takes both strike terms), and a little remanence.
void setup(bool strike) {
  wsreset();
  model.nbod = kBodies;
  model.ncor = kBodies * kCorners;
  model.iopn = 2;
  for (int b = 1; b <= kBodies; ++b) {
    vertx.loca(b) = (b - 1) * kCorners;
    vertx.ncrn(b) = kCorners;
    for (int c = 1; c <= kCorners; ++c) {
      const int k = (b - 1) * kCorners + c;
      const double a = 2.0 * 3.14159265358979 * (c - 1) / kCorners - 3.14159265358979 / 2;
      model1.xb(k) = static_cast<float>(4.0 * b - 2.0 + 1.6 * std::cos(a));
      model1.zb(k) = static_cast<float>(3.5 + 0.3 * (b % 5) + 1.2 * std::sin(a));
      vertx.icrn(k) = k;
    }
    model1.rho(b) = 0.1f + 0.01f * (b % 7);
    model1.sus(b) = 0.001f * (1 + b % 3);
    model1.pl(b, 1) = strike ? 10.0f : 0.0f;
    model1.pl(b, 2) = strike ? -5.0f : 0.0f;
    model1.rem(b, 1) = 0.0005f;
    model1.rem(b, 2) = 45.0f;
    model1.rem(b, 3) = 10.0f;
  }
  switch_.imag = switch_.igrv = 1;
  magdata.n = grvdata.ng = maxfile;
  for (int j = 1; j <= maxfile; ++j) {
    const float x = 0.05f * (j - 1);
    magdata.x(j) = grvdata.gx(j) = x;
    magdata.z(j) = -0.15f;
    grvdata.gz(j) = -0.05f * std::sin(0.01f * j);
    magdata.a(j) = 50.0f * std::sin(0.03f * x);
    grvdata.g(j) = 2.0f * std::cos(0.02f * x);
  }
  magdata.amin = -400;
  magdata.amax = 400;
  grvdata.gmin = -10;
  grvdata.gmax = 30;
  magxyz.ef(1) = 50000;
  magxyz.ef(2) = 65;
  magxyz.ef(3) = 5;
  magxyz.azmuth = 30;
  parms1.iave = parms1.jave = 1;
  pscale.xmin = 0;
  pscale.xmax = 205;
  pscale.zmin = -0.2f;
  pscale.zmax = 20;
  boxcol.iplotr = 10;
  boxcol.nhor = 640;
  boxcol.nvert = 480;
  boxcol.icolor = 500;
  plot.vex = 1.0f;
  fielddir();
}

void BM_taldvr(benchmark::State& state) {
  setup(state.range(0) != 0);
  float rmsg = 0, rmsm = 0, aveg = 0, avem = 0;
  int ierr = 0;
  for (auto _ : state) {
    taldvr(rmsg, rmsm, aveg, avem, calc1.gc, calc1.hc, ierr);
    benchmark::DoNotOptimize(calc1.gc.v[0]);
  }
  if (ierr != 0) state.SkipWithError("model rejected");
  state.SetLabel(state.range(0) != 0 ? "finite strike: grv2hd + mag2hd" : "2-D: talwon + mag2hd");
}
BENCHMARK(BM_taldvr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_callcalcdlg(benchmark::State& state) {
  Tcl_Interp* ip = drawinterp(state);
  if (ip == nullptr) return;
  setup(false);
  float top = pscale.zmax;
  dplot(kviewprofile, pscale.xmin, pscale.xmax, grvdata.gmin, top);
  for (auto _ : state) {
    callcalcdlg();  // also erases the curves of the previous round
    Tcl_Eval(ip, "update idletasks");
    state.PauseTiming();
    Tcl_Eval(ip, ".f.c delete all");  // keep the canvas from growing
    state.ResumeTiming();
  }
  if (calc1.icalc != 1) state.SkipWithError("model rejected");
}
BENCHMARK(BM_callcalcdlg)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
