// The fused four-term complex update of numeric/cvec.h in two variants: one
// for 16-byte vectors (two complex values, any target) and, on x86-64, one for
// the 32-byte vectors of AVX2 (four complex values), used when the processor
// has AVX2. The wide variant is written out without helper calls so that it
// compiles for its own target alone.
#include "numeric/cvec.h"

namespace cvec {

// Needs four coefficients in a even when n is 0, since all are read before the loop; y is then
// left untouched. An x array may be y itself, because each block is loaded before it is stored,
// but a shifted overlap would read values already updated.
void caxpy4_narrow(int n, const cfloat* a, const cfloat* x0c, const cfloat* x1c,
                   const cfloat* x2c, const cfloat* x3c, cfloat* yc) {
  const float *x0 = fp(x0c), *x1 = fp(x1c), *x2 = fp(x2c), *x3 = fp(x3c);
  float* y = fp(yc);
#define QUARNE_RE(k) v4{a[k].real(), a[k].real(), a[k].real(), a[k].real()}
// The signs carry i * i = -1. For a = 2 + 3i and x = 4 + 5i, r * v gives (8, 10), i * swapped v
// gives (-15, 12), and their sum (-7, 22) is the product.
#define QUARNE_IM(k) v4{-a[k].imag(), a[k].imag(), -a[k].imag(), a[k].imag()}
  const v4 r0 = QUARNE_RE(0), r1 = QUARNE_RE(1), r2 = QUARNE_RE(2), r3 = QUARNE_RE(3);
  const v4 i0 = QUARNE_IM(0), i1 = QUARNE_IM(1), i2 = QUARNE_IM(2), i3 = QUARNE_IM(3);
#undef QUARNE_RE
#undef QUARNE_IM
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    // Offset in floats, two per complex value.
    const int o = 2 * i;
    const v4 v0 = load(x0 + o), v1 = load(x1 + o), v2 = load(x2 + o), v3 = load(x3 + o);
    const v4 p = (r0 * v0 + i0 * swap_pairs(v0)) + (r1 * v1 + i1 * swap_pairs(v1));
    const v4 q = (r2 * v2 + i2 * swap_pairs(v2)) + (r3 * v3 + i3 * swap_pairs(v3));
    store(y + o, load(y + o) + (p + q));
  }
  // At most one value is left: n = 5 takes blocks at i = 0 and 2, then i = 4 here. The terms are
  // paired as in the vector loop because float addition depends on grouping.
  if (i < n)
    yc[i] += (cmul(a[0], x0c[i]) + cmul(a[1], x1c[i])) + (cmul(a[2], x2c[i]) + cmul(a[3], x3c[i]));
}

#ifdef QUARNE_CVEC_WIDE
__attribute__((target("avx2")))
void caxpy4_wide(int n, const cfloat* a, const cfloat* x0c, const cfloat* x1c,
                 const cfloat* x2c, const cfloat* x3c, cfloat* yc) {
  typedef float v8 __attribute__((vector_size(32)));
  const float *x0 = fp(x0c), *x1 = fp(x1c), *x2 = fp(x2c), *x3 = fp(x3c);
  float* y = fp(yc);
#define QUARNE_RE(k) v8{a[k].real(), a[k].real(), a[k].real(), a[k].real(), \
                        a[k].real(), a[k].real(), a[k].real(), a[k].real()}
#define QUARNE_IM(k) v8{-a[k].imag(), a[k].imag(), -a[k].imag(), a[k].imag(), \
                        -a[k].imag(), a[k].imag(), -a[k].imag(), a[k].imag()}
  const v8 r0 = QUARNE_RE(0), r1 = QUARNE_RE(1), r2 = QUARNE_RE(2), r3 = QUARNE_RE(3);
  const v8 i0 = QUARNE_IM(0), i1 = QUARNE_IM(1), i2 = QUARNE_IM(2), i3 = QUARNE_IM(3);
#undef QUARNE_RE
#undef QUARNE_IM
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const int o = 2 * i;
    v8 v0, v1, v2, v3, acc;
    // Copying through memcpy asks no 32-byte alignment of the arrays, which a dereferenced v8
    // pointer would.
    std::memcpy(&v0, x0 + o, sizeof(v8));
    std::memcpy(&v1, x1 + o, sizeof(v8));
    std::memcpy(&v2, x2 + o, sizeof(v8));
    std::memcpy(&v3, x3 + o, sizeof(v8));
    std::memcpy(&acc, y + o, sizeof(v8));
    // Exchanges the two floats within each complex value, as swap_pairs does for v4.
    const v8 s0 = __builtin_shufflevector(v0, v0, 1, 0, 3, 2, 5, 4, 7, 6);
    const v8 s1 = __builtin_shufflevector(v1, v1, 1, 0, 3, 2, 5, 4, 7, 6);
    const v8 s2 = __builtin_shufflevector(v2, v2, 1, 0, 3, 2, 5, 4, 7, 6);
    const v8 s3 = __builtin_shufflevector(v3, v3, 1, 0, 3, 2, 5, 4, 7, 6);
    acc += ((r0 * v0 + i0 * s0) + (r1 * v1 + i1 * s1)) +
           ((r2 * v2 + i2 * s2) + (r3 * v3 + i3 * s3));
    std::memcpy(y + o, &acc, sizeof(v8));
  }
  // Up to three values remain: n = 7 leaves i = 4, 5 and 6.
  for (; i < n; ++i)
    yc[i] += (cmul(a[0], x0c[i]) + cmul(a[1], x1c[i])) + (cmul(a[2], x2c[i]) + cmul(a[3], x3c[i]));
}
#endif

void caxpy4(int n, const cfloat* a, const cfloat* x0, const cfloat* x1, const cfloat* x2,
            const cfloat* x3, cfloat* y) {
#ifdef QUARNE_CVEC_WIDE
  // The processor is queried once, on the first call; later calls reuse the answer.
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return caxpy4_wide(n, a, x0, x1, x2, x3, y);
#endif
  caxpy4_narrow(n, a, x0, x1, x2, x3, y);
}

}  // namespace cvec
