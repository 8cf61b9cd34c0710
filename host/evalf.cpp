// Formatted evaluation: compose a command with the formatting engine and
// evaluate it, optionally echoing command and result (Et_EvalTrace).
#include <cstdio>

#include "host/et.h"
#include "host/mout.h"

Tcl_Interp* Et_Interp = nullptr;
int Et_EvalTrace = 0;

namespace {

// The command is evaluated straight from the growing buffer, so one shorter
// than its 200-byte start needs no heap block at all.
int eval_formatted(Tcl_Interp* interp, int flags, const char* zFormat, va_list ap) {
  Mout m;
  mout_init(&m);
  vxprintf(mout_append, &m, zFormat, ap);
  if (Et_EvalTrace) {
    std::fputs(m.zText, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  int code = Tcl_EvalEx(interp, m.zText, m.nChar, flags);
  if (Et_EvalTrace) {
    std::printf("%d %s\n", code, Tcl_GetStringResult(interp));
    std::fflush(stdout);
  }
  mout_free(&m);
  return code;
}

void dstring_append(void* arg, const char* z, int n) {
  Tcl_DStringAppend(static_cast<Tcl_DString*>(arg), z, n);
}

}  // namespace

int Et_EvalF(Tcl_Interp* interp, const char* zFormat, ...) {
  va_list ap;
  va_start(ap, zFormat);
  int code = eval_formatted(interp, 0, zFormat, ap);
  va_end(ap);
  return code;
}

int Et_GlobalEvalF(Tcl_Interp* interp, const char* zFormat, ...) {
  va_list ap;
  va_start(ap, zFormat);
  int code = eval_formatted(interp, TCL_EVAL_GLOBAL, zFormat, ap);
  va_end(ap);
  return code;
}

int Et_ResultF(Tcl_Interp* interp, const char* zFormat, ...) {
  Tcl_DString text;
  Tcl_DStringInit(&text);
  va_list ap;
  va_start(ap, zFormat);
  vxprintf(dstring_append, &text, zFormat, ap);
  va_end(ap);
  Tcl_DStringResult(interp, &text);
  return TCL_OK;
}
