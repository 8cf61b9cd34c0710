// Autocorrelation depths of a 4095-sample profile with the default windows
// 7 to 29 (12 windows analysed once each, 66 pairs crossed): the
// computation with its records rendered as the files take them, and the
// same with the "+" markers and the depth curves drawn on a canvas that is a
// no-op command, so the figure is the method's cost plus one Tcl call per
// item.
#include <benchmark/benchmark.h>
#include <tcl.h>

#include <cmath>

#include "depth/autocor.h"
#include "depth/draw.h"
#include "host/et.h"
#include "plot/page.h"
#include "bench/depth_bench.h"
#include "workspace/workspace.h"

namespace {

depth::AutocorProfile view() {
  const int n = magdata.n;
  depth::AutocorProfile p;
  p.n = n;
  p.xx = View1<const float>(magdata.x.v, n);
  p.z = View1<const float>(magdata.z.v, n);
  p.x = View1<const float>(magdata.a.v, n);
  p.dm = View1<const float>(coords.dm.v, n);
  p.xm = View1<const float>(coords.xm.v, n);
  p.ym = View1<const float>(coords.ym.v, n);
  p.icode = 1200;
  p.icode2 = 400;
  return p;
}

// Renders every record, as the files would get them.
struct Render : depth::AutocorSink {
  long chars = 0, scratched = 0, crossed = 0;
  void scratch(const depth::Solution& s) override {
    ++scratched;
    put(s);
  }
  void solution(const depth::Solution& s) override {
    ++crossed;
    put(s);
  }
  void put(const depth::Solution& s) {
    char line[depth::solreclen + 1];
    chars += depth::solformat(line, s);
  }
};

// And draws on the canvas.
struct Draw : Render {
  void curve(const float* x, const float* y, int n, int pen) override {
    line(x, y, n, 0, pen);
  }
  void marker(float x, float y, int pen) override {
    depth::solsymbol(x, y, '+', pen, depth::autocorsize);
  }
};

template <class Sink>
void run(benchmark::State& state, int icplot) {
  Et_Interp = benchdepth::nullcanvas();
  benchdepth::dykescylinders();
  depth::AutocorParms q;
  q.icplot = icplot;
  const depth::AutocorProfile p = view();
  for (auto _ : state) {
    Sink sink;
    depth::autocor(q, p, sink);
    benchmark::DoNotOptimize(sink.chars);
    state.counters["scratch"] = static_cast<double>(sink.scratched);
    state.counters["crossings"] = static_cast<double>(sink.crossed);
  }
  Et_Interp = nullptr;
}

void BM_autocor(benchmark::State& state) { run<Render>(state, 0); }
void BM_autocor_drawn(benchmark::State& state) { run<Draw>(state, 1); }
BENCHMARK(BM_autocor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_autocor_drawn)->Unit(benchmark::kMillisecond);

}  // namespace
