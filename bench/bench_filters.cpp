// Spectral engine and profile filters on a full profile of 4095 samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include "process/fork.h"
#include "process/redpol.h"
#include "process/resample.h"
#include "process/setfft.h"
#include "process/spline.h"
#include "process/terrace.h"
#include "process/upcont.h"

namespace {

// Times the process routines on a synthetic profile of n samples, one short of the 4096-point
// buffers used for the transforms. Inputs are built before the timing loop and handed over as
// views on vectors the benchmark owns. Except in the fork and resample runs those views are const,
// so each iteration starts from the same data. The registrations at the end give every benchmark
// the same unit and repetitions.
constexpr int n = 4095;

// A magnetic-looking profile: a few anomalies over a regional trend, with noise.
std::vector<float> profile() {
  // The fixed seed makes every call return the same samples, so the benchmarks that call profile
  // work on identical data.
  std::mt19937 gen(1u);
  std::normal_distribution<float> noise(0.0f, 0.5f);
  std::vector<float> a(n);
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(i);
    // Before noise, sample 1200 comes to 50 + 12 + 300 = 362 and sample 2900 to 50 + 29 - 150 =
    // -71.
    a[i] = 50.0f + 0.01f * x + 300.0f * std::exp(-std::pow((x - 1200.0f) / 40.0f, 2.0f)) -
           150.0f * std::exp(-std::pow((x - 2900.0f) / 90.0f, 2.0f)) + noise(gen);
  }
  return a;
}

std::vector<float> even_positions() {
  std::vector<float> x(n);
  for (int i = 0; i < n; ++i) x[i] = 0.05f * i;
  return x;
}

void BM_fork(benchmark::State& state) {
  std::vector<std::complex<float>> xc(4096);
  const std::vector<float> a = profile();
  // Sets 4095 elements; the last keeps the zero the vector was built with. The loop never reloads
  // xc, so what one transform leaves there is the next one's input.
  for (int i = 0; i < n; ++i) xc[i] = a[i];
  for (auto _ : state) {
    process::fork(4096, View1<std::complex<float>>(xc.data(), 4096), 1.0f);
    benchmark::DoNotOptimize(xc.data());
  }
}

void BM_setfft(benchmark::State& state) {
  const int m = static_cast<int>(state.range(0));
  const std::vector<float> a = profile();
  std::vector<std::complex<float>> xc(4096);
  int lc = 0;
  for (auto _ : state) {
    process::setfft(1, lc, m, View1<const float>(a.data(), m),
                    View1<std::complex<float>>(xc.data(), 4096));
    benchmark::DoNotOptimize(xc.data());
  }
}

void BM_redpol(benchmark::State& state) {
  const std::vector<float> a = profile();
  std::vector<float> ra(n), pg(n);
  for (auto _ : state) {
    process::redpol(62.0f, -3.0f, 40.0f, 0, n, View1<const float>(a.data(), n),
                    View1<float>(ra.data(), n), View1<float>(pg.data(), n));
    benchmark::DoNotOptimize(ra.data());
  }
}

void BM_upcont(benchmark::State& state) {
  const std::vector<float> a = profile(), x = even_positions();
  std::vector<float> co(n);
  for (auto _ : state) {
    process::upcont(-0.1f, 1.0f, 1.0f, n, View1<const float>(a.data(), n),
                    View1<const float>(x.data(), n), View1<float>(co.data(), n));
    benchmark::DoNotOptimize(co.data());
  }
}

void BM_spline(benchmark::State& state) {
  const std::vector<float> a = profile();
  std::vector<float> p(n);
  for (auto _ : state) {
    process::spline(View1<const float>(a.data(), n), View1<float>(p.data(), n), n, 0.05f);
    benchmark::DoNotOptimize(p.data());
  }
}

// Includes copying the four arrays back each time, since resampling works in place.
void BM_resample(benchmark::State& state) {
  std::mt19937 gen(2u);
  std::uniform_real_distribution<float> jitter(-0.015f, 0.015f);
  std::vector<float> x0 = even_positions(), z0(n, -0.1f), f0 = profile(), d0, xm0, ym0(n, 0.0f);
  // Stations sit 0.05 apart and move by at most 0.015 either way, so neighbours stay about 0.02 or
  // more apart and x keeps increasing. Both end stations stay in place.
  for (int i = 1; i < n - 1; ++i) x0[i] += jitter(gen);
  // Copied after the jitter, so that d0 and xm0 match the moved stations.
  d0 = x0;
  xm0 = x0;
  std::vector<float> x(n), z(n), f(n), dm(n), xm(n), ym(n);
  auto v = [](std::vector<float>& a) { return View1<float>(a.data(), n); };
  float dx = 0.0f;
  for (auto _ : state) {
    // The vectors already have n elements, so these assignments copy into existing storage without
    // allocating.
    x = x0; z = z0; f = f0; dm = d0; xm = xm0; ym = ym0;
    process::resample(v(x), v(z), v(f), v(dm), v(xm), v(ym), n, dx);
    benchmark::DoNotOptimize(f.data());
  }
}

void BM_terrace(benchmark::State& state) {
  const std::vector<float> a = profile();
  std::vector<float> t200(n), t201(n);
  for (auto _ : state) {
    process::terrace(n, View1<const float>(a.data(), n), View1<float>(t200.data(), n),
                     View1<float>(t201.data(), n));
    benchmark::DoNotOptimize(t201.data());
  }
}

void BM_terrace1_201(benchmark::State& state) {
  const std::vector<float> a = profile();
  std::vector<float> t(n);
  for (auto _ : state) {
    process::terrace1(201, n, View1<const float>(a.data(), n), View1<float>(t.data(), n));
    benchmark::DoNotOptimize(t.data());
  }
}

}  // namespace

// No semicolon ends the macro: its value is the registered benchmark, so that Arg can be chained
// to it, as for BM_setfft.
#define SPECTRAL(b) \
  BENCHMARK(b)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)
SPECTRAL(BM_fork);
// 4095 samples (one predicted) and 2730 (the longest gap, 1366 predicted).
SPECTRAL(BM_setfft)->Arg(4095)->Arg(2730);
SPECTRAL(BM_redpol);
SPECTRAL(BM_upcont);
SPECTRAL(BM_spline);
SPECTRAL(BM_resample);
SPECTRAL(BM_terrace);
SPECTRAL(BM_terrace1_201);
