/*
 * Fits a bell around one sample through misac, and interpolates the observation altitude at a
 * given position between that sample's neighbours.
 */
#include "depth/bell.h"

#include "numeric/lsq.h"

namespace depth {

bool bellfit(View1<const float> t, int c, int iwin, float d, Bell& b) {
  int ierr = 1;
  float u0 = 0.0f, z0 = 0.0f, alpha = 0.0f;
  misac(&t(c - iwin / 2), iwin, d, u0, z0, alpha, ierr);
  float half = 0.5f * (d < 0.0f ? -d : d);
  // Written as a negated range test so that a NaN u0 is rejected too.
  if (ierr != 0 || !(u0 >= -half && u0 <= half)) return false;
  b = {u0, z0, alpha};
  return true;
}

float levelacross(View1<const float> x, View1<const float> z, int c, float xo) {
  float span = x(c + 1) - x(c - 1);
  if (span == 0.0f) return z(c);
  return z(c - 1) + (z(c + 1) - z(c - 1)) * (xo - x(c - 1)) / span;
}

}  // namespace depth
