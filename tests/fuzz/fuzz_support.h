// What every fuzz target needs: a private working directory (the readers
// take file names and some write work files beside them), an interpreter
// whose message boxes answer at once, and the input written to a file.
#pragma once
#include <stdlib.h>
#include <tcl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "host/bridge.h"
#include "host/et.h"

namespace fuzzsupport {

// Once per process: a fresh directory as the working directory, and a Tcl
// interpreter in which tk_dialog (every message box) answers OK at once,
// wm and the canvas ignore what they are told.
inline void setup() {
  static bool done = false;
  if (done) return;
  done = true;
  char dir[] = "/tmp/quarne-fuzz-XXXXXX";
  if (::mkdtemp(dir) == nullptr || ::chdir(dir) != 0) ::abort();
  Tcl_FindExecutable(nullptr);
  Tcl_Interp* interp = Tcl_CreateInterp();
  Tcl_CreateCommand(interp, "GvResults", ET_COMMAND_GvResults, nullptr, nullptr);
  Tcl_Eval(interp,
           "proc tk_dialog {args} {return 0}; proc wm {args} {}; proc .f.c {args} {};"
           "proc update {args} {}");
  Et_Interp = interp;
}

// Writes the input to name in the working directory.
inline void writefile(const char* name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr) ::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) ::abort();
  std::fclose(f);
}

}  // namespace fuzzsupport
