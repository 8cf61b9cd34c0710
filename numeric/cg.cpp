// Eigenvalues of a complex general matrix: balance, reduce to Hessenberg form,
// complex QR.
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
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i)
      if (!std::isfinite(AR(i, j)) || !std::isfinite(AI(i, j))) { ierr = n; return; }
  int low, igh;
  cbal(nm, n, ar, ai, low, igh, fv1);
  corth(nm, n, low, igh, ar, ai, fv2, fv3);
  comqr(nm, n, low, igh, ar, ai, wr, wi, ierr);
}
