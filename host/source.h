// Tcl commands over the built-in files.
#pragma once

#include <tcl.h>

// Creates Et_NewBuiltinFile, then `source` (replacing Tcl's).
void Et_CreateFileCommands(Tcl_Interp* interp);
