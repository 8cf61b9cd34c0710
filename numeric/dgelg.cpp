#include "numeric/dgelg.h"

#include <cmath>

// The matrix is handled as one array of m*m elements in column-major order,
// 1-based as in the routine's formulas: element (i, j) is a[(j-1)m + i].
void dgelg(double* r0, double* a0, int m, int n, float eps, int& ier) {
  if (m < 1) {
    ier = -1;
    return;
  }
  double* a = a0 - 1;  // a[1 ... m*m]
  double* r = r0 - 1;  // r[1 ... m*n]
  const int mm = m * m;
  const int nm = n * m;

  // The greatest element of the whole matrix is the first pivot; a later
  // element replaces it only when strictly greater.
  ier = 0;
  double piv = 0.0;
  int i = 0;
  for (int l = 1; l <= mm; ++l) {
    double tb = std::fabs(a[l]);
    if (tb > piv) {
      piv = tb;
      i = l;
    }
  }
  const double tol = static_cast<double>(eps) * piv;

  int lst = 1;  // index of the diagonal element (k, k)
  for (int k = 1; k <= m; ++k) {
    if (!(piv > 0.0)) {
      ier = -1;
      return;
    }
    if (ier == 0 && piv <= tol) ier = k - 1;
    double pivi = 1.0 / a[i];
    int j = (i - 1) / m;
    i = i - j * m - k;  // pivot row offset from row k
    j = j + 1 - k;      // pivot column offset from column k

    // Pivot row of every right-hand side divided by the pivot and
    // exchanged with row k.
    for (int l = k; l <= nm; l += m) {
      int ll = l + i;
      double tb = pivi * r[ll];
      r[ll] = r[l];
      r[l] = tb;
    }
    if (k == m) break;

    // Column exchange (rows k ... m), then row exchange with the pivot row
    // divided by the pivot (columns k ... m).
    const int lend = lst + m - k;
    if (j > 0) {
      const int ii = j * m;
      for (int l = lst; l <= lend; ++l) {
        int ll = l + ii;
        double tb = a[l];
        a[l] = a[ll];
        a[ll] = tb;
      }
    }
    for (int l = lst; l <= mm; l += m) {
      int ll = l + i;
      double tb = pivi * a[ll];
      a[ll] = a[l];
      a[l] = tb;
    }
    a[lst] = j;  // the column exchange of this step

    // Elimination below row k and the search for the next pivot.
    piv = 0.0;
    lst = lst + 1;
    j = 0;
    for (int ii = lst; ii <= lend; ++ii) {
      pivi = -a[ii];
      const int ist = ii + m;
      ++j;
      for (int l = ist; l <= mm; l += m) {
        int ll = l - j;
        a[l] = a[l] + pivi * a[ll];
        double tb = std::fabs(a[l]);
        if (tb > piv) {
          piv = tb;
          i = l;
        }
      }
      for (int l = k; l <= nm; l += m) {
        int ll = l + j;
        r[ll] = r[ll] + pivi * r[l];
      }
    }
    lst = lst + m;
  }

  // Back substitution, undoing each step's column exchange.
  if (m == 1) return;
  int ist = mm + m;
  const int lst2 = m + 1;
  for (int i2 = 2; i2 <= m; ++i2) {
    const int ii = lst2 - i2;
    ist = ist - lst2;
    int l = ist - m;
    l = static_cast<int>(a[l] + 0.5);
    for (int j = ii; j <= nm; j += m) {
      double tb = r[j];
      int ll = j;
      for (int k = ist; k <= mm; k += m) {
        ++ll;
        tb = tb - a[k] * r[ll];
      }
      int k = j + l;
      r[j] = r[k];
      r[k] = tb;
    }
  }
}
