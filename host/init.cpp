// Start-up of the script host: one interpreter, the command line published
// to it, the built-in files made visible, Tcl and Tk initialised, the
// application commands created, the main script sourced, then Tk's event loop
// until the main window is destroyed.
#include "host/host.h"

#include <cstdio>
#include <cstring>
#include <tk.h>

#include "host/builtin.h"
#include "host/builtin_fs.h"
#include "host/builtin_names.h"
#include "host/et.h"
#include "host/icon.h"
#include "host/messagebox.h"
#include "host/source.h"

namespace {

// The last-resort error reporter. Tk's bgerror is preferred; without it (or
// when it fails) the error is shown in a message box and the program ends.
const char kBgerrorProc[] =
    "proc Et_Bgerror err {\n"
    "  global errorInfo\n"
    "  if {[info exists errorInfo]} {set info $errorInfo} else {set info {}}\n"
    "  if {[catch {bgerror $err}] != 1} return\n"
    "  if {$info ne {}} {set err $info}\n"
    "  if {[catch {Et_MessageBox Error $err}]} {puts stderr $err}\n"
    "  exit\n"
    "}\n";

// Destroying "." ends the process; vwait services every event until then.
const char kWaitForever[] =
    "bind . <Destroy> {+if {\"%%W\"==\".\"} exit}\n"
    "while 1 {vwait forever}";

void set_global(Tcl_Interp* interp, const char* name, const char* value) {
  Tcl_SetVar(interp, name, value, TCL_GLOBAL_ONLY);
}

// argv, argc, argv0 and tcl_interactive, as tclsh sets them.
void publish_command_line(Tcl_Interp* interp, int argc, char** argv) {
  Tcl_DString list;
  Tcl_DStringInit(&list);
  for (int i = 1; i < argc; i++) {
    Tcl_DString utf;
    Tcl_ExternalToUtfDString(nullptr, argv[i], -1, &utf);
    Tcl_DStringAppendElement(&list, Tcl_DStringValue(&utf));
    Tcl_DStringFree(&utf);
  }
  set_global(interp, "argv", Tcl_DStringValue(&list));
  Tcl_DStringFree(&list);
  char count[16];
  std::snprintf(count, sizeof count, "%d", argc > 0 ? argc - 1 : 0);
  set_global(interp, "argc", count);
  set_global(interp, "argv0", argc > 0 ? argv[0] : "");
  set_global(interp, "tcl_interactive", "0");
}

}  // namespace

int Et_CheckVersion(Tcl_Interp* interp, const char* headerVersion) {
  // Tcl 8.5 and later provide the patch level ("8.6.13"); the headers name
  // major.minor, so "exact" means the same major.minor.
  const char* have = Tcl_PkgRequire(interp, "Tcl", headerVersion, 0);
  size_t n = std::strlen(headerVersion);
  if (have && std::strncmp(have, headerVersion, n) == 0 && (have[n] == 0 || have[n] == '.')) {
    return 0;
  }
  const char* library = Tcl_GetVar(interp, "tcl_version", TCL_GLOBAL_ONLY);
  char* text = mprintf("Tcl header version (%s) does not match  Tcl library (%s)", headerVersion,
                       library ? library : "");
  Et_ShowMessage(nullptr, "Error", text);
  Tcl_Free(text);
  return 1;
}

int Et_DoInit(Tcl_Interp* interp) {
  Et_InstallFileHooks();
  FilenameHashInit();
  Et_CreateFileCommands(interp);
  Et_Interp = interp;
  Et_CreateMessageBoxCommand(interp);
  Tcl_Eval(interp, kBgerrorProc);

  bool ok = Tcl_Init(interp) == TCL_OK;
  if (ok) {
    Et_GlobalEvalF(interp, "set dir $tcl_library;source $dir/tclIndex;unset dir");
    ok = Tk_Init(interp) == TCL_OK;
  }
  if (ok) {
    Tcl_StaticPackage(interp, "Tk", Tk_Init, Tk_SafeInit);
    Et_GlobalEvalF(interp, "set dir $tk_library;source $dir/tclIndex;unset dir");
    Et_DefineIconBitmap(interp);
    for (const EtCmd* c = Et_CmdSet; c->zName; c++) {
      Tcl_CreateCommand(interp, c->zName, c->xProc, nullptr, nullptr);
    }
    Tcl_LinkVar(interp, "Et_EvalTrace", reinterpret_cast<char*>(&Et_EvalTrace), TCL_LINK_BOOLEAN);
    set_global(interp, "et_version", "3.11");
    Et_NewBuiltinFile("builtin:/console.tcl", Et_ConsoleScript, Et_ConsoleScript_size);
    if (Et_EvalF(interp, "source \"%q\"", Et_MainScript) == TCL_OK) return TCL_OK;
  }
  Et_EvalF(interp, "Et_Bgerror \"%q\"", Tcl_GetStringResult(interp));
  return TCL_ERROR;
}

int Et_Local_Init(int argc, char** argv) {
  Tcl_FindExecutable(argc > 0 ? argv[0] : nullptr);
  Tcl_Interp* interp = Tcl_CreateInterp();
  if (Et_CheckVersion(interp, TCL_VERSION) != 0) {
    Tcl_DeleteInterp(interp);
    return 1;
  }
  publish_command_line(interp, argc, argv);
  Et_DoInit(interp);
  Et_EvalF(interp, kWaitForever);
  return 0;
}

int Et_Init(int argc, char** argv) { return Et_Local_Init(argc, argv); }
