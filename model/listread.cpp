// List-directed input over the lines of a model file.
#include "model/listread.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool blank(char c) { return c == ' ' || c == '\r' || c == '\v' || c == '\f'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool ends(char c) { return c == '\0' || blank(c) || c == ',' || c == '/'; }

// Receives the values of one read, element by element.
struct Sink {
  float* real;
  int* integer;
  int n;
  // Stores one value written as s[0 .. len) into element k.
  bool store(int k, const char* s, int len) const {
    return real != nullptr ? lrealvalue(s, len, real[k]) : lintvalue(s, len, integer[k]);
  }
};

int lread(mfreader& r, const Sink& out) {
  int st = mfnext(r);
  if (st != kmfok) return st == kmfeof ? klreof : klrbad;
  if (out.n <= 0) return klrok;
  int k = 0;           // items done
  int p = 0;           // position in the line
  bool fresh = true;   // a comma here stands for a null value
  while (k < out.n) {
    while (p < r.len && blank(r.line[p])) ++p;
    if (p >= r.len) {  // the end of a line separates like a blank
      st = mfnext(r);
      if (st != kmfok) return st == kmfeof ? klreof : klrbad;
      p = 0;
      continue;
    }
    const char* s = r.line + p;
    if (*s == ',') {
      if (fresh) ++k;  // null value
      fresh = true;
      ++p;
      continue;
    }
    if (*s == '/') return klrok;
    int len = 0;
    while (!ends(s[len])) ++len;
    if (len == 0) return klrbad;  // a NUL inside the line
    p += len;
    fresh = false;
    // r*value or r*: a repeat count before the star.
    int star = 0;
    while (star < len && s[star] != '*') ++star;
    int repeat = 1;
    if (star < len) {
      if (star == 0 || !lintvalue(s, star, repeat) || repeat < 1 || s[0] == '+' ||
          s[0] == '-')
        return klrbad;
      s += star + 1;
      len -= star + 1;
    }
    for (int i = 0; i < repeat && k < out.n; ++i, ++k)
      if (len > 0 && !out.store(k, s, len)) return klrbad;
  }
  return klrok;
}

}  // namespace

int lreadreal(mfreader& r, float* v, int n) { return lread(r, Sink{v, nullptr, n}); }

int lreadint(mfreader& r, int* v, int n) { return lread(r, Sink{nullptr, v, n}); }

bool lrealvalue(const char* s, int len, float& v) {
  // Checked here, then converted (correctly rounded) by strtof from a copy in
  // C form; a line is at most kmfline characters, so any value fits the copy.
  char c[kmfline + 8];
  if (len <= 0 || len > kmfline) return false;
  int i = 0, o = 0, nd = 0;
  if (s[i] == '+' || s[i] == '-') c[o++] = s[i++];
  for (; i < len && digit(s[i]); ++nd) c[o++] = s[i++];
  if (i < len && s[i] == '.')
    for (c[o++] = s[i++]; i < len && digit(s[i]); ++nd) c[o++] = s[i++];
  if (nd == 0) return false;
  if (i < len) {
    const char e = s[i];
    const bool letter = e == 'e' || e == 'E' || e == 'd' || e == 'D' || e == 'q' || e == 'Q';
    if (letter) ++i;
    const bool sign = i < len && (s[i] == '+' || s[i] == '-');
    if (!letter && !sign) return false;
    c[o++] = 'e';
    if (sign) c[o++] = s[i++];
    const int d0 = i;
    while (i < len && digit(s[i])) c[o++] = s[i++];
    if (i == d0 || i != len) return false;
  }
  c[o] = '\0';
  char* end = nullptr;
  const float x = std::strtof(c, &end);
  if (end != c + o || !std::isfinite(x)) return false;
  v = x;
  return true;
}

bool lintvalue(const char* s, int len, int& v) {
  int i = 0;
  bool neg = false;
  if (len > 0 && (s[0] == '+' || s[0] == '-')) neg = s[i++] == '-';
  if (i >= len) return false;
  long long x = 0;
  for (; i < len; ++i) {
    if (!digit(s[i])) return false;
    x = x * 10 + (s[i] - '0');
    if (x > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (neg) x = -x;
  if (x < INT_MIN || x > INT_MAX) return false;
  v = static_cast<int>(x);
  return true;
}
