// Undo and the fit at full size: undoing a corner move on a model at
// capacity (712 corners, 50 bodies of 10 corners), with both work files
// written back and the model erased and drawn again on the real canvas; and
// the fit of the densities of 50 bodies of 10 corners at 4095 stations with
// the floating datum on.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench/canvas_interp.h"
#include "model/edit.h"
#include "model/fit.h"
#include "model/history.h"
#include "model/workfiles.h"
#include "plot/page.h"
#include "plot/pltsys.h"
#include "workspace/workspace.h"

namespace {

constexpr int kBodies = 50, kCorners = 10;

// 50 decagons side by side 1 km below the stations, corners 501 ... 712
// belonging to none; every body's density 0.1.
void decagons() {
  wsreset();
  model.nbod = kBodies;
  model.ncor = maxcor;
  model.iopn = 2;
  for (int b = 1; b <= kBodies; ++b) {
    vertx.loca(b) = (b - 1) * kCorners;
    vertx.ncrn(b) = kCorners;
    for (int c = 1; c <= kCorners; ++c) {
      const int k = (b - 1) * kCorners + c;
      const float a = -6.2831853f * static_cast<float>(c - 1) / kCorners;  // clockwise
      model1.xb(k) = 0.8f * static_cast<float>(b) + 0.3f * std::cos(a);
      model1.zb(k) = 1.5f + 0.05f * static_cast<float>(b % 7) + 0.3f * std::sin(a);
      vertx.icrn(k) = k;
    }
    model1.rho(b) = 0.1f;
  }
  for (int k = kBodies * kCorners + 1; k <= maxcor; ++k) {
    model1.xb(k) = 0.05f * static_cast<float>(k - 500);
    model1.zb(k) = 5.0f;
  }
}

void BM_FitDensities50BodiesAt4095(benchmark::State& state) {
  decagons();
  grvdata.ng = maxfile - 1;
  for (int j = 1; j <= grvdata.ng; ++j) {
    const float x = 0.01f * static_cast<float>(j - 1);
    grvdata.gx(j) = x;
    grvdata.gz(j) = 0.0f;
    grvdata.g(j) = 2.0f + std::sin(x);
  }
  parms1.iave = 1;
  static FitResult r;
  for (auto _ : state) {
    fitmodel(FitField::gravity, r);
    benchmark::DoNotOptimize(r.value(1));
  }
  if (r.ierr != 0) state.SkipWithError("the fit failed");
  state.counters["fitted"] = r.nfit;
}
BENCHMARK(BM_FitDensities50BodiesAt4095)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_UndoMovCorAtCapacity(benchmark::State& state) {
  Tcl_Interp* ip = drawinterp(state);
  if (ip == nullptr) return;
  // The work files in a scratch directory of their own, made once.
  static char tmpl[] = "/tmp/quarne-bench-undo-XXXXXX";
  static const bool made = [] {
    if (mkdtemp(tmpl) == nullptr) std::abort();
    std::atexit([] {
      corclose();
      bodclose(true);
      std::remove(kcorfile);
      if (chdir("/") == 0) rmdir(tmpl);
    });
    return true;
  }();
  if (!made || chdir(tmpl) != 0) std::abort();
  decagons();
  // The model window of the 640 x 480 canvas over 0 ... 41 km, 0 ... 6 km.
  float xbd = 0, ybd = 0;
  const int isl[1] = {1};
  pltset(10, xbd, ybd, isl);
  const float dxp[2] = {0.0f, 41.0f}, dyp[2] = {6.0f, 0.0f};
  const float xps[4] = {8.6f, 0.0f, 0.9f, 41.0f}, yps[4] = {3.55f, 0.0f, 0.2f, 7.5f};
  int ier = 0;
  scale(dxp, dyp, xps, yps, ier);
  boxcol.icolor = 500;
  boxcol.icsw = 1;
  boxcol.iplotr = 10;
  coropen();
  for (int k = 1; k <= maxcor; ++k) corput(k, model1.xb(k), model1.zb(k));
  writebod();
  histreset();
  model1.xb(1) += 0.1f;
  commitedit(1, 1, BodyFile::keep, "Mov Cor");
  bool undo = true;
  for (auto _ : state) {
    if (undo)
      callundodlg();
    else
      callredodlg();
    Tcl_Eval(ip, "update idletasks");
    undo = !undo;
    state.PauseTiming();
    Tcl_Eval(ip, ".f.c delete all");
    state.ResumeTiming();
  }
  if (histundos() + histredos() != 1) state.SkipWithError("the history lost its step");
}
BENCHMARK(BM_UndoMovCorAtCapacity)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
