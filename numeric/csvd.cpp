// The least-squares entry through the complex SVD and its solve step.
#include <cfloat>
#include <cmath>

#include "numeric/csvd.h"
#include "numeric/fixed_array.h"

int csvd(cfloat* a, int m, int n, float* s, cfloat* u, cfloat* v, float* wrk) {
  if (n < 2) return kCsvdBadSize;
  const int nn = n - 1;
  return csvd1(a, m, nn, m, nn, 1, m, nn, s, u, v, wrk, wrk + nn, wrk + 2 * nn);
}

int vsb(cfloat* a, int m, int n, const float* s, const cfloat* v) {
  const int nn = n - 1;
  if (nn < 1 || m < nn) return kCsvdBadSize;
  View2<cfloat> A(a, m, n);
  View1<const float> S(s, nn);
  View2<const cfloat> V(v, nn, nn);

  float smax = 0;
  for (int i = 1; i <= nn; ++i) {
    const cfloat r = A(i, n);
    if (!std::isfinite(S(i)) || !std::isfinite(r.real()) || !std::isfinite(r.imag()))
      return kCsvdNonFinite;
    if (S(i) > smax) smax = S(i);
  }
  for (int j = 1; j <= nn; ++j)
    for (int i = 1; i <= nn; ++i)
      if (!std::isfinite(V(i, j).real()) || !std::isfinite(V(i, j).imag()))
        return kCsvdNonFinite;

  // Values at this level are indistinguishable from zero in single precision;
  // dividing by them would only amplify rounding noise.
  const float cut = static_cast<float>(m > nn ? m : nn) * FLT_EPSILON * smax;
  int dropped = 0;
  for (int i = 1; i <= nn; ++i) {
    if (S(i) > cut) {
      A(i, n) /= S(i);
    } else {
      A(i, n) = 0;
      ++dropped;
    }
  }
  for (int j = 1; j <= nn; ++j) {
    cfloat x = 0;
    for (int i = 1; i <= nn; ++i) x += cmul(V(j, i), A(i, n));
    A(j, 1) = x;
  }
  return dropped;
}
