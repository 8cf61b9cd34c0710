/*
 * Flattens a profile into steps by repeated passes. terrace1 copies the input to its output and
 * runs the passes there in place; terrace continues from the first curve to get the second, so the
 * two share all but the last pass.
 */
#include "process/terrace.h"

namespace process {
namespace {

// Passes over t(1..nobs) in place; left keeps the value the previous sample
// had at the start of the pass.
void passes(int iterations, int nobs, View1<float> t) {
  if (nobs < 2) return;
  for (int it = 1; it <= iterations; ++it) {
    float left = t(1);
    for (int i = 2; i <= nobs - 1; ++i) {
      const float centre = t(i);
      const float right = t(i + 1);
      const float f1 = (right - left) / 2.0f;
      const float f2 = right + left - 2.0f * centre;
      // A crest with left 1, centre 5 and right 3 has f1 = 1 and f2 = -6, so it takes 3; when f2
      // is 0 the sample stays.
      if (f2 < 0.0f) {
        t(i) = f1 <= 0.0f ? left : right;
      } else if (f2 > 0.0f) {
        t(i) = f1 <= 0.0f ? right : left;
      }
      left = centre;
    }
    t(1) = t(2);
    t(nobs) = t(nobs - 1);
  }
}

bool fits(int nobs, const View1<const float>& g, const View1<float>& t) {
  return nobs >= 1 && nobs <= g.n && nobs <= t.n;
}

}  // namespace

void terrace1(int iterations, int nobs, View1<const float> g, View1<float> t) {
  if (!fits(nobs, g, t)) return;
  for (int i = 1; i <= nobs; ++i) t(i) = g(i);
  passes(iterations, nobs, t);
}

void terrace(int nobs, View1<const float> g, View1<float> t200, View1<float> t201) {
  if (!fits(nobs, g, t200) || !fits(nobs, g, t201)) return;
  terrace1(terrace_passes_first, nobs, g, t200);
  for (int i = 1; i <= nobs; ++i) t201(i) = t200(i);
  passes(terrace_passes_second - terrace_passes_first, nobs, t201);
}

}  // namespace process
