// Small dense matrices of the Euler solver, column-major, 1-based.
//
// minv is the classic in-place Gauss-Jordan inversion with full pivoting
// that also yields the determinant, as in IBM's System/360 Scientific
// Subroutine Package (1968), subroutine MINV.
#pragma once

namespace depth {

// Inverts the n x n matrix a (column-major, leading dimension n) in place;
// d receives the determinant. l and m are work vectors of n integers (the
// pivot rows and columns). A zero pivot sets d = 0 and returns at once,
// leaving a partly reduced.
void minv(float* a, int n, float& d, int* l, int* m);

// c = a b for an l x n matrix a and an n x m matrix b, each column-major
// with the declared sizes na x ma, nb x mb, nc x mc; every c(i, j) is
// cleared and then accumulated over k in increasing order.
void mmult(const float* a, const float* b, float* c, int l, int n, int m, int na, int ma,
           int nb, int mb, int nc, int mc);

}  // namespace depth
