// Roots of monic complex polynomials as the eigenvalues of their companion
// matrices, by the complex eigenvalue path of EISPACK (Smith et al. 1976,
// Matrix Eigensystem Routines - EISPACK Guide): balancing (Parlett & Reinsch
// 1969), unitary reduction to Hessenberg form (Martin & Wilkinson 1968) and the
// complex QR algorithm with origin shifts (Francis 1961; Wilkinson 1965).
//
// Matrices are real and imaginary parts in separate float arrays, column-major
// with leading dimension nm, 1-based; pointers point at element (1, 1).
// Everything works in place; nothing is allocated.
//
// Non-finite input: cg and comqr report it through ierr (see there); the
// other routines propagate NaN or Inf into their results. Every routine ends in
// bounded time on any input.
#pragma once
#include "numeric/cfloat.h"

// z^n + a(1) z^(n-1) + ... + a(n-1) z + a(n); 0 for n <= 0. Each power by
// repeated squaring, the terms added in order, a(n) last.
cfloat cpoly(const cfloat* a, int n, cfloat z);

// Eigenvalues (wr, wi) of the complex n x n matrix (ar, ai), in no particular
// order; ar and ai are destroyed, fv1 ... fv3 are work vectors of n. matz, zr
// and zi are accepted and ignored (no eigenvectors). ierr: 0 success; 10 n when
// n > nm (nothing done); otherwise comqr's status. A matrix holding NaN or Inf
// gives ierr = n (no eigenvalue valid) without iterating. A matrix with
// elements beyond 2^40 is solved scaled by a power of two (exactly), so that no
// product overflows; an eigenvalue beyond the float range then comes back
// infinite.
void cg(int nm, int n, float* ar, float* ai, float* wr, float* wi, int matz,
        float* zr, float* zi, float* fv1, float* fv2, float* fv3, int& ierr);

// Balancing: rows and columns isolating eigenvalues are permuted to the ends
// (rows and columns low ... igh remain), the rest scaled by powers of 16.
// scale(j) records the permutations and the scale factors.
void cbal(int nm, int n, float* ar, float* ai, int& low, int& igh, float* scale);

// Householder reduction of rows and columns low ... igh to upper Hessenberg
// form by unitary similarity; ortr, orti (n) receive the reflection vectors.
// Elements below the subdiagonal are left as they come.
void corth(int nm, int n, int low, int igh, float* ar, float* ai, float* ortr,
           float* orti);

// Eigenvalues of the upper Hessenberg matrix (hr, hi) by complex QR with
// shifts; those outside low ... igh are read off the diagonal. Budget 30 n
// iterations in total, exceptional shifts after 10 and 20 iterations on one
// eigenvalue. ierr = 0, or en when the budget ran out while eigenvalue en was
// sought: then only en+1 ... n are valid; ierr = n (none valid) when the upper
// Hessenberg part holds NaN or Inf. hr, hi are destroyed.
void comqr(int nm, int n, int low, int igh, float* hr, float* hi, float* wr,
           float* wi, int& ierr);

// (cr, ci) = (ar + i ai) / (br + i bi), both scaled by |br| + |bi| first.
void cdiv(float ar, float ai, float br, float bi, float& cr, float& ci);

// Principal square root (yr, yi) of (xr, xi).
void csroot(float xr, float xi, float& yr, float& yi);

// sqrt(a^2 + b^2) without destructive underflow or overflow (Moler & Morrison
// 1983); 0 for a = b = 0.
float pythag(float a, float b);
