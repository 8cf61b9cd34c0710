// The Geology button: the two overlay file names from the dialog, stored and
// drawn. A named file that cannot be opened is reported by name here (the
// redraw at a later Clear leaves it out silently).
#include <cstdio>

#include "dialog/dialog.h"
#include "session/operations.h"
#include "session/quarne.h"
#include "view/overlay.h"
#include "workspace/field.h"
#include "workspace/workspace.h"

namespace {

void cannotopen(const char* what, const char (&field)[80]) {
  char name[81];
  fieldtext(name, field, 80);
  char text[160];
  std::snprintf(text, sizeof text, "Cannot open the %s file %s", what, name);
  infobox(text);
}

}  // namespace

void callgeologydlg() {
  filetitle();
  char gf[80];
  char sf[80];
  fieldclear(gf, 80);
  fieldclear(sf, 80);
  int ok = 0;
  gvgeologydlg(gf, sf, ok);
  if (ok != 1) return;
  int failed = geology(gf, sf);
  if (failed & kgeofail) cannotopen("geology", gf);
  if (failed & ksectfail) cannotopen("cross-section", sf);
}
