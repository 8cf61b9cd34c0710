// The main window's canvas .f.c (black, 640 x 480) in an interpreter of the
// benchmarks' own; null without a display.
#pragma once
#include <tcl.h>

#include "tests/support/canvas.h"

inline Tcl_Interp* canvasinterp() {
  static Tcl_Interp* ip = [] {
    bool ok = false;
    Tcl_Interp* i = canvastest::newcanvasinterp(ok);
    return ok ? i : static_cast<Tcl_Interp*>(nullptr);
  }();
  return ip;
}
