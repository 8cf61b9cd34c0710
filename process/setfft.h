// Transform of a profile extended to a power of two by maximum-entropy
// prediction, so that the periodic record has no jump where it wraps round.
//
// Burg, J. P. (1975). Maximum entropy spectral analysis. PhD thesis, Stanford
// University. Prediction-error filter by Burg's recursion; the gap after the
// profile is filled forward from its end and backward, through the wrap, from
// its start.
#pragma once
#include <complex>

#include "numeric/fixed_array.h"

namespace process {

// Largest padded record: the capacity of a spectrum.
constexpr int fft_capacity = 4096;

// Padded length of a record of n samples: the smallest 2^m (m = 1..12) above
// n + n/2, else 4096.
int setfft_length(int n);

// Builds the padded record of a(1..n) in xc(1..lc) and transforms it forward
// (fork with +1). mflg = 1 removes the mean of the samples first; any other
// value keeps it. Predicted samples are clipped to the range of the data.
// Returns 0, or 1 with lc = 0 and xc unchanged when n is outside 1..4096 or an
// array is too short. Not reentrant: the prediction errors live in fixed work
// buffers of this module.
int setfft(int mflg, int& lc, int n, View1<const float> a, View1<std::complex<float>> xc);

}  // namespace process
