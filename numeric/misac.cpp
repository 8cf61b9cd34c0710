// Fit of the bell y = alpha^2 / ((u - x0)^2 + z0^2) to a window of samples: 1/y
// is the parabola (u^2 - 2 x0 u + x0^2 + z0^2) / alpha^2, fitted by least
// squares.
#include <cmath>

#include "numeric/fixed_array.h"
#include "numeric/lsq.h"

void misac(const float* y, int iw, float d, float& x0, float& z0, float& alpha,
           int& ierr) {
  ierr = 1;
  if (iw < 3 || iw > kMisacMaxSamples) return;
  FArray2<float, kMisacMaxSamples, 3> a;
  FArray<float, kMisacMaxSamples> r;
  FArray<float, 3> p;
  View1<const float> Y(y, iw);
  for (int i = 1; i <= iw; ++i) {
    if (Y(i) == 0 || !std::isfinite(Y(i))) return;  // 1/y would not be finite
    const float u = static_cast<float>(i - iw / 2 - 1) * d;
    a(i, 1) = u * u;
    a(i, 2) = u;
    a(i, 3) = 1;
    r(i) = 1 / Y(i);
  }
  golub(a.data(), p.data(), r.data(), kMisacMaxSamples, iw, 3, ierr);
  if (ierr != 0) return;
  ierr = 1;
  if (p(1) == 0) return;
  const float al = 1 / p(1);
  x0 = -al * p(2) / 2;
  const float z2 = al * p(3) - x0 * x0;
  alpha = al;
  if (!(z2 > 0) || !(al > 0) || !std::isfinite(z2) || !std::isfinite(al) ||
      !std::isfinite(x0))
    return;
  alpha = std::sqrt(al);
  z0 = std::sqrt(z2);
  ierr = 0;
}
