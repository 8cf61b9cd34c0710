// Householder least squares with standard errors (Businger & Golub 1965).
#include <cfloat>
#include <cmath>

#include "numeric/fixed_array.h"
#include "numeric/lsq.h"

void golub(float* a, float* x, float* b, int mda, int m, int n, int& ierr) {
  ierr = 1;
  if (n < 1 || m < n || n > kGolubMaxCols || m > kGolubMaxRows || mda < m) return;
  View2<float> A(a, mda, n);
  View1<float> X(x, n), B(b, m);
  for (int i = 1; i <= m; ++i) {
    if (!std::isfinite(B(i))) return;
    for (int j = 1; j <= n; ++j)
      if (!std::isfinite(A(i, j))) return;
  }

  // 1. Triangularisation by reflections I - u u^T with |u|^2 = 2.
  float ubuf[kGolubMaxRows];
  View1<float> U(ubuf, m);
  // A column is dependent on the previous ones when what the reflections leave
  // of it (rows k ... m) is at the level of their rounding errors; an exactly
  // dependent column seldom leaves an exact zero in floating point.
  const double dep = static_cast<double>(m) * FLT_EPSILON;
  for (int k = 1; k <= n; ++k) {
    double s = 0, above = 0;
    for (int i = 1; i < k; ++i) above += static_cast<double>(A(i, k)) * A(i, k);
    for (int i = k; i <= m; ++i) s += static_cast<double>(A(i, k)) * A(i, k);
    if (s <= dep * dep * (above + s)) return;
    float sigma = static_cast<float>(std::sqrt(s));
    if (A(k, k) < 0) sigma = -sigma;
    if (!std::isfinite(sigma)) return;
    U(k) = std::sqrt(1 + A(k, k) / sigma);
    const float f = 1 / (sigma * U(k));
    for (int i = k + 1; i <= m; ++i) U(i) = A(i, k) * f;
    for (int j = k; j <= n; ++j) {
      float t = 0;
      for (int i = k; i <= m; ++i) t += U(i) * A(i, j);
      for (int i = k; i <= m; ++i) A(i, j) -= U(i) * t;
    }
    float t = 0;
    for (int i = k; i <= m; ++i) t += U(i) * B(i);
    for (int i = k; i <= m; ++i) B(i) -= U(i) * t;
  }

  // 2. Back substitution.
  X(n) = B(n) / A(n, n);
  for (int irow = n - 1; irow >= 1; --irow) {
    float sum = 0;
    for (int j = n; j > irow; --j) sum += A(irow, j) * X(j);
    X(irow) = (B(irow) - sum) / A(irow, irow);
  }

  // 3-4. Residual variance; an exactly determined system has none.
  double var = 0;
  if (m > n) {
    for (int i = n + 1; i <= m; ++i) var += static_cast<double>(B(i)) * B(i);
    var /= m - n;
  }

  // 5. Inverse of the triangular factor in place, then (R^-1)(R^-1)^T.
  for (int i = 1; i <= n; ++i) A(i, i) = 1 / A(i, i);
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      double sum = 0;
      for (int k = i; k < j; ++k) sum += static_cast<double>(A(i, k)) * A(k, j);
      A(i, j) = static_cast<float>(-A(j, j) * sum);
    }
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) {
      double sum = 0;
      for (int k = j; k <= n; ++k) sum += static_cast<double>(A(i, k)) * A(j, k);
      A(i, j) = static_cast<float>(sum);
    }

  // 6. Standard errors.
  for (int i = 1; i <= n; ++i) {
    B(i) = m > n ? static_cast<float>(std::sqrt(A(i, i) * var)) : 0.0f;
    if (!std::isfinite(X(i)) || !std::isfinite(B(i))) return;
  }
  ierr = 0;
}
