// gvretitledlg: the main window's title, also used as a status line.
#include <cstring>

#include "host/bridge.h"
#include "dialog/dialog.h"
#include "host/et.h"

void gvretitledlg(const char* title, int ltitle) {
  char ztitle[513];
  GnuParam(ztitle, title, ltitle);
  // 81 blanks first, so that no part of a longer old title remains.
  Et_EvalF(Et_Interp, "wm title . \"%81s\"", "");
  Et_EvalF(Et_Interp, "wm title . \"%s\"", ztitle);
}

void gvretitledlg(const char* title) {
  gvretitledlg(title, static_cast<int>(std::strlen(title)));
}
