// The "EditMod" and "New Mod" buttons of the EDITMOD menu.
#include <cstdio>
#include <cstring>

#include "dialog/dialog.h"
#include "model/edit.h"
#include "model/history.h"
#include "model/modfile.h"
#include "model/operations.h"
#include "model/plotmod.h"
#include "plot/pen.h"
#include "workspace/workspace.h"

namespace {

constexpr int kerase = -7;

// Offers to write out and erase the open model; false when the user cancels.
bool closemodel() {
  if (model.iopn <= 0) return true;
  if (gvmessagebox("Quarne", "Write out and erase the current model?", 3, 3, 1) != 5)
    return false;
  writemod();
  boxcol.icolor = kerase;
  plotmod();
  boxcol.icolor = kmodelpen;
  model.iopn = 0;
  return true;
}

// "Quarne - " and the title file name, in the 79-character title field.
void filetitle() {
  char t[sizeof "Quarne - " + sizeof prmfile.file0];  // edittitle cuts it
  std::snprintf(t, sizeof t, "Quarne - %.*s", static_cast<int>(sizeof prmfile.file0),
                prmfile.file0);
  edittitle(t);
}

}  // namespace

void calleditmoddlg() {
  if (!closemodel()) return;
  filetitle();
  int iret = 0;
  gveditmoddlg(model.ifile, iret);
  if (iret == 1) {
    editmod();
    boxcol.icolor = kmodelpen;
    if (model.iopn > 0) plotmod();
  } else {
    model.iopn = 0;
  }
  histreset();
}

void callnewmoddlg() {
  if (!closemodel()) return;
  filetitle();
  std::memset(model.ifile, ' ', sizeof model.ifile);
  int iret = 0;
  gvnewmoddlg(model.ifile, iret);
  if (iret == 1) {
    newmod();
    boxcol.icolor = kmodelpen;
  } else {
    model.iopn = 0;
  }
  histreset();
}
