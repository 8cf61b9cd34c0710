// Horizontal-gradient and local-wavenumber depths of a 4095-sample profile
// at the default window: derivatives (and the two spectral transforms of
// the local wavenumber), one bell fit per sample, and the records of the
// solutions written to quarne.tmp. Drawing is the handler's and not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <string>

#include "depth/hgrad.h"
#include "depth/locwav.h"
#include "depth/solfile.h"
#include "bench/depth_bench.h"
#include "workspace/workspace.h"

namespace {

// Contacts, dykes and cylinders every 20 km at 2 to 6 km depth, 50 m
// sampling, seen at the pole.
void profile() {
  benchdepth::magprofile([](double x) {
    std::complex<double> t = 0.0;
    for (int s = 0; s < 10; ++s) {
      std::complex<double> w(x - (10.0 + 20.0 * s), 2.0 + 0.4 * s);
      const std::complex<double> c = std::polar(900.0, M_PI / 2);
      t += s % 3 == 0 ? c * std::log(w) : s % 3 == 1 ? c / w : -c / (w * w);
    }
    return t.real();
  });
  magxyz.ef(1) = 50000.0f;
  magxyz.ef(2) = 90.0f;
  magxyz.azmuth = 30.0f;
}

template <class R>
void write(const R& r, int k);
template <>
void write(const depth::HgradResult& r, int k) {
  depth::solput(depth::soltmp, r.sol(k).rec);
}
template <>
void write(const depth::LocwavResult& r, int k) {
  for (int i = 0; i < r.sol(k).nrec; ++i) depth::solput(depth::soltmp, r.sol(k).rec[i]);
}

void BM_hgrad(benchmark::State& state) {
  benchdepth::Workdir dir;
  if (!dir.ok()) state.SkipWithError("no working directory");
  profile();
  const int n = magdata.n;
  static depth::HgradResult r;
  for (auto _ : state) {
    depth::SolutionRun run;
    depth::hdep(r, 400, 'C', 0.0f, 205.0f, n, View1<const float>(magdata.a.v, n),
                View1<const float>(magdata.x.v, n), View1<const float>(magdata.z.v, n), 3,
                magxyz.ef(1), magxyz.azmuth, View1<const float>(coords.dm.v, n),
                View1<const float>(coords.xm.v, n), View1<const float>(coords.ym.v, n));
    for (int k = 1; k <= r.count; ++k) write(r, k);
    benchmark::DoNotOptimize(r.count);
  }
  state.counters["solutions"] = r.count;
}
BENCHMARK(BM_hgrad)->Unit(benchmark::kMillisecond);

void BM_locwav(benchmark::State& state) {
  benchdepth::Workdir dir;
  if (!dir.ok()) state.SkipWithError("no working directory");
  profile();
  const int n = magdata.n;
  static depth::LocwavResult r;
  for (auto _ : state) {
    depth::SolutionRun run;
    depth::lwdep(r, true, 400, true, 0.0f, 205.0f, 10.0f, 90.0f, 0.0f, n,
                 View1<const float>(magdata.a.v, n), View1<const float>(magdata.x.v, n),
                 View1<const float>(magdata.z.v, n), 3, magxyz.ef(1), magxyz.azmuth,
                 View1<const float>(coords.dm.v, n), View1<const float>(coords.xm.v, n),
                 View1<const float>(coords.ym.v, n));
    for (int k = 1; k <= r.count; ++k) write(r, k);
    benchmark::DoNotOptimize(r.count);
  }
  state.counters["solutions"] = r.count;
}
BENCHMARK(BM_locwav)->Unit(benchmark::kMillisecond);

}  // namespace
