// Polygon field kernels on a model at capacity: 50 bodies of 10 corners each
// against a 4095-station profile.
#include <benchmark/benchmark.h>

#include <cmath>

#include "model/kernels.h"

namespace {

// Times three polygon kernels on one shared model, each called once per body against all stations,
// which comes to 50 x 10 x 4095 = 2,047,500 corner-station pairs a round. The output array is
// zeroed when the model is built and not again, so every call receives what earlier calls left
// there.
constexpr int kBodies = 50, kCorners = 10, kStations = 4095;

struct Model {
  float xb[kBodies][kCorners], zb[kBodies][kCorners];
  float xf[kStations], zf[kStations], out[kStations];
  Model() {
    // Decagons spread along a 205-km profile at 2 to 5 km depth, corners
    // clockwise; stations every 50 m over gentle topography.
    for (int b = 0; b < kBodies; ++b)
      for (int c = 0; c < kCorners; ++c) {
        const double a = 2.0 * 3.14159265358979 * c / kCorners;
        // Centres are 4 apart and the half-width is 1.6, so neighbouring bodies keep a gap of 0.8.
        // With z counted downwards, a growing angle runs clockwise.
        xb[b][c] = static_cast<float>(4.0 * b + 2.0 + 1.6 * std::cos(a));
        zb[b][c] = static_cast<float>(3.5 + 0.3 * (b % 5) + 1.2 * std::sin(a));
      }
    for (int j = 0; j < kStations; ++j) {
      xf[j] = 0.05f * j;
      // Ranges from -0.15 to -0.05, while every corner is deeper than 2.3, so no station falls
      // inside a body.
      zf[j] = -0.1f - 0.05f * std::sin(0.01f * j);
      out[j] = 0.0f;
    }
  }
};

Model& model() {
  // Built at the first call and then shared; static storage keeps its roughly 53 KB off the stack.
  static Model m;
  return m;
}

const FArray<float, 2> kStrike{{10.0f, -5.0f}};  // asymmetric: two strike terms
// kTf is close to a unit vector (0.1089 + 0.0081 + 0.8836 = 1.0006); kVm points nearly the same
// way, with a length of about 448.
const FArray<float, 3> kVm{{150.0f, 40.0f, 420.0f}}, kTf{{0.33f, 0.09f, 0.94f}};

void all_talwon(Model& m) {
  for (int b = 0; b < kBodies; ++b)
    talwon(0.3f, kCorners, {m.xb[b], kCorners}, {m.zb[b], kCorners}, kStations,
           {m.xf, kStations}, {m.zf, kStations}, {m.out, kStations});
}

void all_grv2hd(Model& m) {
  for (int b = 0; b < kBodies; ++b)
    grv2hd(0.3f, kStrike, kCorners, {m.xb[b], kCorners}, {m.zb[b], kCorners},
           kStations, {m.xf, kStations}, {m.zf, kStations}, {m.out, kStations});
}

void all_mag2hd(Model& m) {
  for (int b = 0; b < kBodies; ++b)
    mag2hd(kVm, kTf, 10.0f, kCorners, {m.xb[b], kCorners}, {m.zb[b], kCorners},
           kStations, {m.xf, kStations}, {m.zf, kStations}, {m.out, kStations});
}

void BM_talwon(benchmark::State& state) {
  for (auto _ : state) {
    all_talwon(model());
    benchmark::DoNotOptimize(model().out[kStations / 2]);
  }
}

void BM_grv2hd(benchmark::State& state) {
  for (auto _ : state) {
    all_grv2hd(model());
    benchmark::DoNotOptimize(model().out[kStations / 2]);
  }
}

void BM_mag2hd(benchmark::State& state) {
  for (auto _ : state) {
    all_mag2hd(model());
    benchmark::DoNotOptimize(model().out[kStations / 2]);
  }
}

void BM_kernels_all_three(benchmark::State& state) {
  for (auto _ : state) {
    all_talwon(model());
    all_grv2hd(model());
    all_mag2hd(model());
    benchmark::DoNotOptimize(model().out[kStations / 2]);
  }
}

#define KERNEL_BENCH(fn) \
  BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true)

KERNEL_BENCH(BM_talwon);
KERNEL_BENCH(BM_grv2hd);
KERNEL_BENCH(BM_mag2hd);
KERNEL_BENCH(BM_kernels_all_three);

}  // namespace
