// Script-level access to built-in files: the replaced `source` and the
// Et_NewBuiltinFile command.
#include "host/source.h"

#include <cstring>

#include "host/builtin_fs.h"
#include "host/et.h"

namespace {

// source FILENAME, and Tcl 8.6's source -encoding NAME FILENAME, which Tk's own
// library scripts use. A built-in file is evaluated from its bytes; anything
// else is Tcl's file evaluation.
int Et_Source(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  Tcl_Obj* path;
  const char* encoding = nullptr;
  if (objc == 2) {
    path = objv[1];
  } else if (objc == 4 && std::strcmp(Tcl_GetString(objv[1]), "-encoding") == 0) {
    encoding = Tcl_GetString(objv[2]);
    path = objv[3];
  } else {
    Et_ResultF(interp, "wrong # args: should be \"%s FILENAME\"", Tcl_GetString(objv[0]));
    return TCL_ERROR;
  }
  const char* name = Tcl_GetString(path);
  EtFile* f = FindBuiltinPath(name);
  if (!f) return Tcl_FSEvalFileEx(interp, path, encoding);
  int code = Tcl_EvalEx(interp, f->zData, f->nData, 0);
  if (code == TCL_ERROR) {
    char* where = mprintf("\n    (file \"%.150s\" line %d)", name, Tcl_GetErrorLine(interp));
    Tcl_AddErrorInfo(interp, where);
    Tcl_Free(where);
    return TCL_ERROR;
  }
  return TCL_OK;
}

int Et_NewBuiltinFileCmd(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc != 3) {
    Tcl_WrongNumArgs(interp, 1, objv, "filename data");
    return TCL_ERROR;
  }
  int n = 0;
  const unsigned char* bytes = Tcl_GetByteArrayFromObj(objv[2], &n);
  char* copy = Tcl_AttemptAlloc(static_cast<unsigned>(n) + 1);
  if (copy) {
    std::memcpy(copy, bytes, n);
    copy[n] = 0;
    Et_NewBuiltinFile(Tcl_GetString(objv[1]), copy, n);
  }
  Tcl_ResetResult(interp);
  return TCL_OK;
}

}  // namespace

void Et_CreateFileCommands(Tcl_Interp* interp) {
  Tcl_CreateObjCommand(interp, "Et_NewBuiltinFile", Et_NewBuiltinFileCmd, nullptr, nullptr);
  Tcl_CreateObjCommand(interp, "source", Et_Source, nullptr, nullptr);
}
