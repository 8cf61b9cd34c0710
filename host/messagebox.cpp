// Et_MessageBox. X11 has no native message box: when Tk is up this is Tk's own
// modal message box with the error icon, otherwise standard error.
#include "host/messagebox.h"

#include <cstdio>
#include <tk.h>

#include "host/et.h"

void Et_ShowMessage(Tcl_Interp* interp, const char* caption, const char* text) {
  if (interp && Tk_MainWindow(interp)) {
    // Keep the caller's result: the box is a side show.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int code = Et_GlobalEvalF(interp, "tk_messageBox -icon error -type ok -title \"%q\" -message \"%q\"",
                              caption, text);
    Tcl_RestoreInterpState(interp, saved);
    if (code == TCL_OK) return;
  }
  std::fprintf(stderr, "%s: %s\n", caption, text);
  std::fflush(stderr);
}

namespace {

int Et_MessageBoxCmd(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  const char* caption = objc > 1 ? Tcl_GetString(objv[1]) : "Message...";
  const char* text = objc > 2 ? Tcl_GetString(objv[2]) : "(Empty Message)";
  Et_ShowMessage(interp, caption, text);
  Tcl_ResetResult(interp);
  return TCL_OK;
}

}  // namespace

void Et_CreateMessageBoxCommand(Tcl_Interp* interp) {
  Tcl_CreateObjCommand(interp, "Et_MessageBox", Et_MessageBoxCmd, nullptr, nullptr);
}
