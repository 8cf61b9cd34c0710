/*
 * Builds one log line by formatting each item separately into a buffer, then hands the joined text
 * to the session's writer as a single record.
 */
#include "depth/deplog.h"

#include <cmath>

namespace depth {

LogWriter depthlog = nullptr;

bool loglist(const fortran::FortranArg* args, int nargs) {
  if (depthlog == nullptr) return false;
  static const fortran::Format kint("(1X,I11)");
  static const fortran::Format kfixed("(1X,G16.9E2)");
  static const fortran::Format kexp("(1X,1PE16.8E2)");
  char line[1024];
  int len = 0;
  for (int i = 0; i < nargs; ++i) {
    const fortran::FortranArg& a = args[i];
    const fortran::Format* f = &kint;
    if (a.kind == fortran::ArgKind::Real) {
      float m = std::fabs(a.r);
      // 0.05 fails the lower bound and gets an exponent, as do NaN and infinity; zero needs its
      // own test to stay fixed.
      f = m == 0.0f || (m >= 0.1f && m < 1.0e9f) ? &kfixed : &kexp;
    } else if (a.kind != fortran::ArgKind::Integer) {
      return false;
    }
    int k = fortran::fortran_write(line + len, static_cast<int>(sizeof line) - len, *f, &a, 1);
    if (k < 0) return false;
    len += k;
  }
  static const fortran::Format ktext("(A)");
  const fortran::FortranArg text(line, len);
  return depthlog(ktext, &text, 1);
}

}  // namespace depth
