// A Tcl interpreter as the core's bridges see it: Tcl initialised, the
// GvResults command of the command bridge, and Et_Interp pointing at it.
// Tests replace the GUI script's procedures in it with small stand-ins.
#pragma once
#include <gtest/gtest.h>
#include <tcl.h>

#include "host/bridge.h"
#include "host/et.h"

namespace testsupport {

inline Tcl_Interp* bridgeinterp() {
  Tcl_FindExecutable(nullptr);
  Tcl_Interp* interp = Tcl_CreateInterp();
  if (Tcl_Init(interp) != TCL_OK) ADD_FAILURE() << Tcl_GetStringResult(interp);
  Tcl_CreateCommand(interp, "GvResults", ET_COMMAND_GvResults, nullptr, nullptr);
  Et_Interp = interp;
  return interp;
}

inline void dropinterp(Tcl_Interp*& interp) {
  if (Et_Interp == interp) Et_Interp = nullptr;
  Tcl_DeleteInterp(interp);
  interp = nullptr;
}

}  // namespace testsupport
