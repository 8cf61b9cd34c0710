/*
 * Finds the lowest and highest value of a profile twice in one loop, for the view and for the
 * whole.
 */
#include "process/viewrange.h"

#include "workspace/workspace.h"

namespace {

void widen(float& lo, float& hi) {
  // The limits start crossed and stay so when no sample was counted.
  if (lo > hi) {  // no sample
    lo = -10.0f;
    hi = 10.0f;
  } else if (lo == hi) {
    lo -= 10.0f;
    hi += 10.0f;
  }
}

}  // namespace

void viewrange(const float* x, const float* v, int n, float& vmin, float& vmax, float& vminsav,
               float& vmaxsav) {
  float lo = range_start, hi = -range_start;
  float losav = range_start, hisav = -range_start;
  for (int i = 0; i < n; ++i) {
    if (v[i] < losav) losav = v[i];
    if (v[i] > hisav) hisav = v[i];
    // Comes after the saved range is updated, which ignores the view.
    if (x[i] < pscale.xmin || x[i] > pscale.xmax) continue;
    if (v[i] < lo) lo = v[i];
    if (v[i] > hi) hi = v[i];
  }
  widen(lo, hi);
  widen(losav, hisav);
  vmin = lo;
  vmax = hi;
  vminsav = losav;
  vmaxsav = hisav;
}
