// Formatted output and NAMELIST input at the sizes the program writes and
// reads: a full profile file (4095 lines of 3G16.6), one solution record,
// the command file.
#include <benchmark/benchmark.h>

#include <cstring>

#include "fortran/format.h"
#include "fortran/namelist.h"

namespace {

// Times Fortran-style formatting and parsing in memory, with no file touched. The formats used for
// writing are static, so their text is parsed once before the loop and only the output is timed;
// BM_ParseFormat measures such parsing by itself. Here one iteration is 4095 lines of 3 x 16 = 48
// characters, which buf holds.
void BM_ProfileFile3G16(benchmark::State& state) {
  static const fortran::Format kLine("(3G16.6)");
  char buf[64];
  for (auto _ : state) {
    for (int i = 1; i <= 4095; ++i) {
      float x = 0.25f * i, z = -0.1f, v = 1234.5678f / i;
      fortran::FortranArg a[] = {x, z, v};
      benchmark::DoNotOptimize(fortran::fortran_write(buf, sizeof buf, kLine, a, 3));
    }
  }
}
BENCHMARK(BM_ProfileFile3G16)->Unit(benchmark::kMillisecond);

void BM_SolutionRecord(benchmark::State& state) {
  static const fortran::Format kRecord("(3F12.3,3F10.3,3F8.2,F11.6,F6.2,I5,3A8)");
  char buf[160];
  // The 15 arguments follow the format's fields in order: nine reals in threes, two single ones,
  // the integer for I5 and three 8-character texts. The widths add up to 136 characters, within
  // the 160 of buf.
  fortran::FortranArg a[] = {512345.5f, 7012345.25f, 12.5f, -1.25f, -0.75f, 3.0f, -67.1f, 23.9f,
                             156.1f, 0.0125f, 1.0f, 5, fortran::ftext("   euler"),
                             fortran::ftext("     mag"), fortran::ftext(" contact")};
  for (auto _ : state) benchmark::DoNotOptimize(fortran::fortran_write(buf, sizeof buf, kRecord, a, 15));
}
BENCHMARK(BM_SolutionRecord);

void BM_ParseFormat(benchmark::State& state) {
  for (auto _ : state) {
    // Built inside the loop so that every iteration parses the text anew.
    fortran::Format f("(1X,F6.3,1X,1P,G11.3,0P,1X,F8.2,1X,F8.2,1X,1P,G11.3,0P,1X,F6.1,1X,F6.1,' >P',I2)");
    benchmark::DoNotOptimize(f.ok());
  }
}
BENCHMARK(BM_ParseFormat);

void BM_CommandFile(benchmark::State& state) {
  static const char text[] =
      "$parms\nhfile='FFLA.mag'\nefield=49638.\neinc=61.9\nedec=12.7\nazmuth=22.90463416\nvex=1.\n$\n";
  char hfile[56];
  float efield, einc, edec, azmuth, vex;
  const fortran::NamelistItem items[] = {
      {"hfile", fortran::NmlKind::Text, hfile, 1, 56}, {"efield", fortran::NmlKind::Real, &efield, 1, 0},
      {"einc", fortran::NmlKind::Real, &einc, 1, 0},   {"edec", fortran::NmlKind::Real, &edec, 1, 0},
      {"azmuth", fortran::NmlKind::Real, &azmuth, 1, 0}, {"vex", fortran::NmlKind::Real, &vex, 1, 0},
  };
  // The length passed leaves out the terminating null of text.
  for (auto _ : state)
    benchmark::DoNotOptimize(fortran::namelist_read(text, sizeof text - 1, "parms", items, 6, nullptr));
}
BENCHMARK(BM_CommandFile);

}  // namespace
