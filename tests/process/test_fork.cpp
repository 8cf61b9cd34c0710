/*
 * Checks the in-place transform fork against a slow sum worked out here, against its own inverse,
 * and on inputs whose spectrum is known in closed form. Random records go through fork and
 * direct_dft, and max_abs_diff reduces each pair to its largest deviation. A last case passes
 * lengths that fork must refuse with status 1, leaving the array as it was.
 */
#include "process/fork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

using cfloat = std::complex<float>;
using process::fork;

namespace {

std::vector<cfloat> random_record(int lx, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<cfloat> v(lx);
  // Braces fix the order of the two draws, real part first, so a seed gives one record.
  for (auto& c : v) c = {u(gen), u(gen)};
  return v;
}

double max_abs_diff(const std::vector<cfloat>& a, const std::vector<cfloat>& b) {
  double e = 0.0;
  for (size_t i = 0; i < a.size(); ++i) e = std::fmax(e, std::abs(a[i] - b[i]));
  return e;
}

// Direct transform of the same scaling, in double precision.
std::vector<cfloat> direct_dft(const std::vector<cfloat>& x, double signi) {
  const int lx = static_cast<int>(x.size());
  std::vector<std::complex<double>> w(lx);
  // One turn of roots is enough, since the exponent repeats every lx: for lx = 8, j = 3, k = 5 the
  // product 15 picks w[7].
  for (int k = 0; k < lx; ++k) w[k] = std::polar(1.0, signi * 2.0 * M_PI * k / lx);
  std::vector<cfloat> out(lx);
  // Scaling by 1/sqrt(lx) in both directions lets the opposite sign undo a transform with no
  // further factor.
  const double sc = 1.0 / std::sqrt(static_cast<double>(lx));
  for (int k = 0; k < lx; ++k) {
    std::complex<double> s = 0.0;
    for (int j = 0; j < lx; ++j) {
      s += std::complex<double>(x[j]) * w[(static_cast<long>(j) * k) % lx];
    }
    out[k] = cfloat(s * sc);
  }
  return out;
}

}  // namespace

TEST(Fork, AgreesWithDirectTransformAndRoundTripsForEveryLength) {
  for (int lx = 1; lx <= 4096; lx *= 2) {
    SCOPED_TRACE(lx);
    const auto input = random_record(lx, 17u + lx);
    for (float signi : {1.0f, -1.0f}) {
      auto x = input;
      ASSERT_EQ(fork(lx, View1<cfloat>(x.data(), lx), signi), 0);
      // Elements are of order 1 both before and after the transform.
      EXPECT_LT(max_abs_diff(x, direct_dft(input, signi)), 2e-5 * std::sqrt(std::log2(lx) + 1));

      // x still holds the transform from above, so this call must bring back the input.
      fork(lx, View1<cfloat>(x.data(), lx), -signi);
      EXPECT_LT(max_abs_diff(x, input), 1e-5);
    }
  }
}

TEST(Fork, ImpulseTransformsToConstant) {
  for (int lx : {1, 2, 8, 512, 4096}) {
    for (float signi : {1.0f, -1.0f}) {
      std::vector<cfloat> x(lx, 0.0f);
      x[0] = 1.0f;
      fork(lx, View1<cfloat>(x.data(), lx), signi);
      const float c = 1.0f / std::sqrt(static_cast<float>(lx));
      for (int k = 0; k < lx; ++k) {
        ASSERT_NEAR(x[k].real(), c, 1e-6f) << lx << " " << k;
        ASSERT_NEAR(x[k].imag(), 0.0f, 1e-6f) << lx << " " << k;
      }
    }
  }
}

TEST(Fork, SignOfExponent) {
  // exp(-i 2 pi 5 (j-1)/64) transformed with +1 is concentrated in element 6.
  const int lx = 64;
  std::vector<cfloat> x(lx);
  for (int j = 0; j < lx; ++j) {
    x[j] = std::polar(1.0f, static_cast<float>(-2.0 * M_PI * 5 * j / lx));
  }
  fork(lx, View1<cfloat>(x.data(), lx), 1.0f);
  // All 64 terms add in phase at k = 5, giving 64 / sqrt(64) = 8; the opposite sign convention
  // would peak at k = 59.
  for (int k = 0; k < lx; ++k) EXPECT_NEAR(std::abs(x[k]), k == 5 ? 8.0f : 0.0f, 1e-5f) << k;
}

TEST(Fork, RefusesLengthsThatAreNotPowersOfTwoInTheArray) {
  std::vector<cfloat> x = random_record(16, 3u);
  const auto before = x;
  // 32 is a power of two but exceeds the 16 elements of the view.
  for (int lx : {0, -4, 3, 12, 32}) {
    EXPECT_EQ(fork(lx, View1<cfloat>(x.data(), 16), 1.0f), 1) << lx;
    EXPECT_EQ(x, before) << lx;
  }
}
