#include "process/upcont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/process/fields.h"

using process::upcont;
using process::upcont_factor;

namespace {

struct Result { int status; std::vector<float> co; };

Result run(float zup, float pcd, float alphad, const std::vector<float>& values,
           const std::vector<float>& x) {
  const int n = static_cast<int>(values.size());
  Result r{0, std::vector<float>(n, -99.0f)};
  r.status = upcont(zup, pcd, alphad, n, View1<const float>(values.data(), n),
                    View1<const float>(x.data(), n), View1<float>(r.co.data(), n));
  return r;
}

std::vector<float> positions(int n, float dx) {
  std::vector<float> x(n);
  for (int i = 0; i < n; ++i) x[i] = 100.0f + dx * i;
  return x;
}

}  // namespace

TEST(Upcont, DirectionOfTheContinuedProfile) {
  struct Case { int isor; float inc, dec; };
  const Case cases[] = {{1, 62.0f, -4.0f}, {2, 1.0e38f, 0.0f}, {3, 90.0f, 0.0f},
                        {4, 35.0f, 12.0f}, {5, 1.0e38f, 0.0f}};
  for (const Case& c : cases) {
    float inc = -1.0f, dec = -1.0f;
    ASSERT_TRUE(process::upcont_direction(c.isor, 62.0f, -4.0f, 35.0f, 12.0f, inc, dec));
    EXPECT_EQ(inc, c.inc) << c.isor;
    EXPECT_EQ(dec, c.dec) << c.isor;
  }
  for (int isor : {0, 6, -1, 7}) {
    float inc = -1.0f, dec = -1.0f;
    EXPECT_FALSE(process::upcont_direction(isor, 62.0f, -4.0f, 35.0f, 12.0f, inc, dec));
    EXPECT_EQ(inc, -1.0f);
  }
}

TEST(Upcont, FilterFactor) {
  struct Case { float p, up, pcd, alphad, factor; };
  const Case cases[] = {
      {1.5707964f, 1.0f, 1.0e38f, 0.0f, 0.2078796f},    // one interval up at p = pi/2
      {3.0f, -2.0f, 1.0f, 1.0f, 7.389056f},             // exp(6) * exp(-4)
      {3.0f, -2.0f, 1.0f, 10.0f, 403.4288f * 1e-4f},    // taper at its floor
      {3.1415927f, 0.0f, 3.1416f, 5.0f, 1.0f},           // p never passes the start
      {2.0f, 0.0f, 1.0f, 0.5f, 0.6065307f},             // pure low-pass
      {3.0f, 0.0f, -1.0e38f, 1.0f, 1e-4f},              // far beyond the start: the floor
      {3.0f, 0.0f, 1.0f, NAN, 1e-4f},                   // undefined taper: the floor
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(upcont_factor(c.p, c.up, c.pcd, c.alphad), c.factor, 1e-5f * (1.0f + c.factor))
        << c.p << " " << c.up << " " << c.pcd << " " << c.alphad;
  }
}

TEST(Upcont, ZeroDistanceWithTheTaperBeyondPiReturnsTheInput) {
  std::mt19937 gen(3u);
  std::normal_distribution<float> noise(0.0f, 1.0f);
  std::vector<float> a(300);
  for (float& v : a) v = 50.0f + noise(gen);
  const Result r = run(0.0f, 3.1416f, 1.0f, a, positions(300, 0.25f));
  ASSERT_EQ(r.status, process::upcont_ok);
  for (int i = 0; i < 300; ++i) ASSERT_NEAR(r.co[i], a[i], 1e-4f) << i;  // mean kept
}

TEST(Upcont, OneIntervalUpDampsWavenumberHalfPi) {
  // Period of four samples in a full record (no prediction): the whole
  // profile is multiplied by exp(-pi/2).
  const int n = 4096;
  std::vector<float> a(n);
  for (int i = 0; i < n; ++i) a[i] = static_cast<float>(std::cos(M_PI / 2.0 * i + 0.4));
  const Result r = run(2.5f, 0.0f, 0.0f, a, positions(n, 2.5f));
  for (int i = 0; i < n; ++i) ASSERT_NEAR(r.co[i], 0.2078796f * a[i], 1e-5f) << i;
}

TEST(Upcont, ZeroDistanceStillTakesTheLowPass) {
  // Wavenumber pi/2 per interval beyond the cutoff 1: damped by
  // exp(-alphad (pi/2 - 1)^2) though the profile stays where it is.
  const int n = 4096;
  std::vector<float> a(n);
  for (int i = 0; i < n; ++i) a[i] = static_cast<float>(std::cos(M_PI / 2.0 * i + 0.4));
  const Result r = run(0.0f, 1.0f, 1.0f, a, positions(n, 2.5f));
  const float f = static_cast<float>(std::exp(-(M_PI / 2.0 - 1.0) * (M_PI / 2.0 - 1.0)));
  for (int i = 0; i < n; ++i) ASSERT_NEAR(r.co[i], f * a[i], 1e-5f) << i;
}

TEST(Upcont, UpwardDistanceIgnoresTheLowPass) {
  std::vector<float> a(200);
  for (int i = 0; i < 200; ++i) a[i] = std::sin(0.3f * i) + 0.2f * std::cos(2.9f * i);
  const std::vector<float> x = positions(200, 1.0f);
  EXPECT_EQ(run(1.5f, 0.1f, 50.0f, a, x).co, run(1.5f, 3.2f, 0.0f, a, x).co);
}

TEST(Upcont, LineSourceContinuedMatchesTheFieldAtTheNewHeight) {
  // Gravity of a line mass at depth h (in sample intervals of 0.5 units)
  // continued by d matches the line at depth h + d. Downward continuation
  // runs with the taper beyond pi, that is without it.
  const int n = 600;
  const float dx = 0.5f;
  const double h = 12.0, x0 = 300.0;
  struct Case { float d; };
  for (const Case c : {Case{4.0f}, Case{20.0f}, Case{-3.0f}}) {
    SCOPED_TRACE(c.d);
    std::vector<float> g(n), expected(n);
    for (int i = 0; i < n; ++i) {
      g[i] = fields::line_mass(i - x0, h);
      expected[i] = fields::line_mass(i - x0, h + c.d);
    }
    const Result r = run(c.d * dx, 3.1416f, 1.0f, g, positions(n, dx));
    ASSERT_EQ(r.status, process::upcont_ok);
    double e = 0.0;
    for (int i = n / 4; i < 3 * n / 4; ++i) e = std::fmax(e, std::fabs(r.co[i] - expected[i]));
    EXPECT_LT(e, 0.01 / (h + c.d));  // one percent of the continued peak
  }
}

TEST(Upcont, RefusesWhatCannotBeContinued) {
  const std::vector<float> a = {1, 2, 3, 4};
  EXPECT_EQ(run(1.0f, 1.0f, 1.0f, {1.0f}, {0.0f}).status, process::upcont_bad_input);
  EXPECT_EQ(run(1.0f, 1.0f, 1.0f, a, {2, 2, 3, 4}).status, process::upcont_zero_interval);
  EXPECT_EQ(run(1.0f, 1.0f, 1.0f, a, {NAN, 2, 3, 4}).status, process::upcont_zero_interval);
  const Result r = run(1.0f, 1.0f, 1.0f, a, {2, 2, 3, 4});
  EXPECT_EQ(r.co, std::vector<float>(4, -99.0f));
}
