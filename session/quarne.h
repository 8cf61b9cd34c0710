// The start-up routine: from an empty workspace to the first display.
#pragma once

enum quarnestatus {
  kquarnedone = 0,   // the workspace is filled and the first display drawn
  kquarneretry = 1,  // an input was refused with a message; nothing was
                     // written and the workspace is as at program start
};

// Reads the command file file1 (through namepd), the magnetic profile (the
// command file's hfile, else file2) unless the mode is "g" and the gravity
// profile (gfile, else file3) unless the mode is "m", or makes flat dummy
// profiles of nobs samples from startx every delx at the altitudes magalt and
// grvalt when neither is read; then opens quarne.dep and quarne.log, draws the
// profile and section windows and sets the window title. iplotr is the
// canvas code, +-10 ... +-15 (negative: white background). Mode ans: m, g or
// b in either case. The file names are fields of 80 characters.
//
// A command file that cannot be opened, a profile file that cannot be opened
// or read or holds fewer than two readable samples (or no distance range),
// and dummy values out of range are refused: a message names the problem and
// kquarneretry is returned. A command file with an error shows "There is an
// error in the command file." and ends the program (status 0), as does an
// invalid canvas code (stop text "invalid iplotr" on the error output).
int quarne(const char (&file1)[80], int iplotr, const char (&file2)[80],
           const char (&file3)[80], float startx, float delx, int nobs, float magalt,
           float grvalt, char ans);

// The window title: "Quarne - " and the name the run was started with
// (prmfile.file0) without its padding, cut to 79 characters.
void filetitle();
