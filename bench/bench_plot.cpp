// Profile display through the real canvas: page set-up, axes and titles of
// the profile window, then a 4095-sample profile with a diamond at every
// sample (one Tcl command per segment and per symbol), and the canvas redraw.
#include <benchmark/benchmark.h>
#include <tcl.h>
#include <tk.h>

#include <cmath>
#include <cstdlib>

#include "bench/canvas_interp.h"
#include "plot/display.h"
#include "plot/page.h"
#include "workspace/workspace.h"

namespace {

// A magnetic profile of maxfile samples: two sources over a gentle trend.
void profile() {
  magdata.n = maxfile;
  magdata.amin = range_start;
  magdata.amax = -range_start;
  for (int i = 1; i <= maxfile; ++i) {
    float x = 0.05f * static_cast<float>(i - 1);
    float a = 0.5f * x + 300.0f / (1.0f + (x - 60.0f) * (x - 60.0f)) -
              120.0f / (1.0f + 0.25f * (x - 140.0f) * (x - 140.0f));
    magdata.x(i) = x;
    magdata.z(i) = -0.1f;
    magdata.a(i) = a;
    magdata.amin = std::fmin(magdata.amin, a);
    magdata.amax = std::fmax(magdata.amax, a);
  }
  switch_.imag = 1;
  boxcol.iplotr = 10;
  boxcol.nhor = 640;
  boxcol.nvert = 480;
  plot.vex = 1.0f;
}

int canvasitems(Tcl_Interp* ip) {
  Tcl_Eval(ip, "llength [.f.c find all]");
  return std::atoi(Tcl_GetStringResult(ip));
}

void BM_DplotCurvProfile(benchmark::State& state) {
  Tcl_Interp* ip = drawinterp(state);
  if (ip == nullptr) return;
  profile();
  int items = 0;
  for (auto _ : state) {
    setmod();
    dplot(0, magdata.x(1), magdata.x(maxfile), magdata.amin, magdata.amax);
    curv(magdata.x.data(), magdata.a.data(), magdata.n, 400, 2);
    Tcl_Eval(ip, "update idletasks");
    state.PauseTiming();
    items = canvasitems(ip);
    state.ResumeTiming();
  }
  // Each item is one command; the page set-up adds three and the clearing one.
  double commands = static_cast<double>(items + 4) * static_cast<double>(state.iterations());
  state.counters["commands"] = benchmark::Counter(commands, benchmark::Counter::kIsRate);
  state.counters["items"] = items;
}
BENCHMARK(BM_DplotCurvProfile)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
