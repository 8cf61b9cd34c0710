// Numeric and character edit descriptors (Fortran 2008, 13.7), with the
// choices of the gfortran runtime where the standard leaves them open: the
// decimal digits are those of the float's exact binary value rounded to
// nearest (ties to even), the sign of a negative zero is shown, and the
// thresholds of G editing are computed in single precision.
#include "fortran/edit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fortran {
namespace {

int stars(char* field, int w) {
  std::memset(field, '*', w);
  return w;
}

// Right-justifies body[0..n) in a field of width w (w = 0: exactly n);
// asterisks when it does not fit.
int place(char* field, int w, const char* body, int n) {
  if (w == 0) {
    std::memcpy(field, body, n);
    return n;
  }
  if (n > w) return stars(field, w);
  std::memset(field, ' ', w - n);
  std::memcpy(field + w - n, body, n);
  return w;
}

// Appends the sign of a real or integer to body, returns the new length.
int put_sign(char* body, int n, bool negative, SignMode sign) {
  if (negative)
    body[n++] = '-';
  else if (sign == SignMode::Plus)
    body[n++] = '+';
  return n;
}

// Infinity and NaN: the longest of "Infinity", "Inf" (with its sign) that
// fits, and "NaN" without a sign.
int edit_special(char* field, int w, float value, SignMode sign) {
  char body[16];
  int n = 0;
  if (std::isnan(value)) {
    std::memcpy(body, "NaN", 3);
    n = 3;
  } else {
    int s = put_sign(body, 0, std::signbit(value), sign);
    const char* word = (w >= s + 8) ? "Infinity" : "Inf";
    int len = static_cast<int>(std::strlen(word));
    std::memcpy(body + s, word, len);
    n = s + len;
  }
  return place(field, w, body, n);
}

// Digits of x >= 0 rounded to d decimals after multiplying by 10^k, as
// "I...I.F...F" with at least one integer digit. Returns the length and sets
// *zero_int when the integer part is the single digit 0.
int fixed_digits(char* out, double x, int d, int k, bool* zero_int) {
  // The rounded value is an integer M times 10^-d; first the digits of M.
  char buf[kEditMax + 64];
  int p = d + k;
  if (p >= 0)
    std::snprintf(buf, sizeof buf, "%.*f", p, x);
  else  // rounding left of the point (scale factor below -d): in double
    std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(x * std::pow(10.0, p)));
  char digits[kEditMax + 64];
  int nd = 0;
  for (const char* c = buf; *c != 0; ++c)
    if (*c != '.') digits[nd++] = *c;
  int nint = nd - d;  // integer digits of M * 10^-d
  int first = 0;      // leading zeros of the integer part are dropped
  while (first < nint - 1 && digits[first] == '0') ++first;
  int o = 0;
  if (nint <= 0) {
    out[o++] = '0';
    out[o++] = '.';
    for (int i = nint; i < 0; ++i) out[o++] = '0';
    std::memcpy(out + o, digits, nd);
    o += nd;
  } else {
    std::memcpy(out, digits + first, nint - first);
    o = nint - first;
    out[o++] = '.';
    std::memcpy(out + o, digits + nint, d);
    o += d;
  }
  *zero_int = out[0] == '0' && out[1] == '.';
  return o;
}

}  // namespace

