// Eigenvalues of a complex general matrix: balance, reduce to Hessenberg form,
// complex QR.
#include <algorithm>
#include <cmath>

#include "numeric/fixed_array.h"
#include "numeric/roots.h"

void cg(int nm, int n, float* ar, float* ai, float* wr, float* wi, int matz,
        float* zr, float* zi, float* fv1, float* fv2, float* fv3, int& ierr) {
  (void)matz;
  (void)zr;
  (void)zi;
  if (n > nm) { ierr = 10 * n; return; }
  ierr = 0;
  if (n <= 0) return;
  // NaN or Inf would only burn the iteration budget (and can make the
  // balancing's norms meaningless); no eigenvalue is valid then.
  View2<float> AR(ar, nm, n), AI(ai, nm, n);
  float amax = 0;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) {
      if (!std::isfinite(AR(i, j)) || !std::isfinite(AI(i, j))) { ierr = n; return; }
      amax = std::max(amax, std::max(std::fabs(AR(i, j)), std::fabs(AI(i, j))));
    }
  // Products of elements beyond about 1e19 overflow; such a matrix is solved
  // scaled by a power of two, which changes no rounding, and its eigenvalues
  // scaled back.
  const int scale = amax > 0x1p40f ? std::ilogb(amax) + 1 : 0;
  if (scale != 0) {
    const float f1 = std::ldexp(1.0f, -(scale / 2)), f2 = std::ldexp(1.0f, -(scale - scale / 2));
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= n; ++i) {
        AR(i, j) = (AR(i, j) * f1) * f2;
        AI(i, j) = (AI(i, j) * f1) * f2;
      }
  }
  int low, igh;
  cbal(nm, n, ar, ai, low, igh, fv1);
  corth(nm, n, low, igh, ar, ai, fv2, fv3);
  comqr(nm, n, low, igh, ar, ai, wr, wi, ierr);
  if (scale != 0) {
    const float g1 = std::ldexp(1.0f, scale / 2), g2 = std::ldexp(1.0f, scale - scale / 2);
    View1<float> WR(wr, n), WI(wi, n);
    for (int k = ierr + 1; k <= n; ++k) {
      WR(k) = (WR(k) * g1) * g2;
      WI(k) = (WI(k) * g1) * g2;
    }
  }
}
