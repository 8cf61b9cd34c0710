// Multiple-source Werner deconvolution of a 4095-sample profile at window
// 21: the analytic signal, one 22-row complex least-squares system and one
// companion-matrix eigenvalue problem per window, the clustering, and every
// cluster's record rendered (not drawn).
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>

#include "depth/msw.h"
#include "depth/record.h"
#include "bench/depth_bench.h"
#include "workspace/workspace.h"

namespace {

// Thin sheets every 12 km at 1 to 3 km depth with dips from 30 to 150
// degrees, 50 m sampling, 0.1 km above datum.
void profile() {
  benchdepth::magprofile([](double x) {
    std::complex<double> t = 0.0;
    for (int s = 0; s < 17; ++s) {
      std::complex<double> w(x - (6.0 + 12.0 * s), -0.1 - (1.0 + 0.125 * s));
      t += std::polar(300.0, 0.3 + 0.2 * s) / w;
    }
    return t.real();
  });
}

struct Render : depth::MswOutput {
  int clusters = 0;
  void cluster(const depth::MswCluster& c) override {
    char line[depth::solreclen + 1];
    clusters += depth::solformat(line, c.record) > 0;
  }
};

void BM_msw(benchmark::State& state) {
  profile();
  depth::MswParams p;
  p.iwin = 21;
  p.nn1 = p.nn2 = static_cast<int>(state.range(0));
  p.einc = 60.0f;
  p.edec = 0.0f;
  p.azmuth = 30.0f;
  p.fstrength = 50000.0f;
  p.ipen = 400;
  const int n = magdata.n;
  int stored = 0;
  for (auto _ : state) {
    Render out;
    depth::MswResult r = depth::msw(
        p, n, View1<const float>(magdata.a.v, n), View1<const float>(magdata.x.v, n),
        View1<const float>(magdata.z.v, n), View1<const float>(coords.dm.v, n),
        View1<const float>(coords.xm.v, n), View1<const float>(coords.ym.v, n), out);
    stored = r.stored;
    benchmark::DoNotOptimize(out.clusters);
  }
  state.counters["solutions"] = stored;
}
BENCHMARK(BM_msw)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
