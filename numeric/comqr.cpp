// Eigenvalues of a complex upper Hessenberg matrix by the complex QR algorithm
// with Wilkinson's origin shifts (Francis 1961; Wilkinson 1965), each QR step
// made of plane rotations whose subdiagonal is kept real.
#include <cmath>

#include "numeric/fixed_array.h"
#include "numeric/roots.h"

void comqr(int nm, int n, int low, int igh, float* hr, float* hi, float* wr,
           float* wi, int& ierr) {
  ierr = 0;
  if (n <= 0) return;
  View2<float> HR(hr, nm, n), HI(hi, nm, n);
  View1<float> WR(wr, n), WI(wi, n);
  // NaN never passes the convergence test and Inf passes it falsely; either
  // way no eigenvalue would be meaningful.
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= (j < n ? j + 1 : n); ++i)
      if (!std::isfinite(HR(i, j)) || !std::isfinite(HI(i, j))) { ierr = n; return; }

  // Real subdiagonal by a diagonal unitary similarity.
  for (int i = low + 1; i <= igh; ++i) {
    if (HI(i, i - 1) == 0) continue;
    const int ll = i + 1 < igh ? i + 1 : igh;
    const float norm = pythag(HR(i, i - 1), HI(i, i - 1));
    const float yr = HR(i, i - 1) / norm, yi = HI(i, i - 1) / norm;
    HR(i, i - 1) = norm;
    HI(i, i - 1) = 0;
    for (int j = i; j <= igh; ++j) {
      const float si = yr * HI(i, j) - yi * HR(i, j);
      HR(i, j) = yr * HR(i, j) + yi * HI(i, j);
      HI(i, j) = si;
    }
    for (int j = low; j <= ll; ++j) {
      const float si = yr * HI(j, i) + yi * HR(j, i);
      HR(j, i) = yr * HR(j, i) - yi * HI(j, i);
      HI(j, i) = si;
    }
  }
  // Eigenvalues isolated by the balancing.
  for (int i = 1; i <= n; ++i)
    if (i < low || i > igh) { WR(i) = HR(i, i); WI(i) = HI(i, i); }

  float tr = 0, ti = 0;
  int itn = 30 * n;
  for (int en = igh; en >= low; --en) {
    const int enm1 = en - 1;
    for (int its = 0;; ++its) {
      // Single small subdiagonal element.
      int l = en;
      for (; l > low; --l) {
        const float tst1 = std::fabs(HR(l - 1, l - 1)) + std::fabs(HI(l - 1, l - 1)) +
                           std::fabs(HR(l, l)) + std::fabs(HI(l, l));
        const float tst2 = tst1 + std::fabs(HR(l, l - 1));
        if (tst2 == tst1) break;
      }
      if (l == en) break;
      if (itn == 0) { ierr = en; return; }

      float sr, si;
      if (its == 10 || its == 20) {  // exceptional shift
        sr = std::fabs(HR(en, enm1)) + (en >= 3 ? std::fabs(HR(enm1, en - 2)) : 0.0f);
        si = 0;
      } else {  // eigenvalue of the trailing 2 x 2 block nearer h(en, en)
        sr = HR(en, en);
        si = HI(en, en);
        float xr = HR(enm1, en) * HR(en, enm1), xi = HI(enm1, en) * HR(en, enm1);
        if (xr != 0 || xi != 0) {
          const float yr = (HR(enm1, enm1) - sr) / 2, yi = (HI(enm1, enm1) - si) / 2;
          float zzr, zzi;
          csroot(yr * yr - yi * yi + xr, 2 * yr * yi + xi, zzr, zzi);
          if (yr * zzr + yi * zzi < 0) { zzr = -zzr; zzi = -zzi; }
          cdiv(xr, xi, yr + zzr, yi + zzi, xr, xi);
          sr -= xr;
          si -= xi;
        }
      }
      for (int i = low; i <= en; ++i) { HR(i, i) -= sr; HI(i, i) -= si; }
      tr += sr;
      ti += si;
      --itn;

      // QR factorisation of the shifted block: rotations of rows i-1, i whose
      // cosine (complex) is kept in (wr, wi)(i-1) and sine (real) in hi(i, i-1).
      for (int i = l + 1; i <= en; ++i) {
        const float sub = HR(i, i - 1);
        HR(i, i - 1) = 0;
        const float norm = pythag(pythag(HR(i - 1, i - 1), HI(i - 1, i - 1)), sub);
        const float xr = HR(i - 1, i - 1) / norm, xi = HI(i - 1, i - 1) / norm;
        WR(i - 1) = xr;
        WI(i - 1) = xi;
        HR(i - 1, i - 1) = norm;
        HI(i - 1, i - 1) = 0;
        const float sn = sub / norm;
        HI(i, i - 1) = sn;
        for (int j = i; j <= en; ++j) {
          const float yr = HR(i - 1, j), yi = HI(i - 1, j), zzr = HR(i, j), zzi = HI(i, j);
          HR(i - 1, j) = xr * yr + xi * yi + sn * zzr;
          HI(i - 1, j) = xr * yi - xi * yr + sn * zzi;
          HR(i, j) = xr * zzr - xi * zzi - sn * yr;
          HI(i, j) = xr * zzi + xi * zzr - sn * yi;
        }
      }
      // Real last diagonal element; its phase goes back in below.
      float pr = 1, pi = HI(en, en);
      if (pi != 0) {
        const float norm = pythag(HR(en, en), pi);
        pr = HR(en, en) / norm;
        pi /= norm;
        HR(en, en) = norm;
        HI(en, en) = 0;
      }
      // R Q: the same rotations from the right on columns j-1, j.
      for (int j = l + 1; j <= en; ++j) {
        const float xr = WR(j - 1), xi = WI(j - 1), sn = HI(j, j - 1);
        for (int i = l; i <= j; ++i) {
          const float yr = HR(i, j - 1), zzr = HR(i, j), zzi = HI(i, j);
          const float yi = i == j ? 0.0f : HI(i, j - 1);  // h(j, j-1) is zero
          HI(i, j - 1) = xr * yi + xi * yr + sn * zzi;
          HR(i, j - 1) = xr * yr - xi * yi + sn * zzr;
          HR(i, j) = xr * zzr + xi * zzi - sn * yr;
          HI(i, j) = xr * zzi - xi * zzr - sn * yi;
        }
      }
      if (pi != 0) {
        for (int i = l; i <= en; ++i) {
          const float yr = HR(i, en), yi = HI(i, en);
          HR(i, en) = pr * yr - pi * yi;
          HI(i, en) = pr * yi + pi * yr;
        }
      }
    }
    WR(en) = HR(en, en) + tr;
    WI(en) = HI(en, en) + ti;
  }
}
