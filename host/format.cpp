// The printf-style formatting engine behind every command the core sends to
// Tcl. Ordinary printf semantics with fixed limits (width 990, precision 960),
// a few extra conversions (%b binary, %r ordinal, %z text freed after use,
// %' literal character, %= centring) and %q, which escapes a text so that it
// stands literally inside a double-quoted Tcl word.
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstring>
#include <tcl.h>

#include "host/et.h"
#include "host/mout.h"

namespace {

// These caps keep each conversion inside the work buffer. A zero-padded integer of width 990 with
// a two-character prefix or suffix takes 992 bytes, so raising a cap means raising kWorkSize too.
constexpr int kWidthCap = 990;
constexpr int kPrecisionCap = 960;
constexpr int kWorkSize = 1000;      // one conversion's text
// At the limit the fixed form needs a sign, exponent + 1 whole digits, the point and the decimals,
// 969 + 3 = 972 bytes, which still fits kWorkSize.
constexpr int kMaxFixedSpan = 969;   // exponent + precision beyond this: exponent form
constexpr int kMaxNormaliseSteps = 100;

// The switch in vxprintf has no default, so a new kind needs its own case there. That case must
// also fetch its argument, or the later arguments are read from the wrong place.
enum Kind {
  kInteger, kOrdinal, kPointer, kFixed, kExponent, kGeneral,
  kText, kTextFree, kEscaped, kChar, kCharLiteral, kCount, kPercent
};

// Rows that reach integer_text need a non-zero radix and a charset of that many digits, because it
// divides by the radix and indexes the charset with the remainder.
struct FmtInfo {
  char conversion;
  int radix;            // 0 for the non-integer kinds
  const char* charset;  // digits; for e/E/g/G the exponent letter
  bool isSigned;
  const char* prefix;   // alternate-form prefix, stored reversed
  Kind kind;
};

constexpr char kDecimal[] = "0123456789";

// The order of rows is free, since lookups go through conversionIndex. Prefixes are reversed
// because integer_text writes from right to left: "x0" comes out as "0x".
constexpr FmtInfo fmtinfo[] = {
  {'d', 10, kDecimal, true, nullptr, kInteger},
  {'s', 0, nullptr, false, nullptr, kText},
  {'q', 0, nullptr, false, nullptr, kEscaped},
  {'z', 0, nullptr, false, nullptr, kTextFree},
  {'c', 0, nullptr, false, nullptr, kChar},
  {'o', 8, "01234567", false, "0", kInteger},
  {'u', 10, kDecimal, false, nullptr, kInteger},
  {'x', 16, "0123456789abcdef", false, "x0", kInteger},
  {'X', 16, "0123456789ABCDEF", false, "X0", kInteger},
  {'r', 10, kDecimal, false, nullptr, kOrdinal},
  {'f', 0, nullptr, true, nullptr, kFixed},
  {'e', 0, "e", true, nullptr, kExponent},
  {'E', 0, "E", true, nullptr, kExponent},
  {'g', 0, "e", true, nullptr, kGeneral},
  {'G', 0, "E", true, nullptr, kGeneral},
  {'i', 10, kDecimal, true, nullptr, kInteger},
  {'n', 0, nullptr, false, nullptr, kCount},
  {'%', 0, nullptr, false, nullptr, kPercent},
  {'b', 2, "01", false, "b0", kInteger},
  {'p', 10, kDecimal, false, nullptr, kPointer},
  {'\'', 0, nullptr, false, nullptr, kCharLiteral},
};

// Conversion character to its row (index + 1; 0 for none).
struct ConversionIndex {
  // Zero marks a character without a conversion, which is why rows are stored one higher than
  // their index in fmtinfo.
  unsigned char row[256];
  constexpr ConversionIndex() : row() {
    for (unsigned i = 0; i < sizeof fmtinfo / sizeof fmtinfo[0]; i++) {
      row[static_cast<unsigned char>(fmtinfo[i].conversion)] = static_cast<unsigned char>(i + 1);
    }
  }
};
constexpr ConversionIndex conversionIndex;

const FmtInfo* find_conversion(char c) {
  // The cast matters where char is signed: a byte above 127 would otherwise become a negative
  // index.
  unsigned char r = conversionIndex.row[static_cast<unsigned char>(c)];
  return r ? &fmtinfo[r - 1] : nullptr;
}

// How %q writes each byte: 0 copy, 1 backslash and three octal digits,
// otherwise a backslash followed by the entry itself.
struct EscapeTable {
  char entry[256];
  constexpr EscapeTable() : entry() {
    // Control bytes are first all set to octal, then the ones with a letter escape are overridden
    // below, so this order must stay.
    for (int c = 0; c < 32; c++) entry[c] = 1;
    for (int c = 127; c < 256; c++) entry[c] = 1;
    entry['\b'] = 'b';
    entry['\t'] = 't';
    entry['\n'] = 'n';
    entry['\f'] = 'f';
    entry['\r'] = 'r';
    entry['"'] = '"';
    entry['$'] = '$';
    entry['['] = '[';
    entry['\\'] = '\\';
    entry[']'] = ']';
    // Braces go out in octal ("{" as \173), so the escaped text contains no brace character that
    // could count in Tcl's brace matching.
    entry['{'] = 1;
    entry['}'] = 1;
  }
};
constexpr EscapeTable NeedEsc;

// Must agree with escape_byte for every byte: escaped() measures the text with this function and
// writes it with the other.
int escaped_size(unsigned char c) {
  char e = NeedEsc.entry[c];
  return e == 0 ? 1 : e == 1 ? 4 : 2;
}

// Writes the escape of c at p and returns its length.
int escape_byte(unsigned char c, char* p) {
  char e = NeedEsc.entry[c];
  if (e == 0) {
    p[0] = static_cast<char>(c);
    return 1;
  }
  p[0] = '\\';
  if (e != 1) {
    p[1] = e;
    return 2;
  }
  // Three digits are written even for small values, so a digit that follows in the text is not
  // taken into the escape: byte 1 before "7" gives \0017.
  p[1] = static_cast<char>('0' + ((c >> 6) & 3));
  p[2] = static_cast<char>('0' + ((c >> 3) & 7));
  p[3] = static_cast<char>('0' + (c & 7));
  return 4;
}

const char spaces[] =
    "                                                            "
    "                                                            ";
constexpr int kSpaces = static_cast<int>(sizeof(spaces) - 1);  // 120

// Output side of one vxprintf call.
struct Sink {
  void (*consumer)(void*, const char*, int);
  void* arg;
  // Characters delivered so far, padding included. It is wider than int and is clamped to INT_MAX
  // only where it is reported.
  long long count;

