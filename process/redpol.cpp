/*
 * Filters a profile by wavenumber: the record from setfft is multiplied by a complex constant that
 * depends on direction, and for the pseudo-fields also multiplied or divided by wavenumber. Half
 * the spectrum is computed, mirrored and transformed back by fork. The spectra are shared buffers,
 * so calls must not overlap.
 */
#include "process/redpol.h"

#include <cmath>

#include "process/fork.h"
#include "process/setfft.h"

namespace process {
namespace {

using cfloat = std::complex<float>;

// Record of setfft and the two output spectra (reduced to pole, pseudo-field).
FArray<cfloat, fft_capacity> xc;
FArray<cfloat, fft_capacity> rpx;
FArray<cfloat, fft_capacity> psx;

cfloat cmul(cfloat a, cfloat b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

cfloat cdiv(cfloat a, cfloat b) {
  const float d = b.real() * b.real() + b.imag() * b.imag();
  return {(a.real() * b.real() + a.imag() * b.imag()) / d,
          (a.imag() * b.real() - a.real() * b.imag()) / d};
}

// Upper half of a spectrum as the conjugate of the lower half.
void mirror(FArray<cfloat, fft_capacity>& x, int i, int lc) {
  // With lc = 8, i = 2 fills 8 and i = 5 maps to itself; i = 1 would land past the record.
  if (i > 1) x(lc - i + 2) = std::conj(x(i));
}

}  // namespace

int redpol_operator(float ainc, float adec, float strike, std::complex<float>& r) {
  const float inc = ainc / 57.29578f;
  const float alpha = (strike - adec) / 57.29578f;
  const float c = std::cos(inc) * std::cos(alpha);
  const float s = std::sin(inc);
  // Zero for horizontal magnetisation across the profile; the negated test also refuses NaN.
  if (!(c * c + s * s >= 1.0e-6f)) return redpol_undefined;
  const float c2s2 = c * c - s * s;
  const float d = c2s2 * c2s2 + 4.0f * c * c * s * s;
  // Equals 1 / (s - ic)^2, as d is (c^2 + s^2)^2; vertical magnetisation (c = 0, s = 1) gives 1.
  r = {-c2s2 / d, 2.0f * c * s / d};
  return redpol_ok;
}

int redpol(float ainc, float adec, float strike, int mode, int n, View1<const float> values,
           View1<float> rtp, View1<float> pseudo) {
  if (mode < 0 || mode > 2 || n < 1 || n > fft_capacity || values.n < n || pseudo.n < n ||
      (mode != 1 && rtp.n < n))
    return redpol_bad_input;
  cfloat r;
  if (redpol_operator(ainc, adec, strike, r) != redpol_ok) return redpol_undefined;

  int lc = 0;
  setfft(1, lc, n, values, xc);

  const float pi = 3.1415927f;
  const float c = redpol_scale;
  for (int i = 1; i <= lc / 2 + 1; ++i) {
    const float p = 2.0f * pi * static_cast<float>(i - 1) / static_cast<float>(lc);
    const cfloat x = xc(i);
    if (mode == 1) {
      psx(i) = cdiv(p * x, c * r);
    } else {
      rpx(i) = cmul(r, x);
      // p is 0 at i = 1, so that term is set to zero instead of divided.
      psx(i) = i == 1 ? cfloat(0.0f, 0.0f) : cmul(c * r, x) / p;
      mirror(rpx, i, lc);
    }
    mirror(psx, i, lc);
  }

  fork(lc, psx, -1.0f);
  // Samples beyond n, up to lc, are dropped.
  for (int i = 1; i <= n; ++i) pseudo(i) = psx(i).real();
  if (mode != 1) {
    fork(lc, rpx, -1.0f);
    for (int i = 1; i <= n; ++i) rtp(i) = rpx(i).real();
  }
  return redpol_ok;
}

}  // namespace process
