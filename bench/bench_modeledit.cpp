// Model edits at capacity (712 corners, 50 bodies of 10 corners: 500 corner
// references), with their work files: deleting corner 1, which renumbers
// every list and rewrites every record of quarne.cor and the whole of
// quarne.bod; splitting a side of the first body, which moves every later
// list entry; and the nearest-corner search of one corner pick, which reads
// all 712 records back from quarne.cor.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/edit.h"
#include "model/workfiles.h"
#include "workspace/workspace.h"

namespace {

constexpr int kBodies = 50, kCorners = 10;

struct Saved {
  model_t m;
  model1_t m1;
  vertx_t vx;
};

// The model at capacity in the workspace and its work files in a scratch
// directory of its own; corners 501 ... 712 belong to no body.
const Saved& full() {
  static const Saved s = [] {
    static char tmpl[] = "/tmp/quarne-bench-edit-XXXXXX";
    if (mkdtemp(tmpl) == nullptr || chdir(tmpl) != 0) std::abort();
    std::atexit([] {
      corclose();
      bodclose(true);
      std::remove(kcorfile);
      if (chdir("/") == 0) rmdir(tmpl);
    });
    wsreset();
    model.nbod = kBodies;
    model.ncor = maxcor;
    model.iopn = 3;
    model.ibod = 0;
    for (int k = 1; k <= maxcor; ++k) {
      model1.xb(k) = 0.05f * static_cast<float>(k);
      model1.zb(k) = 1.0f + 0.01f * static_cast<float>(k % 97);
    }
    for (int b = 1; b <= kBodies; ++b) {
      vertx.loca(b) = (b - 1) * kCorners;
      vertx.ncrn(b) = kCorners;
      for (int c = 1; c <= kCorners; ++c) {
        // Corner 1 is in every body, so that its deletion touches them all.
        const int k = (b - 1) * kCorners + c;
        vertx.icrn(k) = c == 1 ? 1 : k;
      }
      model1.rho(b) = 0.1f;
      model1.sus(b) = 0.001f;
    }
    coropen();
    for (int k = 1; k <= maxcor; ++k) corput(k, model1.xb(k), model1.zb(k));
    writebod();
    return Saved{model, model1, vertx};
  }();
  return s;
}

void restore(const Saved& s) {
  model = s.m;
  model1 = s.m1;
  vertx = s.vx;
}

void BM_DelCorAtCapacity(benchmark::State& state) {
  const Saved& s = full();
  for (auto _ : state) {
    state.PauseTiming();
    restore(s);
    state.ResumeTiming();
    delcor1(1);
    commitedit(1, model.ncor, BodyFile::rewrite, "Del Cor");
    benchmark::DoNotOptimize(vertx.icrn(1));
  }
}
BENCHMARK(BM_DelCorAtCapacity)->Unit(benchmark::kMillisecond);

void BM_NewCorSplitAtCapacity(benchmark::State& state) {
  const Saved& s = full();
  for (auto _ : state) {
    state.PauseTiming();
    restore(s);
    model.ncor = maxcor - 1;   // room for the midpoint
    vertx.ncrn(kBodies) = kCorners - 1;  // and for its reference
    state.ResumeTiming();
    const int knew = ++model.ncor;
    model1.xb(knew) = 0.5f * (model1.xb(1) + model1.xb(2));
    model1.zb(knew) = 0.5f * (model1.zb(1) + model1.zb(2));
    splitside(2, 3, knew);
    commitedit(knew, knew, BodyFile::rewrite, "New Cor");
    benchmark::DoNotOptimize(vertx.icrn(3));
  }
}
BENCHMARK(BM_NewCorSplitAtCapacity)->Unit(benchmark::kMillisecond);

void BM_NearestCornerOf712(benchmark::State& state) {
  restore(full());
  float d = 0, x = 0, z = 0;
  for (auto _ : state) benchmark::DoNotOptimize(nearestcor(17.3f, 1.4f, d, x, z));
}
BENCHMARK(BM_NearestCornerOf712)->Unit(benchmark::kMicrosecond);

}  // namespace
