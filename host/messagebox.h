// The host's last-resort error display.
#pragma once

#include <tcl.h>

// A modal error box with the given caption and text: a Tk message box when Tk
// is up in interp (interp may be null), otherwise a line on standard error.
void Et_ShowMessage(Tcl_Interp* interp, const char* caption, const char* text);

// Creates the Tcl command Et_MessageBox ?caption? ?text?.
void Et_CreateMessageBoxCommand(Tcl_Interp* interp);
