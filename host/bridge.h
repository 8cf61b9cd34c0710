// Command bridge: the text path from the script back to the core, and the
// conversion of the core's blank-padded fields into Tcl-safe text.
#pragma once

#include <tcl.h>

// Copy of the argument of the last GvResults call; nullptr before the first.
extern char* gvResult;

// GvResults <result>: copies its one argument into gvResult.
int ET_COMMAND_GvResults(ClientData, Tcl_Interp* interp, int argc, const char* argv[]);

// Converts a blank-padded field of n characters into a NUL-terminated text
// that stands literally inside a double-quoted Tcl word. dest needs 513 bytes.
void GnuParam(char* dest, const char* src, int n);

// "Fatal Error: <msg>" on standard error, exit status -1.
[[noreturn]] void GvFatalError(const char* msg);
