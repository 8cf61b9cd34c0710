// GvExit: the orderly end of the program.
#include <tcl.h>

#include <cstdio>

#include "host/dialog.h"
#include "workspace/files/calcout.h"
#include "workspace/files/console.h"
#include "workspace/files/depfiles.h"
#include "workspace/files/exit.h"
#include "workspace/files/exitmodel.h"
#include "workspace/files/operations.h"

namespace {

bool yes(const char* question, int idef) {
  return gvmessagebox("Quarne", question, 5, 3, idef) == 7;
}

}  // namespace

bool exitsteps() {
  // A refusal returns before anything is touched, so the caller leaves the program running.
  if (!yes("Do you really want to exit?", 1)) return false;
  exitmodel();
  // Starts all false: when nothing is calculated, or the second question is declined, the report
  // loop below prints no line.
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
  // Tcl_Exit does not return; it ends the process with status 0.
  if (exitsteps()) Tcl_Exit(0);
}
