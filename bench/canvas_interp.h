// The main window's canvas .f.c (black, 640 x 480) in an interpreter of the
// benchmarks' own; null without a display.
#pragma once
#include <tcl.h>
#include <tk.h>

inline Tcl_Interp* canvasinterp() {
  static Tcl_Interp* ip = [] {
    Tcl_FindExecutable(nullptr);
    Tcl_Interp* i = Tcl_CreateInterp();
    if (Tcl_Init(i) != TCL_OK || Tk_Init(i) != TCL_OK) return static_cast<Tcl_Interp*>(nullptr);
    Tcl_Eval(i,
             "frame .f -relief raised -borderwidth 2; "
             "canvas .f.c -width 640 -height 480 -background black -highlightthickness 0; "
             "pack .f.c -side left -fill y; pack .f; wm geometry . +1+1");
    return i;
  }();
  return ip;
}
