// gvmessagebox: the modal message box, a Tk tk_dialog with the buttons of the
// box type; the pressed button's index is mapped to the caller's answer.
#include <cstdlib>
#include <cstring>

#include "host/bridge.h"
#include "dialog/dialog.h"
#include "host/et.h"

namespace {

struct Box {
  const char* buttons;  // one word per button, left to right
  int nbutton;
  int answer[4];        // for index 0, 1, 2 and for a closed window (-1)
};

// Answers: 1 Abort, 2 Cancel, 3 Ignore, 4 No, 5 OK, 6 Retry, 7 Yes, 8 Stats.
const Box boxes[7] = {
    {"Abort Retry Ignore", 3, {1, 6, 3, 3}},
    {"OK", 1, {5, 0, 0, 5}},
    {"OK Cancel", 2, {5, 2, 0, 2}},
    {"Retry Cancel", 2, {6, 2, 0, 2}},
    {"Yes No", 2, {7, 4, 0, 4}},
    {"Yes No Cancel", 3, {7, 4, 2, 2}},
    {"Stats Cancel", 2, {8, 2, 0, 2}},
};

const char* const icons[5] = {"warning", "info", "question", "error", "{}"};

// The pressed button's index, or -1 when the window was closed (or the box
// could not be shown at all).
int pressed() {
  if (Et_EvalF(Et_Interp, "GvResults $gvResult") != TCL_OK || gvResult == nullptr) return -1;
  char* end = nullptr;
  long index = std::strtol(gvResult, &end, 10);
  return end == gvResult ? -1 : static_cast<int>(index < -1 || index > 2 ? -1 : index);
}

}  // namespace

int gvmessagebox(const char* title, const char* message, int ibox, int icon, int idef,
                 int ltitle, int lmessage) {
  char ztitle[513];
  char zmessage[513];
  GnuParam(ztitle, title, ltitle);
  GnuParam(zmessage, message, lmessage);
  if (ibox < 1 || ibox > 7) GvFatalError("gvmessagebox - invalid box type");
  if (icon < 1 || icon > 5) GvFatalError("gvmessagebox - invalid icon type");
  const Box& box = boxes[ibox - 1];
  // A default beyond the box's buttons is as invalid as one beyond 3.
  if (idef < 1 || idef > box.nbutton) GvFatalError("gvmessagebox - invalid default button");

  // Tk's tk_dialog ignores the window manager's close request; let it destroy
  // the box instead, which tk_dialog answers with -1. The idle callback runs
  // once tk_dialog has built the window and set its own handler.
  Et_EvalF(Et_Interp, "after idle {catch {wm protocol .msg WM_DELETE_WINDOW {destroy .msg}}}");
  int code = Et_EvalF(Et_Interp, "set gvResult [ tk_dialog .msg \"%s\" \"%s\" %s %d %s ]",
                      ztitle, zmessage, icons[icon - 1], idef - 1, box.buttons);
  int index = code == TCL_OK ? pressed() : -1;
  int answer = index < 0 ? box.answer[3] : box.answer[index];
  return answer != 0 ? answer : box.answer[3];
}

int gvmessagebox(const char* title, const char* message, int ibox, int icon, int idef) {
  return gvmessagebox(title, message, ibox, icon, idef, static_cast<int>(std::strlen(title)),
                      static_cast<int>(std::strlen(message)));
}

void infobox(const char* text) { gvmessagebox("Quarne", text, 2, 2, 1); }
