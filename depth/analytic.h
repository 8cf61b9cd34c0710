// The analytic signal of a profile and the vertical derivative of a
// potential field from its horizontal derivative, through the spectral
// engine: the padded record is transformed, its positive-wavenumber half
// doubled and its negative half cleared, and transformed back.
//
// Nabighian, M. N. (1972). The analytic signal of two-dimensional magnetic
// bodies with polygonal cross-section. Geophysics 37, 507-517.
// Nabighian, M. N. (1984). Toward a three-dimensional automatic
// interpretation of potential field data via generalized Hilbert transforms.
// Geophysics 49, 780-786.
#pragma once
#include "numeric/fixed_array.h"

namespace depth {

// Leaves the analytic signal of f(1..n) in xc of work1 (its real part the
// values, less their mean when mflg is 1, its imaginary part their Hilbert
// transform); lc receives the padded length. Element lc/2 + 1 keeps its
// transform value, and so does element 1 unless cleardc clears it (which
// takes what is left of the mean after padding out of the real part too).
// False when n is outside 1 ... 4096.
bool analyticsignal(int mflg, View1<const float> f, int n, int& lc, bool cleardc = false);

// Vertical derivative (positive down) of a field whose horizontal
// derivative is fx(1..n): minus the imaginary part of the analytic signal
// of fx with its mean kept. False (fz unchanged) when n is outside
// 1 ... 4096. Uses xc of work1.
bool verticalderivative(View1<const float> fx, int n, View1<float> fz);

}  // namespace depth
