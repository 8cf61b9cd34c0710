// Complex singular value decomposition and the least-squares solve through it.
//
// csvd1 is the complex SVD of Businger & Golub (1969, Comm. ACM 12, Algorithm
// 358): Householder reduction of the matrix to a real bidiagonal form with the
// right-hand sides carried along, then the implicitly shifted QR iteration of
// Golub & Reinsch (1970, Numer. Math. 14) on the bidiagonal, then the sort into
// decreasing order and the back transformations.
//
// Storage: single precision, column-major, 1-based, everything in place in the
// caller's arrays; complex values are cfloat (float pairs, numeric/cfloat.h).
// Pointers point at element (1, 1). Nothing is allocated.
#pragma once
#include "numeric/cfloat.h"

// Capacities: a fixed row buffer of this many elements, a fixed per-column
// buffer of this many columns.
constexpr int kCsvdMaxRows = 4096;
constexpr int kCsvdMaxCols = 64;
// QR sweeps allowed per singular value before csvd1 gives up (typically two
// or three are needed).
constexpr int kCsvdMaxSweeps = 30;

// Status codes of csvd1 and csvd besides 0 (success) and k > 0 (the QR
// iteration for singular value k did not converge within kCsvdMaxSweeps).
// NaN or Inf in the input, or singular values or right-hand sides beyond the
// float range.
constexpr int kCsvdNonFinite = -1;
// Dimensions outside the conditions below.
constexpr int kCsvdBadSize = -2;

// Decomposes the m x n matrix in columns 1 ... n of a (leading dimension mmax)
// as U diag(s) V^H and transforms columns n+1 ... n+p along: on return they
// hold U^H times the input columns, their rows 1 ... n in the order of s.
// Columns 1 ... n are overwritten by the Householder vectors.
//   s(n): singular values, decreasing, non-negative.
//   u (mmax x nu): the first nu left singular vectors; nu = 0 skips them.
//   v (nmax x nv): the right singular vectors; nv = 0 skips them.
//   b, c, t: real work vectors of n (b and c end as the bidiagonal).
// A matrix with elements beyond 2^50 is decomposed scaled by a power of two
// (exactly) so that no square overflows; s and the right-hand sides are scaled
// back.
// Conditions: 1 <= n <= m <= min(mmax, kCsvdMaxRows), n <= min(nmax,
// kCsvdMaxCols), p >= 0, nu = 0 or n <= nu <= m, nv = 0 or nv = n.
// Returns 0, kCsvdNonFinite, kCsvdBadSize or the index of the singular value
// whose iteration failed; on any non-zero status s, u, v and the right-hand
// sides are not valid.
int csvd1(cfloat* a, int mmax, int nmax, int m, int n, int p, int nu, int nv,
          float* s, cfloat* u, cfloat* v, float* b, float* c, float* t);

// The entry used by the depth methods: a holds (leading dimension m) the
// m x (n - 1) matrix in columns 1 ... n - 1 and the right-hand side in column
// n. Calls csvd1 with p = 1, nu = m, nv = n - 1; u holds m x m values, v
// (n - 1) x (n - 1), wrk at least 3 (n - 1) reals. Returns csvd1's status
// (kCsvdBadSize for n < 2).
int csvd(cfloat* a, int m, int n, float* s, cfloat* u, cfloat* v, float* wrk);

// After csvd with the same a, m, n, s and v: the least-squares solution
// x = V diag(1/s) U^H b in a(1 ... n - 1, 1); column n is divided by s on the
// way. Singular values s(i) <= max(m, n - 1) * FLT_EPSILON * max s are
// treated as zero: their components are dropped (set to 0), which gives the
// minimum-norm solution instead of overflowing ones. Returns the number of
// dropped values (0 for a full-rank system), or kCsvdNonFinite, leaving a
// unchanged, when s, v or the transformed right-hand side hold NaN or Inf, or
// kCsvdBadSize for n < 2 or m < n - 1.
int vsb(cfloat* a, int m, int n, const float* s, const cfloat* v);
