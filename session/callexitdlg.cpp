// GvExit: the orderly end of the program.
#include <tcl.h>

#include <cstdio>
#include <cstring>

#include "dialog/dialog.h"
#include "fortran/format.h"
#include "model/modfile.h"
#include "session/calcout.h"
#include "session/depfiles.h"
#include "session/exit.h"
#include "session/operations.h"
#include "workspace/workspace.h"

namespace {

bool yes(const char* question, int idef) {
  return gvmessagebox("Quarne", question, 5, 3, idef) == 7;
}

}  // namespace

bool exitsteps() {
  if (!yes("Do you really want to exit?", 1)) return false;
  exitmodel();
  bool written[ncalcout] = {};
  if (calcoutany() && yes("output calculated profiles?", 2)) writecalcout(written);

  consoleempty();
  exitmodelreport();
  for (int k = 0; k < ncalcout; ++k) {
    if (!written[k]) continue;
    consoleline(calcoutline(k));
    consoleempty();
  }
  std::fflush(stdout);
  closedepfiles();
  return true;
}

void callexitdlg() {
  if (exitsteps()) Tcl_Exit(0);
}

// The open model on exit.
void exitmodel() {
  if (model.iopn == 3) {
    if (gvmessagebox("Quarne", "save changes to model file?", 5, 3, 2) == 7) {
      writemod();
    } else {
      model.iopn = 0;
    }
  } else if (model.iopn == 1) {
    writemod();
  }
}

void exitmodelreport() {
  char name[81];
  ifilename(name);
  if (model.iopn == 1) {
    consoleline("new model written to ", name);
  } else if (model.iopn == 3) {
    consoleline("edited model written to ", name);
    // The backup name is the one the model was backed up under when it was
    // read; a model file that already bears it has no other copy.
    char bak[84];
    bakname(bak, name);
    if (std::strcmp(bak, name) != 0) consoleline("   old model written to ", bak);
    consoleempty();
  }
}

// The exit report on standard output.
void consoleempty() {
  static const fortran::Format kempty("()");
  fortran::fortran_fwrite(stdout, kempty, nullptr, 0);
}

void consoleline(const char* a, const char* b) {
  static const fortran::Format kline("(1X,A,A)");
  const fortran::FortranArg items[] = {fortran::ftext(a), fortran::ftext(b)};
  fortran::fortran_fwrite(stdout, kline, items, 2);
}
