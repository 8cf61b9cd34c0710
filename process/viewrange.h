// Value ranges of a derived profile: the plain range over the samples whose
// distance lies inside the current view, and the saved range over all.
#pragma once

// Range of v[0 .. n-1] at distances x over pscale's xmin ... xmax (vmin,
// vmax) and over every sample (vminsav, vmaxsav). A flat range is widened by
// 10 either side, and a view without samples gets -10 ... 10, so that the
// profile window always has a scale.
void viewrange(const float* x, const float* v, int n, float& vmin, float& vmax, float& vminsav,
               float& vmaxsav);
