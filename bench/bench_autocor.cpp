// Autocorrelation depths of a 4095-sample profile with the default windows
// 7 to 29 (12 windows analysed once each, 66 pairs crossed): the
// computation with its records rendered as the files take them, and the
// same with the "+" markers and the depth curves drawn on a canvas that is a
// no-op command, so the figure is the method's cost plus one Tcl call per
// item; and the run drawn on a real Tk canvas over the section window, with
// one item per marker and segment, and held and drawn without the items a
// later identical one covers, as the button draws them.
#include <benchmark/benchmark.h>
#include <tcl.h>

#include <cmath>
#include <cstdlib>

#include "depth/autocor.h"
#include "depth/draw.h"
#include "host/et.h"
#include "plot/page.h"
#include "bench/canvas_interp.h"
#include "bench/depth_bench.h"
#include "depth/curve.h"
#include "plot/marks.h"
#include "view/view.h"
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

// Draws as the button does: held, and each pixel's last item only.
struct Held : Render {
  Held() { marksbegin(); }
  ~Held() override { marksdraw(); }
  void curve(const float* x, const float* y, int n, int pen) override { markline(x, y, n, pen); }
  void marker(float x, float y, int pen) override {
    markchar(x, y, '+', depth::symbolcode(pen), depth::autocorsize);
  }
};

// The profile and section windows of the 640 x 480 canvas over the profile,
// depths -0.5 ... 10 km, left in the section window.
void section() {
  wsreset();
  benchdepth::dykescylinders();
  boxcol.iplotr = 10;
  boxcol.nhor = 640;
  boxcol.nvert = 480;
  boxcol.icolor = 500;
  plot.vex = 1.0f;
  magdata.amin = magdata.amax = magdata.a(1);
  for (int i = 1; i <= magdata.n; ++i) {
    magdata.amin = std::fmin(magdata.amin, magdata.a(i));
    magdata.amax = std::fmax(magdata.amax, magdata.a(i));
  }
  switch_.imag = 1;
  pscale.xmin = 0.0f;
  pscale.xmax = magdata.x(magdata.n);
  pscale.zmin = -0.5f;
  pscale.zmax = 10.0f;
  clear();
  depth::sectionview();
}

// range(0): 1 with the depth curves; the canvas is cleared between runs.
template <class Sink>
void canvasrun(benchmark::State& state) {
  Tcl_Interp* ip = drawinterp(state);
  if (ip == nullptr) return;
  section();
  Tcl_Eval(ip, "update; llength [.f.c find all]");
  const int before = std::atoi(Tcl_GetStringResult(ip));
  depth::AutocorParms q;
  q.icplot = static_cast<int>(state.range(0));
  const depth::AutocorProfile p = view();
  int items = 0;
  for (auto _ : state) {
    long crossed = 0;
    {
      Sink sink;
      depth::autocor(q, p, sink);
      crossed = sink.crossed;
    }
    Tcl_Eval(ip, "update");
    state.PauseTiming();
    Tcl_Eval(ip, "llength [.f.c find all]");
    items = std::atoi(Tcl_GetStringResult(ip)) - before;
    state.counters["crossings"] = static_cast<double>(crossed);
    clear();
    depth::sectionview();
    Tcl_Eval(ip, "update");
    state.ResumeTiming();
  }
  state.counters["items"] = items;
  Et_Interp = nullptr;
}

void BM_autocor_canvas_everyitem(benchmark::State& state) { canvasrun<Draw>(state); }
void BM_autocor_canvas(benchmark::State& state) { canvasrun<Held>(state); }
BENCHMARK(BM_autocor_canvas_everyitem)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Repetitions(5);
BENCHMARK(BM_autocor_canvas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(5);

}  // namespace
