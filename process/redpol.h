// Reduction to the pole, pseudogravity and pseudomagnetic fields of a profile
// over two-dimensional sources with induced magnetisation, by one operator in
// the wavenumber domain.
//
// Baranov, V. (1957). A new method for interpretation of aeromagnetic maps:
// pseudo-gravimetric anomalies. Geophysics 22, 359-383.
// Gunn, P. J. (1975). Linear transformations of gravity and magnetic fields.
// Geophys. Prospect. 23, 300-312.
#pragma once
#include <complex>

#include "numeric/fixed_array.h"

namespace process {

// Scale C of the pseudo-field operators.
constexpr float redpol_scale = 0.00667f;

enum RedpolStatus {
  redpol_ok = 0,
  redpol_undefined = 1,  // field horizontal and perpendicular to the profile
  redpol_bad_input = 2,  // mode not 0..2, n outside 1..4096, or an array too short
};

// Operator R = 1 / (s - i c)^2 for magnetisation of inclination ainc and
// declination adec (degrees) on a profile of azimuth strike (degrees), with
// c = cos(I) cos(strike - adec) the component along the profile and s = sin(I)
// the vertical one. Returns redpol_undefined, r unchanged, when c^2 + s^2 is
// below 1e-6 (|R| above 1e6: no usable reduction).
int redpol_operator(float ainc, float adec, float strike, std::complex<float>& r);

// Mode 0 and 2: values are the total field; rtp(1..n) receives the field
// reduced to the pole and pseudo(1..n) the pseudogravity. Mode 1: values are
// gravity; pseudo(1..n) receives the pseudomagnetic field of the given
// direction and rtp is not used. The mean is removed and not restored; the
// wavenumber is per sample interval, so the pseudo-fields are in the
// operator's own scale. The caller checks even sampling.
// Not reentrant: the spectra live in fixed work buffers of this module.
int redpol(float ainc, float adec, float strike, int mode, int n, View1<const float> values,
           View1<float> rtp, View1<float> pseudo);

}  // namespace process
