// View control through the real canvas: Clear (delete everything, draw the
// profile and model windows again) with two 4095-sample profiles and their
// altitudes, and the same with every derived profile present as well.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "bench/canvas_interp.h"
#include "view/view.h"
#include "workspace/workspace.h"

namespace {

// Starting with lo at range_start and hi at its negative lets the first sample replace both; with
// n = 0 they keep those start values. fmin and fmax pass over NaN samples.
void range(const float* v, int n, float& lo, float& hi) {
  lo = range_start;
  hi = -range_start;
  for (int i = 0; i < n; ++i) {
    lo = std::fmin(lo, v[i]);
    hi = std::fmax(hi, v[i]);
  }
}

// Magnetic and gravity profiles of maxfile samples each over two sources.
void profiles(bool derived) {
  // The reset comes first because the settings and samples below go into the same workspace.
  wsreset();
  boxcol.iplotr = 10;
  boxcol.nhor = 640;
  boxcol.nvert = 480;
  boxcol.icolor = 500;
  plot.vex = 1.0f;
  magdata.n = grvdata.ng = contdata.nco = maxfile;
  for (int i = 1; i <= maxfile; ++i) {
    float x = 0.01f * static_cast<float>(i - 1);
    // At i = 1201, x is 12, so u = 1 and w = 1/325, giving a magnetic value near 299.75 and a
    // gravity value near 5.995.
    float u = 1.0f / (1.0f + (x - 12.0f) * (x - 12.0f));
    float w = 1.0f / (1.0f + (x - 30.0f) * (x - 30.0f));
    magdata.x(i) = grvdata.gx(i) = x;
    magdata.z(i) = -0.15f;
    magdata.a(i) = 300.0f * u - 80.0f * w;
    grvdata.g(i) = 6.0f * u - 1.6f * w;
    rmagdata.ra(i) = 320.0f * u;
    pmagdata.pm(i) = 250.0f * u - 70.0f * w;
    pgrvdata.pg(i) = 5.0f * u;
    contdata.co(i) = 200.0f * u - 50.0f * w;
  }
  range(magdata.a.data(), maxfile, magdata.amin, magdata.amax);
  range(grvdata.g.data(), maxfile, grvdata.gmin, grvdata.gmax);
  range(rmagdata.ra.data(), maxfile, rmagdata.rmin, rmagdata.rmax);
  range(pmagdata.pm.data(), maxfile, pmagdata.pmmin, pmagdata.pmmax);
  range(pgrvdata.pg.data(), maxfile, pgrvdata.pgmin, pgrvdata.pgmax);
  range(contdata.co.data(), maxfile, contdata.comin, contdata.comax);
  contdata.zup = 0.5f;
  switch_.imag = switch_.igrv = 1;
  // The derived samples and their ranges are filled in either case; only these flags tell the two
  // benchmarks apart.
  if (derived) switch_.irmag = switch_.ipmag = switch_.ipgrv = switch_.icont = 1;
  pscale.xmin = 0.0f;
  pscale.xmax = magdata.x(maxfile);
  pscale.zmin = -0.15f;
  pscale.zmax = 0.0f;
}

void BM_Clear(benchmark::State& state, bool derived) {
  Tcl_Interp* ip = drawinterp(state);
  if (ip == nullptr) return;
  profiles(derived);
  int items = 0;
  for (auto _ : state) {
    // Each call after the first deletes the full drawing of the one before, so no untimed set-up
    // is needed between iterations.
    clear();
    // Runs the redraw Tk has queued for idle time, so that it falls inside the timing.
    Tcl_Eval(ip, "update idletasks");
    state.PauseTiming();
    Tcl_Eval(ip, "llength [.f.c find all]");
    items = std::atoi(Tcl_GetStringResult(ip));
    state.ResumeTiming();
  }
  state.counters["items"] = items;
}
BENCHMARK_CAPTURE(BM_Clear, TwoProfiles4095, false)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Clear, WithDerived4095, true)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
