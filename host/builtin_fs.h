// The built-in files as seen by Tcl: file-system hooks and name resolution.
#pragma once

#include <tcl.h>

#include "host/builtin.h"

// Registers the built-in file system with Tcl (once). Needs Tcl_FindExecutable.
void Et_InstallFileHooks();

// The built-in file that a script's file name finds: the name as written, or
// the name relative to the current directory (see builtin_fs.cpp).
EtFile* FindBuiltinPath(const char* zName);
