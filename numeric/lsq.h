// Real linear least squares by Householder triangularisation (Businger & Golub
// 1965, Numer. Math. 7; Golub 1965) with standard errors of the solution, and
// the fit of a bell-shaped peak through it.
//
// Storage: single precision, column-major, 1-based; pointers point at element
// (1, 1). Squared norms and the inner products of the error step are
// accumulated in double precision. Nothing is allocated.
#pragma once

// Capacity of golub's fixed Householder vector (rows) and its column limit.
constexpr int kGolubMaxRows = 4096;
constexpr int kGolubMaxCols = 100;
// Largest window misac fits.
constexpr int kMisacMaxSamples = 51;

// Least-squares solution x(n) of a x ~ b for the m x n matrix a (leading
// dimension mda). On success (ierr = 0): b(1 ... n) the standard errors of x
// (0 for m = n), the upper triangle of a (rows and columns 1 ... n) the
// unscaled covariance (a^T a)^-1; the rest of a and b(n+1 ... m) destroyed.
// ierr = 1 when a column is dependent on the previous ones (what the earlier
// reflections leave of it is at most m * FLT_EPSILON of its norm), when the
// result overflows, or, leaving a and b unchanged, when m < n, n < 1,
// n > kGolubMaxCols, m > kGolubMaxRows, mda < m or a or b hold NaN or Inf.
void golub(float* a, float* x, float* b, int mda, int m, int n, int& ierr);

// Fits y = alpha^2 / ((u - x0)^2 + z0^2) to the iw samples y(1 ... iw) at
// interval d, u measured from the window centre (sample iw / 2 + 1), by the
// least-squares fit of 1/y with a parabola. On success (ierr = 0) z0 > 0 and
// alpha > 0. ierr = 1 when golub fails, when the fit is not a peak (fitted
// z0^2 <= 0 or alpha^2 <= 0), when a sample is 0, NaN or Inf, when iw is
// outside 3 ... kMisacMaxSamples, or when the fit overflows; alpha and x0 may
// then hold intermediate values.
void misac(const float* y, int iw, float d, float& x0, float& z0, float& alpha,
           int& ierr);
