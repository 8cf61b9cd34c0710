// Single-precision complex values as the numerical routines store them: a pair
// of floats (real, imaginary), i.e. std::complex<float>, whose layout is
// guaranteed to be float[2]. An array of cfloat is therefore the same memory as
// the interleaved real/imaginary arrays a Fortran COMPLEX array would be.
//
// Products and quotients of two complex values go through the helpers below:
// std::complex's own operator* and operator/ add C99 Annex G recovery of
// infinities (a library call per product), which the hot loops cannot afford
// and which the published algorithms do not assume.
#pragma once
#include <complex>

using cfloat = std::complex<float>;

// a * b
inline cfloat cmul(cfloat a, cfloat b) {
  return {a.real() * b.real() - a.imag() * b.imag(),
          a.real() * b.imag() + a.imag() * b.real()};
}

// conj(a) * b
inline cfloat cmulc(cfloat a, cfloat b) {
  return {a.real() * b.real() + a.imag() * b.imag(),
          a.real() * b.imag() - a.imag() * b.real()};
}

// |a|^2
inline float cabs2(cfloat a) { return a.real() * a.real() + a.imag() * a.imag(); }
