// The complex vector kernels against plain double arithmetic, over lengths that
// exercise the vector bodies and every tail.
#include <gtest/gtest.h>

#include <complex>
#include <random>
#include <vector>

#include "numeric/cvec.h"

namespace {

using cd = std::complex<double>;

std::vector<cfloat> random_vector(int n, std::mt19937& gen) {
  std::uniform_real_distribution<float> r(-1, 1);
  std::vector<cfloat> v(n);
  for (cfloat& x : v) x = cfloat(r(gen), r(gen));
  return v;
}

TEST(Cvec, KernelsMatchDoubleArithmetic) {
  std::mt19937 gen(9);
  using Fused = void (*)(int, const cfloat*, const cfloat*, const cfloat*, const cfloat*,
                         const cfloat*, cfloat*);
  // The variants share one signature, so each runs on the same input against the same expected
  // result.
  std::vector<Fused> fused = {cvec::caxpy4, cvec::caxpy4_narrow};
#ifdef QUARNE_CVEC_WIDE
  // The wide kernel may be called only where the processor has AVX2; elsewhere its instructions
  // would fault.
  if (__builtin_cpu_supports("avx2")) fused.push_back(cvec::caxpy4_wide);
#endif
  // Lengths 0 to 11 include the empty vector and every remainder modulo 4 and 8.
  for (int n = 0; n <= 11; ++n) {
    SCOPED_TRACE(n);
    const auto x = random_vector(n, gen), y = random_vector(n, gen);
    const auto a = random_vector(4, gen);
    // The rounding of the dot product grows with its length. The + 1 keeps the bound positive at n
    // = 0, where the strict comparison is 0 < tol.
    const double tol = 1e-6 * (n + 1);

    cd dot = 0;
    // The first argument is the conjugated one.
    for (int i = 0; i < n; ++i) dot += std::conj(cd(x[i])) * cd(y[i]);
    EXPECT_LT(std::abs(cd(cvec::cdotc(n, x.data(), y.data())) - dot), tol);

    // The kernels update in place; copies preserve x and y for the expected values.
    auto y1 = y;
    cvec::caxpy(n, a[0], x.data(), y1.data());
    auto x1 = x;
    cvec::cscal(n, a[1], x1.data());
    for (int i = 0; i < n; ++i) {
      EXPECT_LT(std::abs(cd(y1[i]) - (cd(y[i]) + cd(a[0]) * cd(x[i]))), 1e-6);
      EXPECT_LT(std::abs(cd(x1[i]) - cd(a[1]) * cd(x[i])), 1e-6);
    }

    const auto x2 = random_vector(n, gen), x3 = random_vector(n, gen), x4 = random_vector(n, gen);
    for (Fused f : fused) {
      auto y4 = y;
      f(n, a.data(), x.data(), x2.data(), x3.data(), x4.data(), y4.data());
      for (int i = 0; i < n; ++i) {
        const cd want = cd(y[i]) + cd(a[0]) * cd(x[i]) + cd(a[1]) * cd(x2[i]) +
                        cd(a[2]) * cd(x3[i]) + cd(a[3]) * cd(x4[i]);
        EXPECT_LT(std::abs(cd(y4[i]) - want), 4e-6);
      }
    }
  }
}

}  // namespace
