// Linear systems A X = R by Gauss elimination with complete pivoting, in
// double precision, after subroutine DGELG of IBM's System/360 Scientific
// Subroutine Package (1968).
#pragma once

// Solves A X = R for the m x m matrix a and n right-hand sides r (m x n),
// both column-major with leading dimension m. On return r holds X and a is
// destroyed (it keeps the reduced rows and the column exchanges). eps is the
// relative tolerance for loss of significance. ier: 0 normal; k - 1 > 0 when
// a pivot not above eps times the first pivot is met at elimination step k
// (the solution is still returned); -1 when m < 1 or a pivot is zero (no
// solution).
void dgelg(double* r, double* a, int m, int n, float eps, int& ier);
