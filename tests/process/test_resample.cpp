#include "process/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using process::resample;

namespace {

// One profile as the workspace holds it: positions, altitudes, values and the
// distance table with easting and northing.
struct Samples {
  std::vector<float> x, z, f, dm, xm, ym;
  float dx = -1.0f;

  // Linear z, xm, ym and a given value function on positions x.
  Samples(const std::vector<float>& pos, double (*value)(double)) : x(pos) {
    for (float p : pos) {
      z.push_back(-0.1f * p - 2.0f);
      f.push_back(static_cast<float>(value(p)));
      dm.push_back(p);
      xm.push_back(300.0f + 0.6f * p);
      ym.push_back(-0.8f * p);
    }
  }
  int run() {
    const int n = static_cast<int>(x.size());
    auto v = [n](std::vector<float>& a) { return View1<float>(a.data(), n); };
    return resample(v(x), v(z), v(f), v(dm), v(xm), v(ym), n, dx);
  }
  // Bit for bit, so that a NaN position compares equal to itself.
  bool operator==(const Samples& o) const {
    auto same = [](const std::vector<float>& a, const std::vector<float>& b) {
      return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
    };
    return same(x, o.x) && same(z, o.z) && same(f, o.f) && same(dm, o.dm) && same(xm, o.xm) &&
           same(ym, o.ym);
  }
};

double line(double p) { return 3.0 * p + 2.0; }
double wave(double p) { return std::sin(p); }

}  // namespace

TEST(Resample, UnevenPositionsOntoTheEvenGrid) {
  // Increasing and decreasing positions give the same grid and values.
  struct Case { std::vector<float> pos, grid; float dx; };
  const Case cases[] = {{{0, 1, 2, 4, 5}, {0, 1.25f, 2.5f, 3.75f, 5}, 1.25f},
                        {{5, 4, 2, 1, 0}, {5, 3.75f, 2.5f, 1.25f, 0}, -1.25f}};
  for (const Case& c : cases) {
    Samples pr(c.pos, line);
    ASSERT_EQ(pr.run(), process::resample_ok);
    EXPECT_FLOAT_EQ(pr.dx, c.dx);
    for (size_t i = 0; i < c.grid.size(); ++i) {
      const float g = c.grid[i];
      EXPECT_FLOAT_EQ(pr.x[i], g);
      EXPECT_FLOAT_EQ(pr.dm[i], g);
      // A line stays a line; the ends keep their values exactly.
      EXPECT_NEAR(pr.f[i], 3.0f * g + 2.0f, 1e-5f);
      EXPECT_NEAR(pr.z[i], -0.1f * g - 2.0f, 1e-5f);
      EXPECT_NEAR(pr.xm[i], 300.0f + 0.6f * g, 1e-4f);
      EXPECT_NEAR(pr.ym[i], -0.8f * g, 1e-5f);
    }
    EXPECT_EQ(pr.f.front(), line(c.pos.front()));
    EXPECT_EQ(pr.f.back(), line(c.pos.back()));
  }
}

TEST(Resample, SmoothProfileFollowsItsFunction) {
  // sin over 0..3 pi (zero curvature at both ends) at irregular positions.
  std::vector<float> pos;
  const int n = 120;
  for (int i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / (n - 1);
    pos.push_back(static_cast<float>(3.0 * M_PI * (u + 0.04 * std::sin(7.0 * u) * u * (1 - u))));
  }
  Samples pr(pos, wave);
  ASSERT_EQ(pr.run(), process::resample_ok);
  for (int i = 0; i < n; ++i) {
    ASSERT_NEAR(pr.x[i], 3.0 * M_PI * i / (n - 1), 1e-5);
    EXPECT_NEAR(pr.f[i], std::sin(pr.x[i]), 2e-5) << i;
  }
}

TEST(Resample, EvenProfileChangesOnlyByRounding) {
  std::vector<float> pos;
  for (int i = 0; i < 4095; ++i) pos.push_back(10.0f + 0.5f * i);
  Samples pr(pos, wave);
  const Samples before = pr;
  ASSERT_EQ(pr.run(), process::resample_ok);
  for (size_t i = 0; i < pos.size(); ++i) {
    ASSERT_NEAR(pr.x[i], before.x[i], 2e-4f);
    ASSERT_NEAR(pr.f[i], before.f[i], 2e-5f);
    ASSERT_NEAR(pr.xm[i], before.xm[i], 2e-3f);
  }
}

TEST(Resample, DistanceTableOfANegatedProfileStaysInItsOwnFrame) {
  // The load negated the distances of this file; the table keeps them as read.
  Samples pr({0, 1, 2, 4, 5}, line);
  pr.dm = {0, -1, -2, -4, -5};
  ASSERT_EQ(pr.run(), process::resample_ok);
  const std::vector<float> expected = {0, -1.25f, -2.5f, -3.75f, -5};
  EXPECT_EQ(pr.dm, expected);
}

TEST(Resample, RefusesPositionsThatAreNotMonotonic) {
  const std::vector<std::vector<float>> cases = {
      {0, 2, 1, 3}, {0, 1, 1, 2}, {3, 3}, {0, 1, 2, 1.5f}, {0, NAN, 2}, {0, 1, INFINITY}};
  for (const auto& pos : cases) {
    Samples pr(pos, line);
    const Samples before = pr;
    EXPECT_EQ(pr.run(), process::resample_not_monotonic);
    EXPECT_TRUE(pr == before);
    EXPECT_EQ(pr.dx, 0.0f);
  }
}

TEST(Resample, CountsWithoutAGrid) {
  Samples one({4.0f}, line);
  EXPECT_EQ(one.run(), process::resample_bad_count);
  EXPECT_EQ(one.dx, 0.0f);
  // Two samples: only the interval; nothing moves.
  Samples two({4.0f, 1.0f}, line);
  const Samples before = two;
  EXPECT_EQ(two.run(), process::resample_ok);
  EXPECT_EQ(two.dx, -3.0f);
  EXPECT_TRUE(two == before);
}
