/*
 * Continues a profile by scaling its spectrum. upcont checks its input, has setfft pad and
 * transform the samples into the shared buffer xc, multiplies by upcont_factor and transforms
 * back. upcont_direction stands apart and only chooses a field direction.
 */
#include "process/upcont.h"

#include <cmath>
#include <complex>

#include "process/fork.h"
#include "process/setfft.h"

namespace process {
namespace {

FArray<std::complex<float>, fft_capacity> xc;

}  // namespace

bool upcont_direction(int isor, float efinc, float efdec, float pmaginc, float pmagdec,
                      float& continc, float& contdec) {
  // clang-format off
  switch (isor) {
    case 1: continc = efinc; contdec = efdec; return true;
    case 2: continc = 1.0e38f; contdec = 0.0f; return true;
    case 3: continc = 90.0f; contdec = 0.0f; return true;
    case 4: continc = pmaginc; contdec = pmagdec; return true;
    case 5: continc = 1.0e38f; contdec = 0.0f; return true;
    default: return false;
  }
  // clang-format on
}

float upcont_factor(float p, float up, float pcd, float alphad) {
  float t = 1.0f;
  if (p > pcd) {
    const float dp = p - pcd;
    t = std::exp(-alphad * dp * dp);
    // The floor also catches an undefined taper (0 times infinity).
    if (!(t >= 0.0001f)) t = 0.0001f;
  }
  return std::exp(-up * p) * t;
}

int upcont(float zup1, float pcd, float alphad, int n, View1<const float> values,
           View1<const float> x, View1<float> co) {
  if (n < 2 || n > fft_capacity || values.n < n || x.n < n || co.n < n) return upcont_bad_input;
  const float interval = std::fabs(x(2) - x(1));
  if (!(interval > 0.0f) || !std::isfinite(interval)) return upcont_zero_interval;
  // No wavenumber exceeds pi, so a pcd this large keeps the taper at 1.
  if (zup1 > 0.0f) pcd = 1.0e38f;

  int lc = 0;
  setfft(0, lc, n, values, xc);
  const float up = zup1 / interval;

  const float pi = 3.1415927f;
  for (int i = 1; i <= lc / 2 + 1; ++i) {
    // p runs from 0 to pi: with lc = 8, i = 5 gives pi.
    const float p = 2.0f * pi * static_cast<float>(i - 1) / static_cast<float>(lc);
    xc(i) *= upcont_factor(p, up, pcd, alphad);
    // The upper half mirrors the lower as conjugates, which makes the inverse transform real; at i
    // = lc/2 + 1 both indices are the same.
    if (i > 1) xc(lc - i + 2) = std::conj(xc(i));
  }
  fork(lc, xc, -1.0f);
  for (int i = 1; i <= n; ++i) co(i) = xc(i).real();
  return upcont_ok;
}

}  // namespace process
