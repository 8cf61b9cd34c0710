// GvStart1: the start-up dialog, asked again until its answers can be used.
#include "dialog/dialog.h"
#include "workspace/field.h"
#include "session/operations.h"
#include "session/quarne.h"

void callquarnedlg() {
  // Values the dialog leaves empty keep these; the dialog presets the canvas
  // code, the background and the mode itself.
  char file1[80], file2[80], file3[80];
  int iplotr = 10, ibkgrnd = 1, nobs = 0;
  float startx = 0.0f, delx = 0.0f, magalt = 0.0f, grvalt = 0.0f;
  char ans = 'b';
  for (;;) {
    // Blank each time, so that a file name removed from the dialog is gone.
    fieldclear(file1, 80);
    fieldclear(file2, 80);
    fieldclear(file3, 80);
    int iret = 0;
    gvquarnedlg(file1, iplotr, ibkgrnd, file2, file3, startx, delx, nobs, magalt, grvalt, ans,
                iret);
    if (iret != 1) return;
    long long code = static_cast<long long>(iplotr) * ibkgrnd;
    if (code < -15 || code > 15) code = 0;  // invalid, and no overflow
    if (quarne(file1, static_cast<int>(code), file2, file3, startx, delx, nobs, magalt, grvalt,
               ans) == kquarnedone)
      return;
  }
}
