// Slopes of the natural cubic spline (second derivative zero at both ends)
// through a profile, by forward elimination and back substitution of the
// tridiagonal system of the spline's first derivatives.
//
// de Boor, C. (1978). A Practical Guide to Splines. Springer, ch. IV.
#pragma once
#include "numeric/fixed_array.h"

namespace process {

// First derivative, per distance unit, of the natural cubic spline through
// f(1..n) at positions spaced dx apart (the sign of dx gives the direction).
// Returns 0, or 1 with p unchanged when n is outside 2..4096, dx is zero or
// not finite, or an array is too short.
int spline(View1<const float> f, View1<float> p, int n, float dx);

// The same for uneven spacing: h(i) = position(i) - position(i-1) for
// i = 2..n (h(1) is not used). Returns 0, or 1 with p unchanged when n is
// outside 2..4096, an interval is zero or not finite, the intervals differ in
// sign, or an array is too short.
int splnon(View1<const float> f, View1<const float> h, View1<float> p, int n);

}  // namespace process
