// Formatted input (Fortran 2008, 10.7): fields of fixed width taken from the
// records of a text by the shared format control, with the runtime's
// defaults PAD='YES' and BLANK='NULL'. Read in two passes, the first only
// checking, so a failed read changes no item.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "fortran/format.h"
#include "fortran/format_control.h"

namespace fortran {
namespace {

bool same_word(const char* a, int n, const char* word) {
  int m = static_cast<int>(std::strlen(word));
  if (n != m) return false;
  for (int i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != word[i]) return false;
  return true;
}

// The field's characters without blanks, or with blanks as zeros (BZ).
int squeeze(const char* f, int w, bool blank_zero, char* out) {
  int n = 0;
  for (int i = 0; i < w; ++i) {
    if (f[i] == ' ' || f[i] == '\t') {
      if (blank_zero) out[n++] = '0';
    } else {
      out[n++] = f[i];
    }
  }
  return n;
}

bool read_integer(const char* f, int w, bool blank_zero, int* v) {
  char s[kEditMax];
  int n = squeeze(f, w, blank_zero, s);
  int i = 0;
  bool neg = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  if (i == n) {  // a blank field reads as zero, a lone sign is no integer
    *v = 0;
    return n == 0;
  }
  long long x = 0;
  for (; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    x = x * 10 + (s[i] - '0');
    if (x > 2147483648LL) return false;
  }
  if (neg) x = -x;
  if (x > 2147483647LL) return false;
  *v = static_cast<int>(x);
  return true;
}

// Fw.d (also E, D, G) input: the value of the field, with the decimal point
// implied d digits from the right of the digits when the field has none.
bool read_real(const char* f, int w, int d, int scale, bool blank_zero, float* v) {
  char s[kEditMax];
  int n = squeeze(f, w, blank_zero, s);
  int i = 0;
  bool neg = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  if (i == n) {  // a blank field or a lone sign reads as zero
    *v = 0.0f;
    return true;
  }
  if (same_word(s + i, n - i, "inf") || same_word(s + i, n - i, "infinity")) {
    *v = neg ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
  }
  if (same_word(s + i, n - i, "nan")) {
    *v = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  // Digits of the significand as an integer, then its power of ten.
  char digits[kEditMax + 32];
  int nd = 0, frac = 0;
  bool point = false;
  if (neg) digits[nd++] = '-';
  int ndig = 0;
  for (; i < n; ++i) {
    char c = s[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits[nd++] = c;
      ++ndig;
      if (point) ++frac;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (ndig == 0) return false;
  long exponent = 0;
  bool has_exp = false;
  if (i < n) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    if (c == 'e' || c == 'd' || c == 'q') {
      ++i;
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool eneg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
    if (i == n) return false;
    for (; i < n; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (eneg) exponent = -exponent;
    has_exp = true;
  }
  long power = (has_exp ? exponent : -scale) - (point ? frac : d);
  std::snprintf(digits + nd, sizeof digits - nd, "e%ld", power);
  *v = std::strtof(digits, nullptr);
  return true;
}

// The records of the input: the current one is text[start, end).
struct Reader {
  const char* text;
  int len;
  const Format& f;
  const FortranItem* items;
  bool store;
  int start = 0;
  int end = 0;
  int pos = 0;
  bool newline = false;  // the current record ends with '\n'

  void find_end() {
    const void* nl = std::memchr(text + start, '\n', len - start);
    end = nl ? static_cast<int>(static_cast<const char*>(nl) - text) : len;
    newline = nl != nullptr;
    if (end > start && text[end - 1] == '\r') --end;
  }
  int consumed() const {
    if (!newline) return len;
    const char* nl = static_cast<const char*>(std::memchr(text + start, '\n', len - start));
    return static_cast<int>(nl - text) + 1;
  }
  char at(int col) const { return start + col < end ? text[start + col] : ' '; }

  void field(char* out, int w) {
    for (int i = 0; i < w; ++i) out[i] = at(pos + i);
    pos += w;
  }

  int item(const FormatNode& n, int index, const EditModes& m) {
    const FortranItem& it = items[index];
    char buf[kEditMax];
    switch (it.kind) {
      case ArgKind::Integer: {
        if (n.op != FormatOp::I && n.op != FormatOp::G) return kFormatType;
        if (n.w == 0) return kFormatBad;
        field(buf, n.w);
        int v;
        if (!read_integer(buf, n.w, m.blank_zero, &v)) return kFormatInput;
        if (store) *static_cast<int*>(it.p) = v;
        return 0;
      }
      case ArgKind::Real: {
        if (n.op == FormatOp::I || n.op == FormatOp::A) return kFormatType;
        if (n.w == 0) return kFormatBad;
        field(buf, n.w);
        float v;
        if (!read_real(buf, n.w, n.d, m.scale, m.blank_zero, &v)) return kFormatInput;
        if (store) *static_cast<float*>(it.p) = v;
        return 0;
      }
      case ArgKind::Text: {
        if (n.op != FormatOp::A && n.op != FormatOp::G) return kFormatType;
        int l = std::max(it.len, 0);
        int w = n.w == 0 ? l : n.w;
        // Aw into a longer variable: left-justified, blank-filled; into a
        // shorter one: its rightmost characters.
        int skip = w > l ? w - l : 0;
        char* dest = static_cast<char*>(it.p);
        for (int i = 0; i < l; ++i) {
          char c = i < w - skip ? at(pos + skip + i) : ' ';
          if (store) dest[i] = c;
        }
        pos += w;
        return 0;
      }
    }
    return 0;
  }
  int literal(const FormatNode&) { return kFormatBad; }  // no literals on input
  void skip(int n) { pos += n; }
  void tab(int column) { pos = column - 1; }
  void back(int n) { pos = std::max(0, pos - n); }
  int next_record() {
    if (!newline) return kFormatEnd;
    start = consumed();
    if (start >= len) return kFormatEnd;  // nothing after the last newline
    pos = 0;
    find_end();
    return 0;
  }
};

}  // namespace

int fortran_read(const char* text, int len, const Format& fmt, const FortranItem* items, int nitems) {
  if (!fmt.ok()) return kFormatBad;
  if (text == nullptr || len < 0) len = 0;
  if (nitems < 0) nitems = 0;
  for (int pass = 0; pass < 2; ++pass) {
    Reader r{text ? text : "", len, fmt, items, pass == 1};
    r.find_end();
    int st = walk_format(fmt, nitems, r);
    if (st != 0) return st;
    if (pass == 1) return r.consumed();
  }
  return 0;
}

}  // namespace fortran
