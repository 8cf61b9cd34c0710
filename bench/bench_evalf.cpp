// Formatted evaluation of a typical canvas command: composing
// ".f.c create line x1 y1 x2 y2 -fill red" alone, and composing plus
// evaluating it into the real canvas (one line segment of a profile).
#include <benchmark/benchmark.h>
#include <tcl.h>

#include <cstdarg>

#include "bench/canvas_interp.h"
#include "host/et.h"
#include "host/mout.h"

namespace {

const char kLine[] = ".f.c create line %d %d %d %d -fill %s";

void compose(Mout* m, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  vxprintf(mout_append, m, format, ap);
  va_end(ap);
}

// Composing into the growing buffer, as Et_EvalF does: no heap at all.
void BM_FormatCanvasLine(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    Mout m;
    mout_init(&m);
    int x = i++ & 511;
    compose(&m, kLine, x, 100 + (x & 63), x + 1, 101 + (x & 63), "red");
    benchmark::DoNotOptimize(m.zText);
    mout_free(&m);
  }
}
BENCHMARK(BM_FormatCanvasLine);

// The same through vmprintf, which hands the text over in a Tcl block.
void BM_VmprintfCanvasLine(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    int x = i++ & 511;
    char* z = mprintf(kLine, x, 100 + (x & 63), x + 1, 101 + (x & 63), "red");
    benchmark::DoNotOptimize(z);
    Tcl_Free(z);
  }
}
BENCHMARK(BM_VmprintfCanvasLine);

// Composing and evaluating into the canvas; the canvas is emptied every 4096
// segments (outside the timing) so that it stays at a profile's size.
void BM_EvalFCanvasLine(benchmark::State& state) {
  Tcl_Interp* interp = canvasinterp();
  if (!interp) {
    state.SkipWithError("no display");
    return;
  }
  int i = 0;
  for (auto _ : state) {
    int x = i & 511;
    if (Et_EvalF(interp, kLine, x, 100 + (x & 63), x + 1, 101 + (x & 63), "red") != TCL_OK) {
      state.SkipWithError(Tcl_GetStringResult(interp));
      break;
    }
    if (++i % 4096 == 0) {
      state.PauseTiming();
      Tcl_Eval(interp, ".f.c delete all");
      state.ResumeTiming();
    }
  }
  Tcl_Eval(interp, ".f.c delete all");
}
BENCHMARK(BM_EvalFCanvasLine);

}  // namespace
