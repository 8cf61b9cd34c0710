// Axis labels through the program's one Fortran edit-format module.
#include "plot/label.h"

#include <cstring>

#include "fortran/format.h"

void writelabel(char* text, float value, const char* fmt) {
  char out[klabelwidth + 1];
  const fortran::FortranArg item(value);
  int n = fortran::fortran_format(out, sizeof out, fmt, &item, 1);
  if (n < 0) n = 0;  // a format that does not fit a label leaves it blank
  if (n > klabelwidth) n = klabelwidth;
  std::memset(text, ' ', klabelwidth);
  std::memcpy(text, out, static_cast<size_t>(n));
}