int edit_i(char* field, int w, int m, int value, SignMode sign) {
  char body[128];
  if (m > 99) return stars(field, w == 0 ? 1 : w);
  long long v = value;
  bool negative = v < 0;
  if (negative) v = -v;
  char digits[16];
  int nd = 0;
  do {
    digits[nd++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (m == 0 && value == 0) nd = 0;  // Iw.0 writes a zero as blanks only
  int n = put_sign(body, 0, negative, sign);
  for (int i = nd; i < m; ++i) body[n++] = '0';
  for (int i = nd - 1; i >= 0; --i) body[n++] = digits[i];
  if (w == 0 && n == 0) body[n++] = ' ';
  return place(field, w, body, n);
}

int edit_f(char* field, int w, int d, int k, float value, SignMode sign) {
  if (!std::isfinite(value)) return edit_special(field, w, value, sign);
  char body[kEditMax + 64];
  int n = put_sign(body, 0, std::signbit(value), sign);
  bool zero_int = false;
  int len = fixed_digits(body + n, std::fabs(static_cast<double>(value)), d, k, &zero_int);
  // The zero before the point is optional: it goes when the field is too
  // narrow for it, and always in minimal width (F0.d); with no decimals it
  // is the only digit and stays.
  if (zero_int && d > 0 && (w == 0 || n + len > w)) {
    std::memmove(body + n, body + n + 1, len - 1);
    --len;
  }
  return place(field, w, body, n + len);
}

int edit_e(char* field, int w, int d, int e, int k, char letter, float value,
           SignMode sign) {
  if (!std::isfinite(value)) return edit_special(field, w, value, sign);
  // Significant digits: d + k for -d < k <= 0, d + 1 for 0 < k < d + 2.
  int sig = k <= 0 ? d + k : d + 1;
  if (sig < 1 || k >= d + 2 || w == 0) return stars(field, w == 0 ? 1 : w);
  double x = std::fabs(static_cast<double>(value));
  char digits[kEditMax + 64];
  int exponent = 0;
  if (x == 0.0) {
    std::memset(digits, '0', sig);
  } else {
    char buf[kEditMax + 64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, x);
    int nd = 0;
    const char* c = buf;
    for (; *c != 'e'; ++c)
      if (*c != '.') digits[nd++] = *c;
    exponent = std::atoi(c + 1) + 1 - k;
  }
  char body[kEditMax + 64];
  int n = put_sign(body, 0, std::signbit(value), sign);
  int zero_at = -1;
  if (k <= 0) {
    zero_at = n;
    body[n++] = '0';
    body[n++] = '.';
    for (int i = 0; i < -k; ++i) body[n++] = '0';
    std::memcpy(body + n, digits, sig);
    n += sig;
  } else {
    std::memcpy(body + n, digits, k);
    n += k;
    body[n++] = '.';
    std::memcpy(body + n, digits + k, sig - k);
    n += sig - k;
  }
  int a = exponent < 0 ? -exponent : exponent;
  int ed;  // exponent digits
  if (e > 0) {
    int limit = 1;
    for (int i = 0; i < e && limit <= 100000; ++i) limit *= 10;
    if (a >= limit) return stars(field, w);
    body[n++] = letter;
    ed = e;
  } else if (a <= 99) {
    body[n++] = letter;
    ed = 2;
  } else if (a <= 999) {
    ed = 3;
  } else {
    return stars(field, w);
  }
  body[n++] = exponent < 0 ? '-' : '+';
  for (int i = ed - 1, p = 1; i >= 0; --i, p *= 10) body[n + i] = static_cast<char>('0' + (a / p) % 10);
  n += ed;
  if (zero_at >= 0 && n > w) {  // the optional zero before the point
    std::memmove(body + zero_at, body + zero_at + 1, n - zero_at - 1);
    --n;
  }
  return place(field, w, body, n);
}

int edit_g(char* field, int w, int d, int e, int k, float value, SignMode sign) {
  if (!std::isfinite(value)) return edit_special(field, w, value, sign);
  if (w == 0) return stars(field, 1);
  float m = std::fabs(value);
  // The switch points 0.1 - 0.5*10^(-d-1) and 10^d - 0.5, and the decade
  // boundaries 10^s - 0.5*10^(s-d), in single precision as gfortran does.
  float exp_d = 1.0f;
  for (int i = 0; i < d; ++i) exp_d *= 10.0f;
  const float r_sc = 1.0f - 0.5f / exp_d;
  const float low = static_cast<float>(0.1 * static_cast<double>(r_sc));
  int decimals;
  if (d == 0 || (m > 0.0f && (m < low || 0.5f >= exp_d - m))) {
    return edit_e(field, w, d, e, k, 'E', value, sign);
  } else if (m == 0.0f) {
    decimals = d - 1;
  } else {
    int s = 0;
    float t = 1.0f;
    while (s < d && !(m < t * r_sc)) {
      t *= 10.0f;
      ++s;
    }
    decimals = d - s;
  }
  int pad = e > 0 ? e + 2 : 4;
  if (pad >= w) pad = w - 1;
  int fw = w - pad;
  edit_f(field, fw, decimals < 0 ? 0 : decimals, 0, value, sign);
  if (field[0] == '*') return stars(field, w);
  std::memset(field + fw, ' ', pad);
  return w;
}

}  // namespace fortran
