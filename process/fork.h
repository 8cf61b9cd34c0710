// In-place radix-2 fast Fourier transform, scaled by the inverse square root of
// the length in both directions, so that a transform with one sign followed by
// one with the other returns the input.
//
// Cooley, J. W. & Tukey, J. W. (1965). An algorithm for the machine calculation
// of complex Fourier series. Math. Comp. 19, 297-301.
#pragma once
#include <complex>

#include "numeric/fixed_array.h"

namespace process {

// cx(k) <- lx^(-1/2) * sum over j = 1..lx of cx(j) * exp(i*signi*2*pi*(j-1)*(k-1)/lx),
// for k = 1..lx. signi is +1.0 (forward) or -1.0 (inverse).
// Returns 0, or 1 with cx unchanged when lx is not a power of two that fits in cx.
int fork(int lx, View1<std::complex<float>> cx, float signi);

}  // namespace process
