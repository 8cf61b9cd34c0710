// The prediction-error filter of a smooth, noise-free profile is nearly
// singular: its coefficients reach ~100 and single-precision rounding of the
// forward and backward errors makes it non-minimum-phase, so the extension
// grows without bound. The recursion, the coefficients and the predictions
// therefore run in double precision; only the record itself is single.
#include "process/setfft.h"

#include "process/fork.h"

namespace process {
namespace {

constexpr int nfilter = 16;  // prediction-error filter length, w(1) = 1

// Forward and backward prediction errors of Burg's recursion, and the record
// in double precision as the predictions read it: the data less their mean
// and every prediction unrounded. Reading the rounded record instead moves
// the extension of a smooth profile by ~1e-3 of its range.
FArray<double, fft_capacity> ferr;
FArray<double, fft_capacity> berr;
FArray<double, fft_capacity> xp;

// Burg's recursion over a(1..n). Returns the number of coefficients found, m:
// w(1..m) is the filter and w(m+1..16) = 0. A stage whose denominator is zero
// (fewer samples than the stage, or errors already zero) ends the recursion.
// |r| <= 1 at every stage keeps the filter minimum-phase, so a prediction
// never grows without bound; it can still leave the data range where the
// profile ends on a trend or on the flank of an anomaly that peaks beyond
// it, and the caller clips it.
int burg(int n, const View1<const float>& a, FArray<double, nfilter>& w) {
  for (int i = 1; i <= n; ++i) {
    ferr(i) = a(i);
    berr(i) = a(i);
  }
  for (int k = 1; k <= nfilter; ++k) w(k) = 0.0;
  w(1) = 1.0;

  int m = 1;
  for (int k = 2; k <= nfilter; ++k) {
    double num = 0.0;
    double den = 0.0;
    for (int i = k; i <= n; ++i) {
      const double f = ferr(i);
      const double b = berr(i - k + 1);
      num += f * b;
      den += f * f + b * b;
    }
    if (den == 0.0) break;
    const double r = -2.0 * num / den;

    for (int i = k; i <= n; ++i) {
      const double f = ferr(i);
      const double b = berr(i - k + 1);
      ferr(i) = f + r * b;
      berr(i - k + 1) = b + r * f;
    }

    // Levinson update of the filter; w(k) starts at 0.
    for (int j = 1; j <= (k + 1) / 2; ++j) {
      const int h = k - j + 1;
      const double wj = w(j);
      const double wh = w(h);
      w(j) = wj + r * wh;
      w(h) = wh + r * wj;
    }
    m = k;
  }
  return m;
}

}  // namespace

int setfft_length(int n) {
  for (int lc = 2; lc <= fft_capacity; lc *= 2) {
    if (lc > n + n / 2) return lc;
  }
  return fft_capacity;
}

int setfft(int mflg, int& lc, int n, View1<const float> a, View1<std::complex<float>> xc) {
  lc = 0;
  if (n < 1 || n > fft_capacity || a.n < n) return 1;
  const int len = setfft_length(n);
  if (xc.n < len) return 1;
  lc = len;

  double mean = 0.0;
  if (mflg == 1) {
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += a(i);
    mean = sum / n;
  }

  float amin = 1.0e38f;
  float amax = -1.0e38f;
  for (int i = 1; i <= n; ++i) {
    if (a(i) < amin) amin = a(i);
    if (a(i) > amax) amax = a(i);
  }
  amin = static_cast<float>(amin - mean);
  amax = static_cast<float>(amax - mean);

  for (int i = 1; i <= n; ++i) {
    xp(i) = a(i) - mean;
    xc(i) = {static_cast<float>(xp(i)), 0.0f};
  }

  FArray<double, nfilter> w;
  const int m = burg(n, a, w);

  // Forward from the end, backward from the start read circularly; the two
  // fronts meet in the middle of the gap. Only the m coefficients found are
  // used, so a short profile never reads outside its record.
  for (int i = n + 1; i <= (lc + n + 1) / 2; ++i) {
    double s = 0.0;
    for (int k = 2; k <= m; ++k) s += w(k) * xp(i - k + 1);
    xp(i) = -s;
    xc(i) = {static_cast<float>(-s), 0.0f};

    const int j = lc - i + n + 1;
    if (j != i) {
      s = 0.0;
      for (int k = 2; k <= m; ++k) s += w(k) * xp((j + k - 2) % lc + 1);
      xp(j) = -s;
      xc(j) = {static_cast<float>(-s), 0.0f};
    }
  }

  for (int i = n + 1; i <= lc; ++i) {
    float v = xc(i).real();
    if (v > amax) v = amax;
    if (v < amin) v = amin;
    xc(i) = {v, 0.0f};
  }

  fork(lc, xc, 1.0f);
  return 0;
}

}  // namespace process
