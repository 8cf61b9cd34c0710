#include "depth/record.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "fortran/format.h"

namespace depth {

namespace {

const fortran::Format& recordformat() {
  static const fortran::Format f("(3F12.3,3F10.3,3F8.2,F11.6,F6.2,I5,3A8)");
  return f;
}

// Columns of the eleven reals: width and decimals, in order.
struct Column {
  int w, d;
};
constexpr Column kreals[11] = {{12, 3}, {12, 3}, {12, 3}, {10, 3}, {10, 3}, {10, 3},
                               {8, 2},  {8, 2},  {8, 2},  {11, 6}, {6, 2}};
constexpr int kindexwidth = 5;
constexpr int ktagwidth = 8;

// The field's characters without blanks; false when it holds more than fit.
bool squeeze(const char* f, int w, char* out, int cap) {
  int n = 0;
  for (int i = 0; i < w; ++i) {
    if (f[i] == ' ') continue;
    if (n + 1 >= cap) return false;
    out[n++] = f[i];
  }
  out[n] = '\0';
  return true;
}

// Optional sign, then digits with at most one point, then an optional
// exponent (E, D, or a bare sign) with digits.
bool numeric(const char* s, bool& point) {
  int i = 0;
  point = false;
  if (s[i] == '+' || s[i] == '-') ++i;
  int digits = 0;
  for (; s[i] != '\0'; ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (s[i] == '\0') return true;
  if (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd') ++i;
  if (s[i] == '+' || s[i] == '-') ++i;
  int edigits = 0;
  for (; s[i] >= '0' && s[i] <= '9'; ++i) ++edigits;
  return edigits > 0 && s[i] == '\0';
}

bool readreal(const char* f, int w, int d, float& v) {
  char s[40];
  bool point = false;
  if (!squeeze(f, w, s, sizeof s)) return false;
  if (s[0] == '\0') {
    v = 0.0f;
    return true;
  }
  if (!numeric(s, point)) return false;
  for (char* c = s; *c != '\0'; ++c)
    if (*c == 'D' || *c == 'd') *c = 'E';
  // A bare exponent sign (1.5-3) is an exponent too.
  char t[48];
  int n = 0;
  for (int i = 0; s[i] != '\0'; ++i) {
    if (i > 0 && (s[i] == '+' || s[i] == '-') && s[i - 1] != 'E' && s[i - 1] != 'e')
      t[n++] = 'E';
    t[n++] = s[i];
  }
  t[n] = '\0';
  float x = std::strtof(t, nullptr);
  if (!point) {
    // Implied decimals apply to the mantissa only.
    x = static_cast<float>(static_cast<double>(x) * std::pow(10.0, -d));
  }
  v = x;
  return true;
}

bool readint(const char* f, int w, int& v) {
  char s[16];
  if (!squeeze(f, w, s, sizeof s)) return false;
  if (s[0] == '\0') {
    v = 0;
    return true;
  }
  char* end = nullptr;
  long x = std::strtol(s, &end, 10);
  if (end == s || *end != '\0') return false;
  v = static_cast<int>(x);
  return true;
}

constexpr double kpow10[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Fw.d of v written straight into out(1:w), for the values whose rendering
// is unambiguous: finite, not an exact half at the last decimal, not a
// negative value that rounds to zero, fitting with its leading zero. False
// leaves the field to the format module.
bool fastreal(char* out, float v, int w, int d) {
  if (!std::isfinite(v) || d > 6) return false;
  const double q = static_cast<double>(v) * kpow10[d];  // exact: 24 + 20 bits
  const double k = std::nearbyint(q);
  if (std::fabs(q - k) == 0.5 || (k == 0.0 && std::signbit(v)) || std::fabs(k) >= 1e15)
    return false;
  const bool neg = k < 0.0;
  unsigned long long u = static_cast<unsigned long long>(std::fabs(k));
  char digits[24];
  int nd = 0;
  do {
    digits[nd++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  while (nd < d + 1) digits[nd++] = '0';
  const int len = nd + 1 + (neg ? 1 : 0);
  if (len > w) return false;
  int c = 0;
  while (c < w - len) out[c++] = ' ';
  if (neg) out[c++] = '-';
  for (int i = nd - 1; i >= d; --i) out[c++] = digits[i];
  out[c++] = '.';
  for (int i = d - 1; i >= 0; --i) out[c++] = digits[i];
  return true;
}

bool fastint(char* out, int v, int w) {
  long long a = v < 0 ? -static_cast<long long>(v) : v;
  int c = w;
  do {
    if (c == 0) return false;
    out[--c] = static_cast<char>('0' + a % 10);
    a /= 10;
  } while (a != 0);
  if (v < 0) {
    if (c == 0) return false;
    out[--c] = '-';
  }
  while (c > 0) out[--c] = ' ';
  return true;
}

// The whole record without the format module, when every field allows it
// (tags of exactly 8 characters).
bool fastrecord(char (&out)[solreclen + 1], const Solution& s) {
  const float v[11] = {s.X,        s.Y,        s.dist,   s.elev,   s.depth, s.function,
                       s.OMstrike, s.OMdip,    s.GMSdip, s.physprop, s.si};
  int col = 0;
  for (int k = 0; k < 11; ++k) {
    if (!fastreal(out + col, v[k], kreals[k].w, kreals[k].d)) return false;
    col += kreals[k].w;
  }
  if (!fastint(out + col, s.index, kindexwidth)) return false;
  col += kindexwidth;
  for (const char* t : {s.method, s.source, s.target}) {
    if (t == nullptr || std::strlen(t) != static_cast<size_t>(ktagwidth)) return false;
    std::memcpy(out + col, t, ktagwidth);
    col += ktagwidth;
  }
  out[col] = '\0';
  return col == solreclen;
}

}  // namespace

int solformat(char (&out)[solreclen + 1], const Solution& s) {
  if (fastrecord(out, s)) return solreclen;
  const fortran::FortranArg items[] = {
      s.X,        s.Y,      s.dist,   s.elev,   s.depth,
      s.function, s.OMstrike, s.OMdip, s.GMSdip, s.physprop,
      s.si,       s.index,  fortran::ftext(s.method), fortran::ftext(s.source),
      fortran::ftext(s.target)};
  int n = fortran::fortran_write(out, sizeof out, recordformat(), items, 15);
  if (n >= 0 && n != solreclen) return fortran::kFormatCapacity;
  return n;
}

bool solparse(const char* line, int len, SolutionRecord& r) {
  char rec[solreclen];
  if (len < 0) len = 0;
  int take = len < solreclen ? len : solreclen;
  std::memcpy(rec, line, take);
  std::memset(rec + take, ' ', solreclen - take);
  float v[11];
  int col = 0;
  for (int k = 0; k < 11; ++k) {
    if (!readreal(rec + col, kreals[k].w, kreals[k].d, v[k])) return false;
    col += kreals[k].w;
  }
  Solution& s = r.s;
  s.X = v[0];
  s.Y = v[1];
  s.dist = v[2];
  s.elev = v[3];
  s.depth = v[4];
  s.function = v[5];
  s.OMstrike = v[6];
  s.OMdip = v[7];
  s.GMSdip = v[8];
  s.physprop = v[9];
  s.si = v[10];
  if (!readint(rec + col, kindexwidth, s.index)) return false;
  col += kindexwidth;
  for (int t = 0; t < 3; ++t) {
    std::memcpy(r.tags[t], rec + col, ktagwidth);
    r.tags[t][ktagwidth] = '\0';
    col += ktagwidth;
  }
  return true;
}

bool solround(float v, int w, int d, float& out) {
  if (!std::isfinite(v) || d < 0 || d > 3 || w < d + 2 || w > 30) return false;
  static const double kscale[4] = {1.0, 10.0, 100.0, 1000.0};
  // v times 10^d is exact in double (24 + 10 bits), so the rounding to d
  // decimals is unambiguous away from exact halves.
  const double q = static_cast<double>(v) * kscale[d];
  const double k = std::nearbyint(q);
  const double digits = std::fabs(k);
  // Integer digits that fit beside the point, the decimals and a sign.
  const int room = w - d - 1 - (v < 0.0f ? 1 : 0);
  const bool clear = std::fabs(q - k) != 0.5 && !(k == 0.0 && v < 0.0f) &&
                     room >= 1 && room + d <= 15 && digits < kpow10[room + d] * 0.999;
  if (clear) {
    // The decimal k / 10^d read as a float: the double quotient is within
    // half a double unit of it, which never crosses a float rounding
    // boundary unless the decimal lies on one, where it is exact.
    out = static_cast<float>(k / kscale[d]);
    return true;
  }
  char fmt[32], text[40];
  std::snprintf(fmt, sizeof fmt, "(F%d.%d)", w, d);
  fortran::FortranArg a(v);
  int n = fortran::fortran_format(text, sizeof text, fmt, &a, 1);
  if (n != w) return false;
  float r = 0.0f;
  if (!readreal(text, w, d, r)) return false;
  out = r;
  return true;
}

}  // namespace depth
