// Euler deconvolution of a 4095-sample profile: derivatives, one least-
// squares window per sample, and the records and symbols of the solutions
// plotted. The canvas is a no-op command here, so the figure is the method's
// own cost plus one Tcl call per symbol.
#include <benchmark/benchmark.h>
#include <tcl.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "depth/euler.h"
#include "depth/solfile.h"
#include "depth/werner.h"
#include "host/et.h"
#include "bench/depth_bench.h"
#include "workspace/workspace.h"

namespace {

void BM_euler(benchmark::State& state) {
  const int iwin = static_cast<int>(state.range(0));
  const int mdim = static_cast<int>(state.range(1));
  Et_Interp = benchdepth::nullcanvas();
  benchdepth::Workdir dir;
  if (!dir.ok()) state.SkipWithError("no working directory");
  benchdepth::dykescylinders();
  const int n = magdata.n;
  for (auto _ : state) {
    float edim = 1.0f;
    depth::SolutionRun run;
    depth::euler(edim, mdim, iwin, 0.0f, 400, n, View1<const float>(magdata.x.v, n),
                 View1<const float>(magdata.z.v, n), View1<const float>(magdata.a.v, n),
                 View1<const float>(coords.dm.v, n), View1<const float>(coords.xm.v, n),
                 View1<const float>(coords.ym.v, n));
    benchmark::DoNotOptimize(edim);
  }
  Et_Interp = nullptr;
}
BENCHMARK(BM_euler)
    ->Args({51, 4})
    ->Args({5, 4})
    ->Args({51, 3})
    ->Args({5, 3})
    ->Unit(benchmark::kMillisecond);

// Werner deconvolution with the default settings (degree 2, radius 5 %),
// the single candidates drawn: both passes, the clustering, the records.
void BM_werner(benchmark::State& state) {
  Et_Interp = benchdepth::nullcanvas();
  benchdepth::Workdir dir;
  if (!dir.ok()) state.SkipWithError("no working directory");
  benchdepth::dykescylinders();
  const int n = magdata.n;
  for (auto _ : state) {
    depth::SolutionRun run;
    depth::werner(1, 2, 5.0f, 400, 0.0f, 20.0f, n, View1<const float>(magdata.x.v, n),
                  View1<const float>(magdata.z.v, n), View1<const float>(magdata.a.v, n),
                  View1<const float>(coords.dm.v, n), View1<const float>(coords.xm.v, n),
                  View1<const float>(coords.ym.v, n));
  }
  Et_Interp = nullptr;
}
BENCHMARK(BM_werner)->Unit(benchmark::kMillisecond);

// The computation alone.
void BM_wernerrun(benchmark::State& state) {
  benchdepth::dykescylinders();
  const int n = magdata.n;
  static depth::WernerResult w;
  for (auto _ : state) {
    depth::wernerrun(2, 5.0f, 0.0f, 20.0f, n, View1<const float>(magdata.x.v, n),
                     View1<const float>(magdata.z.v, n), View1<const float>(magdata.a.v, n), w);
    benchmark::DoNotOptimize(w.nclusters);
  }
  state.counters["candidates"] = w.kk;
  state.counters["clusters"] = w.nclusters;
}
BENCHMARK(BM_wernerrun)->Unit(benchmark::kMillisecond);

}  // namespace
