// Reading the samples of a profile file character by character, so that a
// line of any length (or a file of binary junk with no line ends at all)
// needs no buffer and no line is ever cut.
#include "session/samples.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Longest number text taken; a longer word is no number.
constexpr int kmaxword = 64;

enum LineResult { kLineEnd, kLineBad, kLineRead };

bool blankchar(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool digitchar(char c) { return c >= '0' && c <= '9'; }

// Skips the rest of the current line.
void skipline(std::FILE* f) {
  int c;
  do c = getc_unlocked(f);
  while (c != '\n' && c != EOF);
}

// Reads up to `need` values from the next line into v (count in got).
// kLineEnd: the file ended before the line had a character. kLineBad: a
// needed value is not a number (the rest of the line is skipped).
LineResult readline(std::FILE* f, int need, float* v, int& got) {
  got = 0;
  int c = getc_unlocked(f);
  if (c == EOF) return kLineEnd;
  bool comma = false;   // a comma since the last value, or at the line start
  bool start = true;    // no value on this line yet
  char word[kmaxword];
  for (;;) {
    while (blankchar(c) || c == ',') {
      if (c == ',') {
        // A comma before the first value or a second one in a row stands for
        // a value that is not there.
        if (comma || start) {
          skipline(f);
          return kLineBad;
        }
        comma = true;
      }
      c = getc_unlocked(f);
    }
    if (c == '\n' || c == EOF) return kLineRead;
    int len = 0;
    bool toolong = false;
    while (c != '\n' && c != EOF && c != ',' && !blankchar(c)) {
      if (len < kmaxword)
        word[len++] = static_cast<char>(c);
      else
        toolong = true;
      c = getc_unlocked(f);
    }
    float x = 0.0f;
    if (toolong || !parsevalue(word, len, x)) {
      if (c != '\n' && c != EOF) skipline(f);
      return kLineBad;
    }
    v[got++] = x;
    comma = false;
    start = false;
    if (got == need) {
      if (c != '\n' && c != EOF) skipline(f);
      return kLineRead;
    }
  }
}

}  // namespace

bool parsevalue(const char* s, int len, float& v) {
  int i = 0;
  bool neg = false;
  if (i < len && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  char text[kmaxword + 1];
  int n = 0;
  int digits = 0;
  while (i < len && digitchar(s[i])) text[n++] = s[i++], ++digits;
  if (i < len && s[i] == '.') {
    text[n++] = s[i++];
    while (i < len && digitchar(s[i])) text[n++] = s[i++], ++digits;
  }
  if (digits == 0) return false;
  bool tiny = false;
  if (i < len) {
    char e = s[i];
    if (e != 'e' && e != 'E' && e != 'd' && e != 'D' && e != 'q' && e != 'Q') return false;
    text[n++] = 'e';
    ++i;
    if (i < len && (s[i] == '+' || s[i] == '-')) {
      tiny = s[i] == '-';
      text[n++] = s[i++];
    }
    int edigits = 0;
    while (i < len && digitchar(s[i])) text[n++] = s[i++], ++edigits;
    if (edigits == 0 || i != len) return false;
  }
  double d = 0.0;
  std::from_chars_result r = std::from_chars(text, text + n, d);
  if (r.ec == std::errc::result_out_of_range && tiny) {
    d = 0.0;  // below the smallest double: zero, as a Fortran read gives
  } else if (r.ec != std::errc() || r.ptr != text + n) {
    return false;
  }
  float x = static_cast<float>(d);
  if (!std::isfinite(x)) return false;
  v = neg ? -x : x;
  return true;
}

bool readsample(std::FILE* f, int n, float* v) {
  if (n < 1 || n > kmaxvalues) return false;
  int have = 0;
  for (;;) {
    float line[kmaxvalues];
    int got = 0;
    LineResult r = readline(f, n - have, line, got);
    if (r == kLineEnd) return false;
    if (r == kLineBad) continue;
    for (int k = 0; k < got; ++k) v[have + k] = line[k];
    have += got;
    if (have == n) return true;
  }
}
