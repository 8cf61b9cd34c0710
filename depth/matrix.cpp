#include "depth/matrix.h"

#include <cmath>

#include "numeric/fixed_array.h"

namespace depth {

void minv(float* a, int n, float& d, int* l, int* m) {
  View2<float> A(a, n, n);
  View1<int> L(l, n), M(m, n);
  d = 1.0f;
  for (int k = 1; k <= n; ++k) {
    // Largest element of the trailing submatrix; a later one only when larger.
    L(k) = k;
    M(k) = k;
    float biga = A(k, k);
    for (int j = k; j <= n; ++j)
      for (int i = k; i <= n; ++i)
        if (std::fabs(biga) < std::fabs(A(i, j))) {
          biga = A(i, j);
          L(k) = i;
          M(k) = j;
        }
    // Interchange rows.
    int j = L(k);
    if (j > k)
      for (int i = 1; i <= n; ++i) {
        float hold = -A(k, i);
        A(k, i) = A(j, i);
        A(j, i) = hold;
      }
    // Interchange columns.
    int i = M(k);
    if (i > k)
      for (int jj = 1; jj <= n; ++jj) {
        float hold = -A(jj, k);
        A(jj, k) = A(jj, i);
        A(jj, i) = hold;
      }
    if (biga == 0.0f) {
      d = 0.0f;
      return;
    }
    // Divide the pivot column by minus the pivot.
    for (int ii = 1; ii <= n; ++ii)
      if (ii != k) A(ii, k) = A(ii, k) / (-biga);
    // Reduce the matrix.
    for (int ii = 1; ii <= n; ++ii) {
      if (ii == k) continue;
      float hold = A(ii, k);
      for (int jj = 1; jj <= n; ++jj)
        if (jj != k) A(ii, jj) = hold * A(k, jj) + A(ii, jj);
    }
    // Divide the pivot row by the pivot.
    for (int jj = 1; jj <= n; ++jj)
      if (jj != k) A(k, jj) = A(k, jj) / biga;
    d = d * biga;
    A(k, k) = 1.0f / biga;
  }
  // Undo the interchanges in reverse order.
  for (int k = n - 1; k >= 1; --k) {
    int i = L(k);
    if (i > k)
      for (int jj = 1; jj <= n; ++jj) {
        float hold = A(jj, k);
        A(jj, k) = -A(jj, i);
        A(jj, i) = hold;
      }
    int j = M(k);
    if (j > k)
      for (int ii = 1; ii <= n; ++ii) {
        float hold = A(k, ii);
        A(k, ii) = -A(j, ii);
        A(j, ii) = hold;
      }
  }
}

void mmult(const float* a, const float* b, float* c, int l, int n, int m, int na, int ma,
           int nb, int mb, int nc, int mc) {
  View2<const float> A(a, na, ma);
  View2<const float> B(b, nb, mb);
  View2<float> C(c, nc, mc);
  for (int j = 1; j <= m; ++j)
    for (int i = 1; i <= l; ++i) {
      // The sum of c(i, j) kept in a register: the same additions in the
      // same order, without a store per term.
      float s = 0.0f;
      for (int k = 1; k <= n; ++k) s += A(i, k) * B(k, j);
      C(i, j) = s;
    }
}

}  // namespace depth
