// Curves a depth run draws besides its solutions: a curve of the method
// (an amplitude, a gradient magnitude, a wavenumber) scaled into the
// profile window, and curves in the section window. Samples that are not
// finite are left out: the curve breaks there.
#pragma once

namespace depth {

// Sets up the profile window over the current distances and lo ... hi
// (dplot view 2) and draws y against x (n samples) with pen. Nothing is
// set up or drawn unless lo < hi, both finite.
void profilecurve(const float* x, const float* y, int n, float lo, float hi, int pen);

// Draws y against x with pen in the window set up last.
void finitecurve(const float* x, const float* y, int n, int pen);

// Sets up the section window over the current limits (dplot view 1) with
// its axes and title; the limits in pscale stay as they are.
void sectionview();

}  // namespace depth
