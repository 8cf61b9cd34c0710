#include "depth/strings.h"

#include <cstdio>
#include <cstring>

#include "workspace/workspace.h"

namespace depth {

namespace {

constexpr int kstring = 100;

// Renders into a 100-character field, blank-padded; a render failure leaves
// the field blank.
void field(char (&dst)[kstring], const fortran::Format& fmt, const fortran::FortranArg* args,
           int nargs) {
  char buf[4 * kstring];
  int n = fortran::fortran_write(buf, sizeof buf, fmt, args, nargs);
  if (n < 0) n = 0;
  // One record only: the formats have no '/'.
  const char* nl = static_cast<const char*>(std::memchr(buf, '\n', n));
  if (nl != nullptr) n = static_cast<int>(nl - buf);
  if (n > kstring) n = kstring;
  std::memcpy(dst, buf, n);
  std::memset(dst + n, ' ', kstring - n);
}

}  // namespace

void depthstrings(const char* method, const Profile& p, const fortran::Format& fmt2,
                  const fortran::FortranArg* args, int nargs) {
  static const fortran::Format kline("(A)");
  char text[kstring + 1];
  std::snprintf(text, sizeof text, "  %s depths - %s", method, p.name);
  const fortran::FortranArg one[] = {fortran::ftext(text)};
  field(print.string1, kline, one, 1);
  field(print.string2, fmt2, args, nargs);
}

}  // namespace depth
