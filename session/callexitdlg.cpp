// GvExit: the orderly end of the program.
#include <tcl.h>

#include <cstdio>

#include "dialog/dialog.h"
#include "session/calcout.h"
#include "session/console.h"
#include "session/depfiles.h"
#include "session/exit.h"
#include "session/exitmodel.h"
#include "session/operations.h"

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
