/*
 * Fits a bell around one sample, finds a curve's maximum and interpolates altitude, keeping no
 * state between calls.
 */
#include "depth/peaks.h"

#include "numeric/lsq.h"

namespace depth {

bool bellpeak(View1<const float> t, int j, int iwin, float dx, Bell& b) {
  int ierr = 1;
  float x0 = 0.0f, z = 0.0f, k = 0.0f;
  // Integer halving centres an odd window on j: iwin = 21 spans j - 10 to j + 10.
  misac(&t(j - iwin / 2), iwin, dx, x0, z, k, ierr);
  if (ierr != 0 || x0 < -0.5f * dx || x0 > 0.5f * dx) return false;
  b = {x0, z, k};
  return true;
}

float viewmax(View1<const float> t, View1<const float> x, int n, float xmin, float xmax) {
  float m = -1.0e38f;
  // A NaN in t fails the comparison and is passed over.
  for (int j = 1; j <= n; ++j)
    if (x(j) >= xmin && x(j) <= xmax && t(j) > m) m = t(j);
  return m;
}

// Reads both neighbours, so j must be an interior sample.
float levelacross(View1<const float> x, View1<const float> z, int j, float xo) {
  float span = x(j + 1) - x(j - 1);
  if (span == 0.0f) return z(j);
  return z(j - 1) + (z(j + 1) - z(j - 1)) * (xo - x(j - 1)) / span;
}

}  // namespace depth
