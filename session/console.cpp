/*
 * Writes the exit report's lines to standard output through Fortran formats, each one built on its
 * first use and then kept.
 */
#include "session/console.h"

#include <cstdio>

#include "fortran/format.h"

void consoleempty() {
  static const fortran::Format kempty("()");
  fortran::fortran_fwrite(stdout, kempty, nullptr, 0);
}

void consoleline(const char* a, const char* b) {
  static const fortran::Format kline("(1X,A,A)");
  const fortran::FortranArg items[] = {fortran::ftext(a), fortran::ftext(b)};
  fortran::fortran_fwrite(stdout, kline, items, 2);
}
