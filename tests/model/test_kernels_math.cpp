// The kernels' own arctangent and logarithm against double precision, and
// their four-lane forms against the scalar ones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "model/kernel_math.h"

namespace {

using kernels::vf4;

// Distance from the double value in units of the float spacing there.
double ulps(float got, double want) {
  // The spacing comes from the rounded value, but the difference is taken against the unrounded
  // double. Near 1 the spacing is about 1.2e-7. For a wanted zero it is the smallest denormal, so
  // in practice the result must be zero too.
  const float w = static_cast<float>(want);
  const double spacing = std::nextafter(std::fabs(w), INFINITY) - std::fabs(w);
  return std::fabs(got - want) / spacing;
}

// Signed magnitudes spread over twelve decades.
float spread(std::mt19937& g) {
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  return u(g) * std::pow(10.0f, 6.0f * u(g));
}

TEST(KernelMath, ArctangentWithinThreeUlpsAndLanesAgree) {
  std::mt19937 g(11);
  double worst = 0.0;
  for (int i = 0; i < 200000; ++i) {
    vf4 y, x;
    for (int k = 0; k < 4; ++k) {
      y[k] = spread(g);
      x[k] = spread(g);
    }
    const vf4 v = kernels::arctan2(y, x);
    for (int k = 0; k < 4; ++k) {
      const float s = kernels::arctan2(y[k], x[k]);
      // The lanes must equal the scalar form exactly, not just closely. With that settled,
      // measuring the error of the scalar result covers both forms.
      ASSERT_EQ(v[k], s);
      worst = std::max(worst, ulps(s, std::atan2(double(y[k]), double(x[k]))));
    }
  }
  EXPECT_LE(worst, 3.0);
  // Axes, signed zeros and the octant boundaries, as std::atan2.
  const float pts[][2] = {{0.0f, 0.0f},  {-0.0f, 0.0f}, {0.0f, -0.0f}, {-0.0f, -0.0f},
                          {0.0f, -2.0f}, {-0.0f, -2.0f}, {3.0f, 0.0f}, {-3.0f, 0.0f},
                          {1.0f, 1.0f},  {-1.0f, -1.0f}, {1e-30f, -1.0f}, {0.41421356f, 1.0f}};
  for (const auto& p : pts) {
    const float want = std::atan2(p[0], p[1]);
    const float got = kernels::arctan2(p[0], p[1]);
    EXPECT_LE(ulps(got, want), 1.0) << p[0] << " " << p[1];
    // The distance in ulps cannot tell -0 from +0, so the sign is compared separately. It matters
    // on the negative x axis as well, where the sign of a zero y chooses between pi and -pi.
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << p[0] << " " << p[1];
  }
}

TEST(KernelMath, LogarithmWithinTwoUlpsAndLibraryOutsideNormals) {
  std::mt19937 g(12);
  // exp(-87) is about 1.7e-38 and exp(88) about 1.7e38, both inside the normal float range, so
  // this loop stays clear of the special values tested below.
  std::uniform_real_distribution<float> e(-87.0f, 88.0f), near1(-1e-3f, 1e-3f);
  double worst = 0.0;
  for (int i = 0; i < 200000; ++i) {
    vf4 x;
    // Lane 0 stays within 0.001 of 1, where the logarithm passes through zero and a small absolute
    // error becomes many ulps.
    for (int k = 0; k < 4; ++k) x[k] = k == 0 ? 1.0f + near1(g) : std::exp(e(g));
    const vf4 v = kernels::logn(x);
    for (int k = 0; k < 4; ++k) {
      const float s = kernels::logn(x[k]);
      ASSERT_EQ(v[k], s);
      worst = std::max(worst, ulps(s, std::log(double(x[k]))));
    }
  }
  EXPECT_LE(worst, 2.0);
  const float lim = std::numeric_limits<float>::max();
  const float odd[] = {0.0f, -0.0f, 1e-40f, INFINITY, 1.0f, 2.0f, 0.5f, lim,
                       std::numeric_limits<float>::min()};
  for (float x : odd) EXPECT_FLOAT_EQ(kernels::logn(x), std::log(x)) << x;
  // NaN compares unequal to itself, so these inputs cannot join the table above.
  EXPECT_TRUE(std::isnan(kernels::logn(NAN)));
  EXPECT_TRUE(std::isnan(kernels::logn(-1.0f)));
  // A lane with an odd value leaves the others alone.
  const vf4 v = kernels::logn(vf4{2.0f, 0.0f, 1e-40f, 10.0f});
  EXPECT_EQ(v[0], kernels::logn(2.0f));
  EXPECT_EQ(v[1], -INFINITY);
  EXPECT_EQ(v[2], std::log(1e-40f));
  EXPECT_EQ(v[3], kernels::logn(10.0f));
}

TEST(KernelMath, AnglesFoldIntoTheirRanges) {
  // angle0 gives angles from 0 up to two pi: -pi/2 becomes 1.5 pi. fold brings an angle back
  // towards zero by a full turn: 1.5 pi - 2 pi = -0.5 pi. A value already in range, such as 3,
  // must come back unchanged.
  EXPECT_FLOAT_EQ(kernels::angle0(-1.0f, 0.0f), 1.5f * kernels::pi);
  EXPECT_FLOAT_EQ(kernels::angle0(-0.0f, -1.0f), kernels::pi);
  EXPECT_FLOAT_EQ(kernels::fold(1.5f * kernels::pi), -0.5f * kernels::pi);
  EXPECT_FLOAT_EQ(kernels::fold(-1.5f * kernels::pi), 0.5f * kernels::pi);
  EXPECT_EQ(kernels::fold(3.0f), 3.0f);
}

}  // namespace
