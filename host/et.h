// Formatted evaluation: the core's one way of talking to Tcl.
#pragma once
#include <cstdarg>
#include <tcl.h>

extern Tcl_Interp* Et_Interp;  // the program's one interpreter
extern int Et_EvalTrace;       // echo evaluated commands when non-zero

// Format a command and evaluate it (in the current context, or at global
// level); return the Tcl completion code.
int Et_EvalF(Tcl_Interp* interp, const char* zFormat, ...);
int Et_GlobalEvalF(Tcl_Interp* interp, const char* zFormat, ...);
// Format a text and make it the interpreter's result; returns TCL_OK.
int Et_ResultF(Tcl_Interp* interp, const char* zFormat, ...);

// A new text from the Tcl allocator (free with Tcl_Free).
char* vmprintf(const char* zFormat, va_list ap);
char* mprintf(const char* zFormat, ...);

// Calls consumer(arg, chars, count) for each run of output; returns the number
// of characters produced, or -1 when the format ended in a lone '%'.
int vxprintf(void (*consumer)(void*, const char*, int), void* arg,
             const char* zFormat, va_list ap);
