// The padded record and the reduction to the pole and pseudo-fields computed
// again in double precision throughout (a plain discrete Fourier transform in
// place of the fast one), as the yardstick of the single-precision engine.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace reference {

using cdouble = std::complex<double>;

// Smallest power of two 2 ... 4096 above one and a half times n, else 4096.
inline int length(int n) {
  int lc = 2;
  while (lc <= n + n / 2 && lc < 4096) lc *= 2;
  return lc;
}

// The record before its transform: a less its mean (mflg = 1), extended by
// forward and backward prediction with Burg's 16-term filter estimated from
// a as given, then clipped to the range of the data less the mean.
inline std::vector<double> record(int mflg, const std::vector<float>& a) {
  const int n = static_cast<int>(a.size());
  const int lc = length(n);
  double mean = 0.0;
  if (mflg == 1) {
    for (float v : a) mean += v;
    mean /= n;
  }
  const double lo = *std::min_element(a.begin(), a.end()) - mean;
  const double hi = *std::max_element(a.begin(), a.end()) - mean;

  // 0-based here: x[0 .. lc-1].
  std::vector<double> x(lc, 0.0), f(a.begin(), a.end()), b(a.begin(), a.end());
  for (int i = 0; i < n; ++i) x[i] = a[i] - mean;
  std::vector<double> w(16, 0.0);
  w[0] = 1.0;
  int m = 1;
  for (int k = 1; k < 16; ++k) {  // lag k
    double num = 0.0, den = 0.0;
    for (int i = k; i < n; ++i) {
      num += f[i] * b[i - k];
      den += f[i] * f[i] + b[i - k] * b[i - k];
    }
    if (den == 0.0) break;
    const double r = -2.0 * num / den;
    for (int i = k; i < n; ++i) {
      const double fi = f[i], bi = b[i - k];
      f[i] = fi + r * bi;
      b[i - k] = bi + r * fi;
    }
    const std::vector<double> old = w;
    for (int j = 0; j <= k; ++j) w[j] = old[j] + r * old[k - j];
    m = k + 1;
  }
  // Forward predictions at n, n+1, ...; backward ones at lc-1, lc-2, ...
  // reading the record round the wrap; they meet in the middle of the gap.
  const int gap = lc - n;
  for (int s = 0; s < (gap + 1) / 2; ++s) {
    const int i = n + s;
    double p = 0.0;
    for (int k = 1; k < m; ++k) p += w[k] * x[i - k];
    x[i] = -p;
    const int j = lc - 1 - s;
    if (j != i) {
      p = 0.0;
      for (int k = 1; k < m; ++k) p += w[k] * x[(j + k) % lc];
      x[j] = -p;
    }
  }
  for (int i = n; i < lc; ++i) x[i] = std::clamp(x[i], lo, hi);
  return x;
}

// x_k <- lc^(-1/2) sum_j x_j exp(i sign 2 pi j k / lc).
inline std::vector<cdouble> dft(const std::vector<cdouble>& x, double sign) {
  const int lc = static_cast<int>(x.size());
  std::vector<cdouble> e(lc), y(lc);
  for (int t = 0; t < lc; ++t) e[t] = std::polar(1.0, sign * 2.0 * M_PI * t / lc);
  for (int k = 0; k < lc; ++k) {
    cdouble s = 0.0;
    for (int j = 0; j < lc; ++j) s += x[j] * e[static_cast<long>(j) * k % lc];
    y[k] = s / std::sqrt(static_cast<double>(lc));
  }
  return y;
}

struct Reduction { std::vector<double> rtp, pseudo; };

// Modes as the engine's: 0 and 2 give the field reduced to the pole and the
// pseudogravity of a total-field profile, 1 the pseudomagnetic field of a
// gravity profile; scale C = 0.00667, wavenumbers per sample interval.
inline Reduction redpol(double inc, double dec, double strike, int mode,
                        const std::vector<float>& a) {
  const double d = M_PI / 180.0, scale = 0.00667;
  const double c = std::cos(inc * d) * std::cos((strike - dec) * d), s = std::sin(inc * d);
  const cdouble op = 1.0 / ((s - cdouble(0.0, 1.0) * c) * (s - cdouble(0.0, 1.0) * c));
  const std::vector<double> x = record(1, a);
  const int lc = static_cast<int>(x.size()), n = static_cast<int>(a.size());
  const std::vector<cdouble> X = dft(std::vector<cdouble>(x.begin(), x.end()), 1.0);
  std::vector<cdouble> rp(lc), ps(lc);
  for (int i = 0; i <= lc / 2; ++i) {
    const double p = 2.0 * M_PI * i / lc;
    rp[i] = op * X[i];
    if (mode == 1)
      ps[i] = p * X[i] / (scale * op);
    else
      ps[i] = i == 0 ? 0.0 : scale * op * X[i] / p;
    if (i > 0) {
      rp[lc - i] = std::conj(rp[i]);
      ps[lc - i] = std::conj(ps[i]);
    }
  }
  const std::vector<cdouble> r = dft(rp, -1.0), q = dft(ps, -1.0);
  Reduction out;
  for (int i = 0; i < n; ++i) {
    out.rtp.push_back(r[i].real());
    out.pseudo.push_back(q[i].real());
  }
  return out;
}

}  // namespace reference
