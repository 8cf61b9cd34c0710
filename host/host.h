// Script host: owns the one interpreter from start-up to the event loop.
// Each executable (Quarne, GvMenu) links the same host and defines what makes
// it itself: its built-in file set (Et_FileSet, builtin.h), its application
// commands and the built-in script that builds its user interface.
#pragma once

#include <tcl.h>

// One application command, created as a string-argument command.
struct EtCmd {
  const char* zName;
  Tcl_CmdProc* xProc;
};

// Defined by each executable: the commands in creation order, ended by a
// record with no name (the launcher's table is just that record), and the
// name of the built-in script sourced last ("quarne.tcl").
extern const EtCmd Et_CmdSet[];
extern const char Et_MainScript[];

// main's whole work: 1 when the Tcl library does not match, else the event
// loop ends the process.
int Et_Init(int argc, char** argv);
int Et_Local_Init(int argc, char** argv);

// Everything between creating the interpreter and the event loop: file hooks,
// host commands, Tcl and Tk, application commands, the main script.
int Et_DoInit(Tcl_Interp* interp);

// 0 when the Tcl library in interp has the major.minor version of the headers;
// otherwise shows the mismatch (caption "Error") and returns 1.
int Et_CheckVersion(Tcl_Interp* interp, const char* headerVersion);
