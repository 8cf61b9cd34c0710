// The main window's canvas .f.c (black, 640 x 480) in an interpreter of the
// benchmarks' own; null without a display.
#pragma once
#include <benchmark/benchmark.h>
#include <tcl.h>

#include "host/et.h"
#include "tests/support/canvas.h"

inline Tcl_Interp* canvasinterp() {
  static Tcl_Interp* ip = [] {
    bool ok = false;
    Tcl_Interp* i = canvastest::newcanvasinterp(ok);
    return ok ? i : static_cast<Tcl_Interp*>(nullptr);
  }();
  return ip;
}

// The canvas interpreter made the one the core draws through (Et_Interp),
// for a benchmark that draws; null, and the benchmark skipped, without a
// display.
inline Tcl_Interp* drawinterp(benchmark::State& state) {
  Tcl_Interp* ip = canvasinterp();
  if (ip == nullptr)
    state.SkipWithError("no display for Tk");
  else
    Et_Interp = ip;
  return ip;
}
