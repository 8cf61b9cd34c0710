// Preset / evaluate / read-back of the dialog bridge, the conversions of the
// answers (those of a C formatted scan: %i, %f, and a plain copy), and the
// exchange of a described dialog with its range checks.
#include "dialog/dialog_protocol.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialog/dialog.h"
#include "dialog/dialog_rows.h"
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

// The exchange of one described dialog.
namespace gvdlg {

namespace {

constexpr int kmaxrows = 12;
// A dialog refused this many times in a row is taken as cancelled: a user
// changes the value, a script that answers the same again must not loop.
constexpr int kmaxasks = 20;

int fieldlength(Kind k) { return k == Kind::text ? 80 : 1; }

// One argument's value, kept to restore it after a refusal.
struct Saved {
  int i;
  float f;
  char t[80];
};

void save(const Row& r, const void* a, Saved& s) {
  switch (r.kind) {
    case Kind::integer: s.i = *static_cast<const int*>(a); break;
    case Kind::real: s.f = *static_cast<const float*>(a); break;
    default: std::memcpy(s.t, a, fieldlength(r.kind)); break;
  }
}

void restore(const Row& r, void* a, const Saved& s) {
  switch (r.kind) {
    case Kind::integer: *static_cast<int*>(a) = s.i; break;
    case Kind::real: *static_cast<float*>(a) = s.f; break;
    default: std::memcpy(a, s.t, fieldlength(r.kind)); break;
  }
}

void presetrow(const Row& r, void* a) {
  switch (r.kind) {
    case Kind::integer: preset(r.n, *static_cast<int*>(a)); break;
    case Kind::real: preset(r.n, *static_cast<float*>(a)); break;
    default: preset(r.n, static_cast<const char*>(a), fieldlength(r.kind)); break;
  }
}

void readrow(const Row& r, void* a) {
  switch (r.kind) {
    case Kind::integer: readback(r.n, *static_cast<int*>(a)); break;
    case Kind::real: readback(r.n, *static_cast<float*>(a)); break;
    default: readback(r.n, static_cast<char*>(a), fieldlength(r.kind)); break;
  }
}

// The first refused value of the answer, or "".
const char* refused(const Dialog& d, void* const* args) {
  for (int k = 0; k < d.nrows; ++k) {
    const Row& r = d.rows[k];
    double v = 0;
    if (r.kind == Kind::integer)
      v = *static_cast<const int*>(args[k]);
    else if (r.kind == Kind::real)
      v = *static_cast<const float*>(args[k]);
    else
      continue;
    const char* why = refusal(r, v);
    if (*why) return why;
  }
  return "";
}

}  // namespace

bool exchange(const Dialog& d, void* const* args) {
  Saved before[kmaxrows];
  for (int k = 0; k < d.nrows; ++k) save(d.rows[k], args[k], before[k]);
  for (int ask = 1;; ++ask) {
    for (int k = 0; k < d.nrows; ++k)
      if (d.rows[k].preset) presetrow(d.rows[k], args[k]);
    if (!run(d.proc)) return false;
    for (int k = 0; k < d.nrows; ++k) readrow(d.rows[k], args[k]);
    if (!d.answer || *static_cast<const int*>(args[d.nrows - 1]) != 1) return true;
    const char* why = refused(d, args);
    if (!*why) return true;
    infobox(why);
    for (int k = 0; k < d.nrows; ++k) restore(d.rows[k], args[k], before[k]);
    if (ask == kmaxasks) {
      *static_cast<int*>(args[d.nrows - 1]) = 0;
      return true;
    }
  }
}

}  // namespace gvdlg
