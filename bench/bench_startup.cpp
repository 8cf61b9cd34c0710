// Start-up: reading a 4095-sample profile file, and the whole start-up
// routine from two 4095-sample files (magnetic and gravity, five columns) to
// the first display on the real canvas.
#include <benchmark/benchmark.h>
#include <tcl.h>
#include <tk.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/canvas_interp.h"
#include "plot/page.h"
#include "session/depfiles.h"
#include "session/quarne.h"
#include "session/rdprof.h"
#include "workspace/workspace.h"

namespace {

// A working directory of the benchmark's own holding the two profile files
// (and the quarne.dep and quarne.log of the start-up), removed at the end.
struct WorkDir {
  std::string path;
  // rmdir removes only an empty directory, so a further file left here by a benchmark must join
  // this list or the directory stays behind.
  ~WorkDir() {
    for (const char* name : {"m.mag", "g.grv", "quarne.dep", "quarne.log"})
      std::remove((path + "/" + name).c_str());
    ::rmdir(path.c_str());
  }
};

// The static object is built on the first call, before a timed loop starts, so the files are
// written once and both benchmarks share them; its destructor runs at program exit.
const std::string& workdir() {
  static const WorkDir dir{[] {
    char tmpl[] = "/tmp/quarne-bench-startup-XXXXXX";
    std::string d = ::mkdtemp(tmpl) ? tmpl : "/tmp";
    for (const char* name : {"m.mag", "g.grv"}) {
      std::FILE* f = std::fopen((d + "/" + name).c_str(), "w");
      std::fprintf(f, "# distance altitude value easting northing\n");
      for (int i = 0; i < maxfile; ++i) {
        double x = 0.01 * i;
        // Two bells of opposite sign: at i = 1200, x is 12 and v is 300 - 80/325, about 299.75;
        // the gravity file gets 0.02 of that, about 6.0.
        double v = 300.0 / (1.0 + (x - 12.0) * (x - 12.0)) - 80.0 / (1.0 + (x - 30.0) * (x - 30.0));
        // Easting and northing grow by 500 and 866 per unit of x, a map distance of about 1000.
        std::fprintf(f, "%9.3f %7.3f %10.3f %11.1f %12.1f\n", x, name[0] == 'm' ? -0.15 : 0.0,
                     name[0] == 'm' ? v : 0.02 * v, 431250.0 + 500.0 * x, 6712400.0 + 866.0 * x);
      }
      std::fclose(f);
    }
    return d;
  }()};
  return dir.path;
}

void BM_ReadProfile4095(benchmark::State& state) {
  std::string name = workdir() + "/m.mag";
  proftarget to{magdata.x, magdata.z, magdata.a, coords.dm, coords.xm, coords.ym};
  profinfo info{};
  for (auto _ : state) {
    if (rdprof(name.c_str(), to, info) != kprofok) state.SkipWithError("profile not read");
    benchmark::DoNotOptimize(magdata.a(maxfile));
  }
  state.counters["samples"] = info.count;
}
BENCHMARK(BM_ReadProfile4095)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_StartupTwoProfiles4095(benchmark::State& state) {
  Tcl_Interp* ip = drawinterp(state);
  if (ip == nullptr) return;
  if (::chdir(workdir().c_str()) != 0) state.SkipWithError("no working directory");
  char blank[80], mag[80], grv[80];
  // The names are 80-character fields padded with blanks, without a terminating null; being
  // relative, they depend on the chdir above.
  for (int i = 0; i < 80; ++i) blank[i] = mag[i] = grv[i] = ' ';
  mag[0] = 'm', mag[1] = '.', mag[2] = 'm', mag[3] = 'a', mag[4] = 'g';
  grv[0] = 'g', grv[1] = '.', grv[2] = 'g', grv[3] = 'r', grv[4] = 'v';
  int items = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Done untimed, so that each timed start-up begins with a reset workspace and an empty canvas.
    closedepfiles();
    wsreset();
    Tcl_Eval(ip, ".f.c delete all; update idletasks");
    state.ResumeTiming();
    if (quarne(blank, 10, mag, grv, 0, 0, 0, 0, 0, 'b') != kquarnedone)
      state.SkipWithError("start-up refused the files");
    // Tk puts off canvas redrawing until idle time; without this call the timing would leave it
    // out.
    Tcl_Eval(ip, "update idletasks");
    state.PauseTiming();
    Tcl_Eval(ip, "llength [.f.c find all]");
    items = std::atoi(Tcl_GetStringResult(ip));
    state.ResumeTiming();
  }
  // The loop closes these files only before a start-up, so the last run still needs its own close.
  closedepfiles();
  state.counters["items"] = items;
}
BENCHMARK(BM_StartupTwoProfiles4095)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
