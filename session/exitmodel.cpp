#include "session/exitmodel.h"

#include <cstring>

#include "dialog/dialog.h"
#include "model/modfile.h"
#include "session/console.h"
#include "workspace/workspace.h"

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
