// Kernels over contiguous arrays of complex values stored as interleaved float
// pairs (re, im), the inner loops of the complex SVD. Written with GCC/Clang
// vector extensions, two complex values per 16-byte vector, so that they run
// in SIMD registers at any optimisation level and on any target (the compiler
// lowers the vectors to scalar code where there is no SIMD unit). The dot
// product keeps several partial sums, so its rounding differs from a strictly
// sequential sum by the usual few units in the last place.
#pragma once
#include <cstring>

#include "numeric/cfloat.h"

namespace cvec {

typedef float v4 __attribute__((vector_size(16)));

inline v4 load(const float* p) {
  v4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store(float* p, v4 v) { std::memcpy(p, &v, sizeof v); }
// (a, b, c, d) -> (b, a, d, c): real and imaginary parts exchanged.
inline v4 swap_pairs(v4 v) { return __builtin_shufflevector(v, v, 1, 0, 3, 2); }

inline float* fp(cfloat* z) { return reinterpret_cast<float*>(z); }
inline const float* fp(const cfloat* z) { return reinterpret_cast<const float*>(z); }

// sum over i < n of conj(x(i)) y(i)
inline cfloat cdotc(int n, const cfloat* xc, const cfloat* yc) {
  const float* x = fp(xc);
  const float* y = fp(yc);
  v4 re0 = {0, 0, 0, 0}, im0 = re0, re1 = re0, im1 = re0;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const v4 x0 = load(x + 2 * i), y0 = load(y + 2 * i);
    const v4 x1 = load(x + 2 * i + 4), y1 = load(y + 2 * i + 4);
    re0 += x0 * y0;
    im0 += x0 * swap_pairs(y0);
    re1 += x1 * y1;
    im1 += x1 * swap_pairs(y1);
  }
  for (; i + 2 <= n; i += 2) {
    const v4 x0 = load(x + 2 * i), y0 = load(y + 2 * i);
    re0 += x0 * y0;
    im0 += x0 * swap_pairs(y0);
  }
  const v4 re = re0 + re1, im = im0 + im1;
  float sr = (re[0] + re[1]) + (re[2] + re[3]);
  float si = (im[0] - im[1]) + (im[2] - im[3]);
  for (; i < n; ++i) {
    sr += x[2 * i] * y[2 * i] + x[2 * i + 1] * y[2 * i + 1];
    si += x[2 * i] * y[2 * i + 1] - x[2 * i + 1] * y[2 * i];
  }
  return {sr, si};
}

// y(i) += alpha x(i), i < n
inline void caxpy(int n, cfloat alpha, const cfloat* xc, cfloat* yc) {
  const float* x = fp(xc);
  float* y = fp(yc);
  const float ar = alpha.real(), ai = alpha.imag();
  const v4 vr = {ar, ar, ar, ar}, vi = {-ai, ai, -ai, ai};
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const v4 x0 = load(x + 2 * i), x1 = load(x + 2 * i + 4);
    store(y + 2 * i, load(y + 2 * i) + vr * x0 + vi * swap_pairs(x0));
    store(y + 2 * i + 4, load(y + 2 * i + 4) + vr * x1 + vi * swap_pairs(x1));
  }
  for (; i + 2 <= n; i += 2) {
    const v4 x0 = load(x + 2 * i);
    store(y + 2 * i, load(y + 2 * i) + vr * x0 + vi * swap_pairs(x0));
  }
  for (; i < n; ++i) {
    const float xr = x[2 * i], xi = x[2 * i + 1];
    y[2 * i] += ar * xr - ai * xi;
    y[2 * i + 1] += ar * xi + ai * xr;
  }
}

// x(i) *= alpha, i < n
inline void cscal(int n, cfloat alpha, cfloat* xc) {
  float* x = fp(xc);
  const float ar = alpha.real(), ai = alpha.imag();
  const v4 vr = {ar, ar, ar, ar}, vi = {-ai, ai, -ai, ai};
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    const v4 x0 = load(x + 2 * i);
    store(x + 2 * i, vr * x0 + vi * swap_pairs(x0));
  }
  for (; i < n; ++i) {
    const float xr = x[2 * i], xi = x[2 * i + 1];
    x[2 * i] = ar * xr - ai * xi;
    x[2 * i + 1] = ar * xi + ai * xr;
  }
}

// y(i) += a(0) x0(i) + a(1) x1(i) + a(2) x2(i) + a(3) x3(i), i < n: four
// updates in one pass over y. The innermost loop of the complex SVD's back
// transformation, in two variants (numeric/cvec.cpp): caxpy4 calls the wide
// one where the processor has AVX2, the narrow one elsewhere.
void caxpy4(int n, const cfloat* a, const cfloat* x0, const cfloat* x1, const cfloat* x2,
            const cfloat* x3, cfloat* y);
void caxpy4_narrow(int n, const cfloat* a, const cfloat* x0, const cfloat* x1,
                   const cfloat* x2, const cfloat* x3, cfloat* y);
#if defined(__x86_64__) && defined(__GNUC__)
#define QUARNE_CVEC_WIDE 1
// Only on processors with AVX2.
void caxpy4_wide(int n, const cfloat* a, const cfloat* x0, const cfloat* x1, const cfloat* x2,
                 const cfloat* x3, cfloat* y);
#endif
}  // namespace cvec
