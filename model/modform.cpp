// Model file number forms over the Fortran edit-format module.
#include "model/modform.h"

#include <cstring>

#include "fortran/format.h"
#include "host/bridge.h"

namespace {

using fortran::Format;
using fortran::FortranArg;

const Format& corner_format() {
  static const Format f("(2G16.6)");
  return f;
}

const Format& prop_format() {
  static const Format f(
      "(1X,F6.3,1X,1PG11.3,1X,0PF8.2,1X,F8.2,1X,1PG11.3,1X,0PF6.1,1X,F6.1,' >P',I2)");
  return f;
}

const Format& full_line_format() {
  static const Format f("(10I4)");
  return f;
}

// (nI4,' >B',I2) for n = 1 ... 10, and (' >B',I2) for an empty list.
const Format& last_line_format(int n) {
  struct Table {
    Format f[11];
    Table() {
      f[0].parse("(' >B',I2)");
      for (int k = 1; k <= 10; ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "(%dI4,' >B',I2)", k);
        f[k].parse(text);
      }
    }
  };
  static const Table t;
  return t.f[n];
}

// Renders into out (cap characters and a NUL) and pads it with blanks to
// exactly len characters; an impossible failure of a fixed format is fatal.
void render(char* out, int cap, int len, const Format& fmt, const FortranArg* args, int n) {
  int w = fortran::fortran_write(out, cap, fmt, args, n);
  if (w < 0) GvFatalError("model file format failed");
  for (; w < len; ++w) out[w] = ' ';
  out[len] = '\0';
}

}  // namespace

void cornerform(char (&rec)[kcorrec + 1], float x, float z) {
  const FortranArg args[] = {x, z};
  render(rec, sizeof rec, kcorrec, corner_format(), args, 2);
}

void propform(char (&line)[kbodrec + 1], float rho, float sus, float pl1, float pl2,
              float rem1, float rem2, float rem3, int ibody) {
  const FortranArg args[] = {rho, sus, pl1, pl2, rem1, rem2, rem3, ibody};
  render(line, sizeof line, kbodrec, prop_format(), args, 8);
}

bool cornerlines(std::FILE* f, const int* list, int n, int ibody) {
  if (n < 0) n = 0;
  int nleft = n;
  const int* p = list;
  FortranArg args[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  bool ok = true;
  while (nleft > 10) {
    for (int k = 0; k < 10; ++k) args[k] = FortranArg(p[k]);
    ok = fortran::fortran_fwrite(f, full_line_format(), args, 10) > 0 && ok;
    p += 10;
    nleft -= 10;
  }
  for (int k = 0; k < nleft; ++k) args[k] = FortranArg(p[k]);
  args[nleft] = FortranArg(ibody);
  return fortran::fortran_fwrite(f, last_line_format(nleft), args, nleft + 1) > 0 && ok;
}
