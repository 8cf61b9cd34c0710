// Iterative gravity inversion of a full profile with the dialog's defaults.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "process/itgrav.h"

namespace {

// Times process::itgrv on n stations, once evenly spaced and once with perturbed spacing, and
// reports the pass count of the last run beside the time.
constexpr int n = 4095;

// Stations evenly spaced (argument 0), as after resampling, or not.
void BM_itgrv(benchmark::State& state) {
  std::vector<float> x(n), z(n, 0.0f), g(n), depth(n);
  std::vector<char> mark(n);
  for (int i = 0; i < n; ++i) {
    // The sine shifts a station by at most 0.01 against a spacing of 0.05, so x keeps increasing
    // in both cases.
    x[i] = 0.05f * i + (state.range(0) ? 0.01f * std::sin(2.3f * i) : 0.0f);
    // Negative everywhere: about -8.2 at x = 80 and -3.2 at x = 150.
    g[i] = -8.0f * std::exp(-std::pow((x[i] - 80.0f) / 25.0f, 2.0f)) -
           3.0f * std::exp(-std::pow((x[i] - 150.0f) / 8.0f, 2.0f)) - 0.2f;
  }
  process::ItgrvResult r;
  for (auto _ : state) {
    process::itgrv(5, 0.01f, 0.0f, 1.0f, n, View1<const float>(g.data(), n),
                   View1<const float>(x.data(), n), View1<const float>(z.data(), n), -0.3f, 0.5f,
                   false, 0.0f, View1<float>(depth.data(), n), View1<char>(mark.data(), n), r);
    benchmark::DoNotOptimize(depth.data());
  }
  state.counters["passes"] = r.passes;
}

}  // namespace

BENCHMARK(BM_itgrv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