  void put(const char* z, size_t n) {
    while (n > 0) {
      // The consumer takes an int count, so a longer run is handed over in pieces of at most 2^30
      // bytes.
      int piece = n > (1u << 30) ? (1 << 30) : static_cast<int>(n);
      consumer(arg, z, piece);
      count += piece;
      z += piece;
      n -= piece;
    }
  }
  void blanks(int n) {
    for (; n > 0; n -= kSpaces) put(spaces, n < kSpaces ? n : kSpaces);
  }
};

// Next significant digit of a value normalised to 1 <= v < 10; doubles
// carry about 16 significant digits, later ones are written as 0.
char et_getdigit(double* val, int* cnt) {
  // cnt counts the digits taken for one number across whole part and decimals, so the caller
  // passes the same counter throughout.
  if ((*cnt)++ >= 16) return '0';
  int digit = static_cast<int>(*val);
  // Repeated scaling leaves small errors that can push the value just outside 0 to 10; the clamp
  // keeps the result a decimal digit.
  if (digit < 0) digit = 0;
  if (digit > 9) digit = 9;
  *val = (*val - digit) * 10.0;
  return static_cast<char>('0' + digit);
}

struct Directive {
  bool left = false, plus = false, blank = false, alt = false, zero = false, centre = false;
  int width = 0;
  // Kept apart from 0, which is a real request: "%.0f" writes no decimals and "%.0s" writes
  // nothing, while -1 selects the default of each conversion.
  int precision = -1;  // none
  bool isLong = false;
};

// Integer conversions, built backwards from the end of the work buffer.
// Returns the start of the text; *length receives its size.
char* integer_text(char* end, unsigned long long magnitude, bool negative,
                   const FmtInfo& info, const Directive& d, int* length) {
  char* p = end;
  char sign = 0;
  if (negative) sign = '-';
  else if (info.isSigned && d.plus) sign = '+';
  else if (info.isSigned && d.blank) sign = ' ';

  int precision = d.precision;
  // Zero padding is done by raising the precision, with one place kept for the sign: "%05d" of -42
  // gets precision 4, giving "0042" and then "-0042".
  if (d.zero && !d.left && precision < d.width - (sign != 0)) {
    precision = d.width - (sign != 0);
  }
  if (info.kind == kOrdinal) {
    int last = static_cast<int>(magnitude % 10);
    int lastTwo = static_cast<int>(magnitude % 100);
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" whatever their last digit: 112 gives "112th", but 22 gives "22nd".
    // The suffix goes in before the digits, last letter first, because the text grows leftwards.
    if (!(lastTwo >= 11 && lastTwo <= 13)) {
      if (last == 1) suffix = "st";
      else if (last == 2) suffix = "nd";
      else if (last == 3) suffix = "rd";
    }
    *--p = suffix[1];
    *--p = suffix[0];
  }
  // Marks the right edge of the digits, so an ordinal suffix does not count towards the precision.
  // The loop below runs at least once, so zero is written as "0" even with precision 0.
  char* digitsEnd = p;
  do {
    *--p = info.charset[magnitude % info.radix];
    magnitude /= info.radix;
  } while (magnitude > 0);
  while (digitsEnd - p < precision) *--p = '0';
  if (sign) *--p = sign;
  if (d.alt && info.prefix) {
    // Skip the prefix when the text already starts with it (octal 0).
    if (*p != info.prefix[0]) {
      for (const char* q = info.prefix; *q; q++) *--p = *q;
    }
  }
  *length = static_cast<int>(end - p);
  return p;
}

// Real conversions into buf; returns the length.
int real_text(char* buf, double value, const FmtInfo& info, const Directive& d) {
  Kind kind = info.kind;
  int precision = d.precision < 0 ? 6 : d.precision;
  char sign = 0;
  if (value < 0) {
    value = -value;
    sign = '-';
  } else if (d.plus) {
    sign = '+';
  } else if (d.blank) {
    sign = ' ';
  }
  // For %g the precision counts significant digits. One stands before the point in normalised
  // form, so from here on it means the digits after the first.
  if (kind == kGeneral && precision > 0) precision--;
  double rounder = 0.5;
  for (int i = precision; i > 0; i--) rounder *= 0.1;
  // Fixed form rounds at a decimal place, so it adds the half unit before scaling: 9.996 with
  // "%.2f" becomes 10.001, gets exponent 1 and prints "10.00".
  if (kind == kFixed) value += rounder;

  int exp = 0;
  bool bad = std::isnan(value);
  // Scales the value into 1 <= value < 10 and collects the power of ten in exp, in steps of 10^8
  // first to keep them few. Zero is left out because no multiplication would bring it up to 1.
  if (!bad && value > 0.0) {
    int steps = 0;
    while (value >= 1e8 && steps <= kMaxNormaliseSteps) { value *= 1e-8; exp += 8; steps++; }
    while (value >= 10.0 && steps <= kMaxNormaliseSteps) { value *= 0.1; exp++; steps++; }
    while (value < 1e-8 && steps <= kMaxNormaliseSteps) { value *= 1e8; exp -= 8; steps++; }
    while (value < 1.0 && steps <= kMaxNormaliseSteps) { value *= 10.0; exp--; steps++; }
    // The largest finite doubles need only about 42 steps. Infinity never shrinks, so it runs out
    // of steps and is written as "NaN", like a true NaN.
    bad = steps > kMaxNormaliseSteps;
  }
  if (bad) {
    std::memcpy(buf, "NaN", 3);
    return 3;
  }
  // The other forms round at a significant digit, which is known only after scaling. The carry
  // needs one more shift: 9.996 with "%.2e" becomes 10.001, then 1.0001 with exponent 1, printed
  // "1.00e+01".
  if (kind != kFixed) {
    value += rounder;
    if (value >= 10.0) {
      value *= 0.1;
      exp++;
    }
  }
  bool trimZeros = false;
  if (kind == kGeneral) {
    trimZeros = !d.alt;
    // With the default precision, 5 by now, 1234.5678 has exponent 3 and takes the fixed form with
    // 5 - 3 = 2 decimals: "1234.57". 1234567 has exponent 6 and takes the exponent form.
    if (exp < -4 || exp > precision) {
      kind = kExponent;
    } else {
      precision -= exp;
      kind = kFixed;
    }
  }
  // Keeps huge fixed results inside the buffer: 1e300 with "%.700f" would span 1000, so it
  // switches to exponent form.
  if (kind == kFixed && exp + precision > kMaxFixedSpan) kind = kExponent;

  char* p = buf;
  if (sign) *p++ = sign;
  int nsd = 0;
  // Must follow the %g adjustment above, which can bring the precision down to 0.
  bool point = precision > 0 || d.alt;
  if (kind == kFixed) {
    int e2 = exp;
    if (e2 < 0) *p++ = '0';
    else for (; e2 >= 0; e2--) *p++ = et_getdigit(&value, &nsd);
    if (point) *p++ = '.';
    // Writes the zeros between the point and the first significant digit, each using up one
    // decimal: 0.05 with "%.3f" has exponent -2, so one zero is written, then "50", giving
    // "0.050".
    for (e2++; e2 < 0 && precision > 0; precision--, e2++) *p++ = '0';
    while (precision-- > 0) *p++ = et_getdigit(&value, &nsd);
    // Trimming needs the point as its stop. Without that test, 100 with "%.3g", which has no
    // decimals, would shrink to "1".
    if (trimZeros && point) {
      while (p[-1] == '0') --p;
      if (p[-1] == '.') --p;
    }
  } else {
    *p++ = et_getdigit(&value, &nsd);
    if (point) *p++ = '.';
    while (precision-- > 0) *p++ = et_getdigit(&value, &nsd);
    if (trimZeros && point) {
      while (p[-1] == '0') --p;
      if (p[-1] == '.') --p;
    }
    *p++ = info.charset ? info.charset[0] : 'e';  // %f falls back to e
    if (exp < 0) {
      *p++ = '-';
      exp = -exp;
    } else {
      *p++ = '+';
    }
    // The exponent has at least two digits and a third only when needed: e+05, e+300.
    if (exp >= 100) {
      *p++ = static_cast<char>('0' + exp / 100);
      exp %= 100;
    }
    *p++ = static_cast<char>('0' + exp / 10);
    *p++ = static_cast<char>('0' + exp % 10);
  }
  int length = static_cast<int>(p - buf);
  // Zeros go between sign and digits: -3.14159 with "%08.2f" is "-3.14", and its digits move right
  // by 3 to give "-0003.14". The width cap keeps this within the buffer.
  if (d.zero && !d.left && length < d.width) {
    int pad = d.width - length;
    int at = sign != 0;
    std::memmove(buf + at + pad, buf + at, length - at);
    std::memset(buf + at, '0', pad);
    length = d.width;
  }
  return length;
}

// Blanks before and after a text of the given length to fill the width:
// right-justified by default, left with "-", split with "=" (the odd blank
// goes after).
void fill(const Directive& d, size_t length, int* before, int* after) {
  *before = *after = 0;
  // A text as long as the width or longer gets no blanks and is not cut; only the precision
  // shortens a text.
  if (length >= static_cast<size_t>(d.width)) return;
  int missing = d.width - static_cast<int>(length);
  if (d.centre) {
    *before = missing / 2;
    *after = missing - *before;
  } else if (d.left) {
    *after = missing;
  } else {
    *before = missing;
  }
}

// Writes text of the given length between the blanks that fill the width.
void padded(Sink& out, const Directive& d, const char* text, size_t length) {
  int before, after;
  fill(d, length, &before, &after);
  out.blanks(before);
  out.put(text, length);
  out.blanks(after);
}

// %q: the escaped text, cut to the precision without splitting an escape
// (a dangling backslash would swallow the closing quote of the word).
void escaped(Sink& out, const Directive& d, const char* text, char* work) {
  if (!text) text = "(NULL)";
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  size_t length = 0;
  size_t limit = d.precision < 0 ? SIZE_MAX : static_cast<size_t>(d.precision);
  size_t nIn = 0;
  // The escaped length is measured first because the leading blanks depend on it. Width and
  // precision both count escaped characters: "a$b" with "%.3q" gives a\$, and with "%.2q" only a,
  // since \$ would not fit whole.
  for (; s[nIn]; nIn++) {
    size_t next = length + escaped_size(s[nIn]);
    if (next > limit) break;
    length = next;
  }
  int before, after;
  fill(d, length, &before, &after);
  out.blanks(before);
  // Escape through the work buffer, one buffer-full at a time.
  int used = 0;
  for (size_t i = 0; i < nIn; i++) {
    // Flushes while at least 4 bytes are still free, the size of the longest escape, so
    // escape_byte cannot write past the buffer.
    if (used > kWorkSize - 4) {
      out.put(work, used);
      used = 0;
    }
    used += escape_byte(s[i], work + used);
  }
  out.put(work, used);
  out.blanks(after);
}

int clamp_width(long long w) { return w > kWidthCap ? kWidthCap : static_cast<int>(w); }

}  // namespace

