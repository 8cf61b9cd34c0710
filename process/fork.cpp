// Decimation in time after a bit-reversed reordering; the scale is applied
// during the reordering so each element is touched once for it.
#include "process/fork.h"

#include <cmath>

namespace process {

int fork(int lx, View1<std::complex<float>> cx, float signi) {
  if (lx < 1 || lx > cx.n || (lx & (lx - 1)) != 0) return 1;
  const float pi = 3.1415927f;
  const float sc = std::sqrt(1.0f / static_cast<float>(lx));

  int j = 1;
  for (int i = 1; i <= lx; ++i) {
    if (i <= j) {
      const std::complex<float> ci = cx(i);
      cx(i) = cx(j) * sc;
      cx(j) = ci * sc;
    }
    int m = lx / 2;
    while (j > m && m >= 1) {
      j -= m;
      m /= 2;
    }
    j += m;
  }

  int istep = 0;
  for (int l = 1; l < lx; l = istep) {
    istep = 2 * l;
    for (int m = 1; m <= l; ++m) {
      const float arg = pi * signi * static_cast<float>(m - 1) / static_cast<float>(l);
      const float wr = std::cos(arg);
      const float wi = std::sin(arg);
      for (int i = m; i <= lx; i += istep) {
        std::complex<float>& a = cx(i);
        std::complex<float>& b = cx(i + l);
        const float tr = wr * b.real() - wi * b.imag();
        const float ti = wr * b.imag() + wi * b.real();
        b = {a.real() - tr, a.imag() - ti};
        a = {a.real() + tr, a.imag() + ti};
      }
    }
  }
  return 0;
}

}  // namespace process
