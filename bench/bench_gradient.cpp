// Extended Euler deconvolution and analytic-signal depths of a 4095-sample
// profile: derivatives and transforms, one or two least-squares fits per
// sample, the clustering, and the records written. The computations alone
// (no canvas).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <string>

#include "depth/exteul.h"
#include "depth/hilbert.h"
#include "depth/solfile.h"
#include "bench/depth_bench.h"
#include "workspace/workspace.h"

namespace {

// Contacts and dykes every 20 km at 2 to 6 km depth, 50 m sampling.
void profile() {
  benchdepth::magprofile([](double x) {
    std::complex<double> t = 0.0;
    for (int s = 0; s < 10; ++s) {
      std::complex<double> w(x - (10.0 + 20.0 * s), 2.0 + 0.4 * s);
      t += s % 2 ? std::polar(800.0, 0.5) / w : std::polar(300.0, 1.1) * std::log(w);
    }
    return t.real();
  });
}

#define VIEWS(n)                                                                     \
  View1<const float>(magdata.a.v, n), View1<const float>(magdata.x.v, n),            \
      View1<const float>(magdata.z.v, n), View1<const float>(coords.dm.v, n),        \
      View1<const float>(coords.xm.v, n), View1<const float>(coords.ym.v, n)

depth::ExtEulResult exteulresult;
depth::AnsigResult ansigresult;

void exteulbench(benchmark::State& state, float errmax, float radius) {
  benchdepth::Workdir dir;
  if (!dir.ok()) state.SkipWithError("no working directory");
  profile();
  const int n = magdata.n;
  const depth::ExtEulParams p{static_cast<float>(state.range(1)), 400, 'S',
                              static_cast<int>(state.range(0)), errmax, radius, 1,
                              60.0f, 5.0f, 30.0f, 50000.0f};
  for (auto _ : state) {
    depth::SolutionRun run;
    depth::exteul(p, n, VIEWS(n), exteulresult);
    for (int k = 0; k < exteulresult.nclusters; ++k)
      depth::solput(depth::soltmp, exteulresult.clusters[k].rec);
    benchmark::DoNotOptimize(exteulresult.nclusters);
  }
  state.counters["clusters"] = exteulresult.nclusters;
}

// The dialog's defaults (error 1 %, radius 1), at window 5 and the longest,
// 51, for both structural indices.
void BM_exteul(benchmark::State& state) { exteulbench(state, 1.0f, 1.0f); }
BENCHMARK(BM_exteul)->Args({5, 1})->Args({5, 0})->Args({51, 1})->Args({51, 0})
    ->Unit(benchmark::kMillisecond);

// The clustering's worst case: every window accepted and radius 0, so that
// each solution is a cluster of its own after a scan of all later ones.
void BM_exteul_everywindow(benchmark::State& state) { exteulbench(state, 1.0e30f, 0.0f); }
BENCHMARK(BM_exteul_everywindow)->Args({5, 1})->Args({51, 1})->Unit(benchmark::kMillisecond);

void BM_ansig(benchmark::State& state) {
  benchdepth::Workdir dir;
  if (!dir.ok()) state.SkipWithError("no working directory");
  profile();
  const int n = magdata.n;
  const depth::AnsigParams p{400, 0.0f, 205.0f, 60.0f, 5.0f, 30.0f, 50000.0f, 1.0f,
                             static_cast<int>(state.range(0)), 0.0f, 1.0f, -1.0e30f};
  for (auto _ : state) {
    depth::SolutionRun run;
    depth::hilbert(p, n, VIEWS(n), ansigresult);
    for (int k = 0; k < ansigresult.count; ++k) depth::solput(depth::soltmp, ansigresult.sol[k].rec);
    benchmark::DoNotOptimize(ansigresult.count);
  }
  state.counters["solutions"] = ansigresult.count;
}
// Default window 3 and the longest, 51.
BENCHMARK(BM_ansig)->Arg(3)->Arg(51)->Unit(benchmark::kMillisecond);

}  // namespace