// Literal runs go straight to the consumer. A directive is read as flags, width, precision, "l"
// and conversion, so arguments are taken in the order "*" width, "*" precision, value. Each
// conversion builds its text in work, which the next one overwrites, so the consumer must use or
// copy the characters during the call.
int vxprintf(void (*consumer)(void*, const char*, int), void* arg,
             const char* zFormat, va_list ap) {
  Sink out{consumer, arg, 0};
  bool formatError = false;
  char work[kWorkSize];
  const char* fmt = zFormat;

  while (*fmt) {
    if (*fmt != '%') {
      const char* start = fmt;
      while (*fmt && *fmt != '%') fmt++;
      out.put(start, fmt - start);
      continue;
    }
    fmt++;
    Directive d;
    for (;; fmt++) {
      char c = *fmt;
      if (c == '-') d.left = true;
      else if (c == '+') d.plus = true;
      else if (c == ' ') d.blank = true;
      else if (c == '#') d.alt = true;
      else if (c == '0') d.zero = true;
      else if (c == '=') d.centre = true;
      else break;
    }
    if (*fmt == '*') {
      // Held as long long so that negating the smallest int does not overflow. A width of -8 means
      // left-justified in 8.
      long long w = va_arg(ap, int);
      if (w < 0) {
        d.left = true;
        w = -w;
      }
      d.width = clamp_width(w);
      fmt++;
    } else {
      long long w = 0;
      for (; *fmt >= '0' && *fmt <= '9'; fmt++) {
        // Once past the cap, further digits are skipped without being added, so a very long number
        // cannot overflow and still ends up as the cap.
        if (w <= kWidthCap) w = w * 10 + (*fmt - '0');
      }
      d.width = clamp_width(w);
    }
    if (*fmt == '.') {
      fmt++;
      long long p = 0;
      if (*fmt == '*') {
        p = va_arg(ap, int);
        if (p < 0) p = -p;
        fmt++;
      } else {
        for (; *fmt >= '0' && *fmt <= '9'; fmt++) {
          if (p <= kPrecisionCap) p = p * 10 + (*fmt - '0');
        }
      }
      // A "." without digits arrives here as precision 0, not as "none".
      d.precision = p > kPrecisionCap ? kPrecisionCap : static_cast<int>(p);
    }
    // Centring wins over "-". This has to come after the width, because a negative "*" width sets
    // left as well.
    if (d.centre) d.left = false;
    if (*fmt == 'l') {
      d.isLong = true;
      fmt++;
    }
    char c = *fmt;
    if (c == 0) {
      // The format ended inside a directive: a lone "%" is written for it.
      out.put("%", 1);
      formatError = true;
      break;
    }
    fmt++;
    const FmtInfo* info = find_conversion(c);
    // An unknown conversion is written as "%" and its character, without its flags and width, and
    // takes no value argument: "%y" gives "%y".
    if (!info) {
      char unknown[2] = {'%', c};
      out.put(unknown, 2);
      continue;
    }
    switch (info->kind) {
      case kInteger:
      case kOrdinal:
      case kPointer: {
        unsigned long long magnitude;
        bool negative = false;
        if (info->kind == kPointer) {
          magnitude = reinterpret_cast<uintptr_t>(va_arg(ap, void*));
        } else if (info->isSigned) {
          long long v = d.isLong ? va_arg(ap, long) : va_arg(ap, int);
          negative = v < 0;
          // Negating in unsigned arithmetic also gives the right magnitude for the smallest long,
          // which has no positive counterpart.
          magnitude = negative ? 0ULL - static_cast<unsigned long long>(v)
                               : static_cast<unsigned long long>(v);
        } else {
          magnitude = d.isLong ? va_arg(ap, unsigned long) : va_arg(ap, unsigned int);
        }
        int length;
        char* text = integer_text(work + kWorkSize, magnitude, negative, *info, d, &length);
        padded(out, d, text, length);
        break;
      }
      case kFixed:
      case kExponent:
      case kGeneral: {
        double v = va_arg(ap, double);
        int length = real_text(work, v, *info, d);
        padded(out, d, work, length);
        break;
      }
      case kText:
      case kTextFree: {
        char* s = va_arg(ap, char*);
        const char* text = s ? s : "(null)";
        // With a precision, at most that many bytes are read, so the text then needs no
        // terminating NUL. The precision counts bytes, not characters.
        size_t length = d.precision < 0 ? std::strlen(text)
                                        : strnlen(text, static_cast<size_t>(d.precision));
        padded(out, d, text, length);
        // Freed only after the text has gone out. A %z argument must therefore come from the Tcl
        // allocator, as mprintf results do, and the caller must not use it afterwards.
        if (info->kind == kTextFree && s) Tcl_Free(s);
        break;
      }
      case kEscaped:
        escaped(out, d, va_arg(ap, const char*), work);
        break;
      case kChar:
      case kCharLiteral: {
        char ch;
        if (info->kind == kChar) {
          ch = static_cast<char>(va_arg(ap, int));
        } else {
          // The character comes from the format itself, not from the arguments: "%.20'-" writes
          // twenty dashes.
          ch = *fmt;
          if (ch == 0) {  // "%'" closing the format: nothing to repeat
            out.put("%", 1);
            formatError = true;
            goto done;
          }
          fmt++;
        }
        // The precision is a repeat count here: "%.3c" with x writes "xxx", and precision 0 writes
        // only the padding. Its cap of 960 keeps the fill inside work.
        int n = d.precision < 0 ? 1 : d.precision;
        std::memset(work, ch, n);
        padded(out, d, work, n);
        break;
      }
      case kCount: {
        int* where = va_arg(ap, int*);
        if (where) *where = out.count > INT_MAX ? INT_MAX : static_cast<int>(out.count);
        break;
      }
      case kPercent:
        padded(out, d, "%", 1);
        break;
    }
  }
done:
  // Text delivered before the error stays with the consumer; only the return value tells of it.
  if (formatError) return -1;
  return out.count > INT_MAX ? INT_MAX : static_cast<int>(out.count);
}

char* vmprintf(const char* zFormat, va_list ap) {
  Mout m;
  mout_init(&m);
  // The return value is ignored, so a format that ends in a lone "%" still yields a text, with
  // that "%" at its end.
  vxprintf(mout_append, &m, zFormat, ap);
  return mout_take(&m);
}

char* mprintf(const char* zFormat, ...) {
  va_list ap;
  va_start(ap, zFormat);
  char* z = vmprintf(zFormat, ap);
  va_end(ap);
  return z;
}
