// Peaks of a curve along a profile (a squared analytic-signal amplitude, a
// horizontal-gradient magnitude, a local wavenumber): the bell fitted in a
// running window, and the curve's largest value in the view.
#pragma once
#include "numeric/fixed_array.h"

namespace depth {

// The bell t = k^2 / ((u - x0)^2 + z^2) of misac fitted to the iwin values
// t(j - iwin/2 ...) at interval dx, u measured from sample j.
struct Bell {
  float x0;  // peak offset from sample j
  float z;   // width: the depth below the observation level
  float k;   // square root of the bell's numerator
};

// True when the fit succeeds and its peak lies within half a sample of
// sample j (-dx/2 <= x0 <= dx/2), so that each peak is taken once, at the
// sample nearest to it. The window must lie inside t.
bool bellpeak(View1<const float> t, int j, int iwin, float dx, Bell& b);

// The largest t(j) over the samples with xmin <= x(j) <= xmax; -1.0e38
// when there is none.
float viewmax(View1<const float> t, View1<const float> x, int n, float xmin, float xmax);

// Observation altitude at xo, on the straight line through samples j - 1
// and j + 1 of the position set (z(j) when their distances are equal).
float levelacross(View1<const float> x, View1<const float> z, int j, float xo);

}  // namespace depth
