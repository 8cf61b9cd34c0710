// A curve of a depth method (an amplitude, a gradient, a wavenumber) drawn
// dashed in the profile window, scaled so that tmin ... tmax fills it.
#pragma once

namespace depth {

// Switches to the profile window over the current distance range and
// tmin ... tmax, draws t(1..n) at x(1..n) with pen + 1 (the dashed variant
// of the run's colour) and switches back to the section window. Draws
// nothing when the range is empty or not finite, or a value is not finite,
// and returns whether it drew.
bool profilecurve(const float* x, const float* t, int n, float tmin, float tmax, int pen,
                  const char* tag);

// Sets up the section window over the current limits (dplot view 1) with
// its axes and title.
void sectionview();

}  // namespace depth
