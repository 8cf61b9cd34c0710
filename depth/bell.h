// The running-window peak fit of the methods that read sources off a
// bell-shaped curve (the squared analytic-signal amplitude, the
// horizontal-gradient magnitude, the local wavenumber): over a 2-D source
// such a curve is t(u) = alpha^2 / ((u - u0)^2 + z0^2), its peak over the
// source and its half-width the depth below the observation level.
//
// Nabighian, M. N. (1972). The analytic signal of two-dimensional magnetic
// bodies with polygonal cross-section. Geophysics 37, 507-517.
// Thurston, J. B. & Smith, R. S. (1997). Automatic conversion of magnetic
// data to depth, dip, and susceptibility contrast using the SPI(TM) method.
// Geophysics 62, 807-813.
#pragma once
#include "numeric/fixed_array.h"

namespace depth {

struct Bell {
  float u0;     // peak offset from the window's centre sample
  float z0;     // half-width, > 0
  float alpha;  // > 0
  float peak() const { return (alpha / z0) * (alpha / z0); }
};

// Fits the bell to the iwin values t(c - h) ... t(c - h + iwin - 1), h =
// iwin / 2, at interval d, offsets measured from sample c (for an even
// window c is the sample after the middle). True when the fit succeeds and
// its peak lies within half an interval of c, -d/2 <= u0 <= d/2: each peak
// is taken once, at the sample nearest to it. The caller keeps c - h >= 1
// and c - h + iwin - 1 <= t.n.
bool bellfit(View1<const float> t, int c, int iwin, float d, Bell& b);

// Observation altitude at xo, on the straight line through samples c - 1
// and c + 1 of the position set (z(c) when their distances are equal).
float levelacross(View1<const float> x, View1<const float> z, int c, float xo);

}  // namespace depth
