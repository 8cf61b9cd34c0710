// The log quarne.log as the depth methods see it. The session owns the file
// (it opens it at start-up and writes the Save entries); when it opens the
// log it points depthlog at its writer, so that a method can append its own
// lines there.
#pragma once
#include "fortran/format.h"

namespace depth {

// Writes records with a Fortran format, one line per record; false when
// nothing could be written.
using LogWriter = bool (*)(const fortran::Format& fmt, const fortran::FortranArg* args, int nargs);

// nullptr while no log is open.
extern LogWriter depthlog;

// Appends one line holding the items as a list-directed WRITE lays them out
// in gfortran: each item after one blank, an integer in 11 columns, a real
// with nine significant digits in 16 columns (fixed point, and four blanks,
// from 0.1 up to 1e9 and for 0; else with an exponent). Texts are not
// items here. False when no log is open or the line could not be written.
bool loglist(const fortran::FortranArg* args, int nargs);

}  // namespace depth
