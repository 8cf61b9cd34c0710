// Evaluation of a monic complex polynomial.
#include "numeric/fixed_array.h"
#include "numeric/roots.h"

namespace {

// z^k by repeated squaring, k >= 1.
cfloat ipow(cfloat z, int k) {
  cfloat r = 1;
  for (;;) {
    if (k & 1) r = cmul(r, z);
    k >>= 1;
    if (k == 0) return r;
    z = cmul(z, z);
  }
}

}  // namespace

cfloat cpoly(const cfloat* a, int n, cfloat z) {
  if (n <= 0) return 0;
  View1<const cfloat> A(a, n);
  cfloat value = ipow(z, n);
  for (int i = 1; i < n; ++i) value += cmul(A(i), ipow(z, n - i));
  return value + A(n);
}
