// countv and leftj.
#include "model/countv.h"

#include <climits>
#include <cstring>

int leftj(char* a, int n) {
  int first = 0;
  while (first < n && a[first] == ' ') ++first;
  if (first == n) return 0;
  if (first > 0) {
    std::memmove(a, a + first, static_cast<size_t>(n - first));
    std::memset(a + n - first, ' ', static_cast<size_t>(first));
  }
  // No lower bound is needed: a[0] is non-blank after the shift, so the scan stops there at the
  // latest.
  int last = n;
  while (a[last - 1] == ' ') --last;
  return last;
}

void countv(int& ival, mfreader& iunit, int& iend) {
  ival = 0;
  iend = 0;
  char buf[kmfline];
  for (;;) {
    if (mfnext(iunit) != kmfok) {
      iend = 1;
      return;
    }
    std::memcpy(buf, iunit.line, static_cast<size_t>(iunit.len));
    // leftj scans all kmfline characters, so whatever lies beyond the line's end must be blank.
    std::memset(buf + iunit.len, ' ', static_cast<size_t>(kmfline - iunit.len));
    while (leftj(buf, kmfline) > 0) {
      if (buf[0] == ',') {
        buf[0] = ' ';
        continue;
      }
      const unsigned char c = static_cast<unsigned char>(buf[0]);
      // A comma (44) would pass this test, so it has to be handled first.
      if (c <= 42 || c > 122 || (c >= 58 && c <= 64) || (c >= 91 && c <= 96)) return;
      if (ival < INT_MAX) ++ival;
      // Blanking the counted item lets leftj bring up the rest: "1.5,,2" counts 2.
      for (int i = 0; i < kmfline && buf[i] != ' ' && buf[i] != ','; ++i) buf[i] = ' ';
    }
  }
}
