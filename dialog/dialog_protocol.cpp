// Preset / evaluate / read-back of the dialog bridge, and the conversions of
// the answers (those of a C formatted scan: %i, %f, and a plain copy).
#include "dialog/dialog_protocol.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "host/bridge.h"
#include "host/et.h"

namespace gvdlg {

bool scanint(const char* s, int& v) {
  char* end = nullptr;
  long x = std::strtol(s, &end, 0);  // base 0: 0 octal, 0x hexadecimal
  if (end == s) return false;
  // Out of range clamps, like the scan's own overflow.
  if (x > INT_MAX) x = INT_MAX;
  if (x < INT_MIN) x = INT_MIN;
  v = static_cast<int>(x);
  return true;
}

namespace {

bool isdig(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of p in decimal or exponent notation (no
// sign), 0 when there is none.
int realprefix(const char* p) {
  int i = 0, digits = 0;
  while (isdig(p[i])) ++i, ++digits;
  if (p[i] == '.') {
    ++i;
    while (isdig(p[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (p[i] == 'e' || p[i] == 'E') {
    int j = i + 1;
    if (p[j] == '+' || p[j] == '-') ++j;
    if (isdig(p[j])) {
      while (isdig(p[j])) ++j;
      i = j;
    }
  }
  return i;
}

}  // namespace

bool scanreal(const char* s, float& v) {
  const char* p = s;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') neg = (*p++ == '-');
  int len = realprefix(p);
  if (len == 0) return false;
  float f = 0;
  std::from_chars_result r = std::from_chars(p, p + len, f);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow gives the nearest float (0 or subnormal); a value beyond the
    // float range is no value and leaves the argument alone.
    double d = 0;
    if (std::from_chars(p, p + len, d).ec != std::errc() || std::fabs(d) > FLT_MAX)
      return false;
    f = static_cast<float>(d);
  } else if (r.ec != std::errc()) {
    return false;
  }
  v = neg ? -f : f;
  return true;
}

void copytext(const char* s, char* field, int len) {
  int i = 0;
  for (; i < len && s[i] != '\0'; ++i) field[i] = s[i];
  for (; i < len; ++i) field[i] = '\0';
}

void preset(int n, int v) { Et_EvalF(Et_Interp, "set gvResult%d \"%i\"", n, v); }

void preset(int n, float v) {
  Et_EvalF(Et_Interp, "set gvResult%d \"%f\"", n, static_cast<double>(v));
}

void preset(int n, const char* field, int len) {
  char text[513];
  if (len > 512) len = 512;
  int i = 0;
  for (; i < len && field[i] != '\0'; ++i) text[i] = field[i];
  text[i] = '\0';
  Et_EvalF(Et_Interp, "set gvResult%d \"%q\"", n, text);
}

bool run(const char* proc) { return Et_EvalF(Et_Interp, "%s", proc) == TCL_OK; }

namespace {

// The answer in gvResult<n>, or nullptr when there is none. A failed
// GvResults (no such variable) leaves the previous answer in the buffer,
// which must not be taken for this one.
const char* answer(int n) {
  if (Et_EvalF(Et_Interp, "GvResults $gvResult%d", n) != TCL_OK) return nullptr;
  if (gvResult == nullptr || gvResult[0] == '\0') return nullptr;
  return gvResult;
}

}  // namespace

void readback(int n, int& v) {
  if (const char* a = answer(n)) scanint(a, v);
}

void readback(int n, float& v) {
  if (const char* a = answer(n)) scanreal(a, v);
}

void readback(int n, char* field, int len) {
  if (const char* a = answer(n)) copytext(a, field, len);
}

}  // namespace gvdlg
