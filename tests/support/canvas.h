// The main window's canvas .f.c (black, 640 x 480, as the main window builds
// it) in a new Tcl interpreter, for the tests and the benchmarks that draw.
#pragma once
#include <tcl.h>
#include <tk.h>

namespace canvastest {

// ok is false, with the reason in the interpreter's result, where Tk cannot
// start (no display); the interpreter is returned either way.
inline Tcl_Interp* newcanvasinterp(bool& ok) {
  Tcl_FindExecutable(nullptr);
  Tcl_Interp* i = Tcl_CreateInterp();
  ok = Tcl_Init(i) == TCL_OK && Tk_Init(i) == TCL_OK;
  if (ok)
    Tcl_Eval(i,
             "frame .f -relief raised -borderwidth 2; "
             "canvas .f.c -width 640 -height 480 -background black -highlightthickness 0; "
             "pack .f.c -side left -fill y; pack .f; wm geometry . +1+1");
  return i;
}

}  // namespace canvastest
