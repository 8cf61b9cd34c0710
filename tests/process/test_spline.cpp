/*
 * Checks the slopes that spline computes for evenly spaced samples and splnon for uneven ones. Two
 * helpers size the arrays, run a routine, expect status 0 and hand back the slopes, which the
 * tests compare with lines, a parabola, a sine and each other. The last test calls the routines
 * directly, since there a status of 1 is expected and the output must stay as it was.
 */
#include "process/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using process::spline;
using process::splnon;

namespace {

std::vector<float> slopes(const std::vector<float>& f, float dx) {
  const int n = static_cast<int>(f.size());
  // The -99 filler makes a slope that was never written fail the comparisons.
  std::vector<float> p(n, -99.0f);
  EXPECT_EQ(spline(View1<const float>(f.data(), n), View1<float>(p.data(), n), n, dx), 0);
  return p;
}

std::vector<float> slopes_uneven(const std::vector<float>& f, const std::vector<float>& x) {
  const int n = static_cast<int>(f.size());
  std::vector<float> h(n, 0.0f), p(n, -99.0f);
  // h[i - 1] is the step from sample i - 1 to sample i, so h[0] belongs to no interval and stays
  // 0.
  for (int i = 2; i <= n; ++i) h[i - 1] = x[i - 1] - x[i - 2];
  EXPECT_EQ(splnon(View1<const float>(f.data(), n), View1<const float>(h.data(), n),
                   View1<float>(p.data(), n), n), 0);
  return p;
}

}  // namespace

TEST(Spline, LineHasSlopeOneEverywhere) {
  for (float dx : {1.0f, 0.25f, -2.0f, 1000.0f}) {
    for (int n : {2, 3, 10, 4096}) {
      std::vector<float> f(n);
      for (int i = 1; i <= n; ++i) f[i - 1] = static_cast<float>(i) * dx;
      for (float p : slopes(f, dx)) ASSERT_NEAR(p, 1.0f, 1e-5f) << dx << " " << n;
    }
  }
}

TEST(Spline, NaturalSplineSlopesOfAParabola) {
  // f = x^2 at 0..4: the natural end conditions bend the slopes away from 2x.
  const std::vector<float> p = slopes({0.0f, 1.0f, 4.0f, 9.0f, 16.0f}, 1.0f);
  // The interior second derivatives are 18/7, 12/7, 18/7 and the end ones 0, so the first slope is
  // 1 - (18/7)/6 = 0.5714 and the second 0.5714 + (18/7)/2 = 1.8571.
  const float expected[] = {0.5714f, 1.8571f, 4.0f, 6.1429f, 7.4286f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(p[i], expected[i], 1e-4f) << i;
}

TEST(Spline, TwoSamplesGiveTheChord) {
  // (-1 - 3) / 0.5 = -8 at both samples.
  for (float p : slopes({3.0f, -1.0f}, 0.5f)) EXPECT_FLOAT_EQ(p, -8.0f);
}

TEST(Spline, DerivativeOfASmoothProfile) {
  // sin over 0..4 pi, whose second derivative is zero at both ends, as the
  // natural spline assumes.
  const int n = 201;
  const double dx = 4.0 * M_PI / (n - 1);
  std::vector<float> f(n);
  for (int i = 0; i < n; ++i) f[i] = static_cast<float>(std::sin(i * dx));
  const std::vector<float> p = slopes(f, static_cast<float>(dx));
  for (int i = 0; i < n; ++i) EXPECT_NEAR(p[i], std::cos(i * dx), 2e-4) << i;
}

TEST(Spline, UnevenFormAgreesOnEvenSpacingAndOnAnUnevenLine) {
  std::vector<float> f, x;
  for (int i = 0; i < 50; ++i) {
    x.push_back(0.5f * i);
    f.push_back(std::cos(0.3f * i) + 0.01f * i * i);
  }
  const std::vector<float> even = slopes(f, 0.5f);
  const std::vector<float> uneven = slopes_uneven(f, x);
  for (int i = 0; i < 50; ++i) EXPECT_NEAR(uneven[i], even[i], 1e-4f) << i;

  // A line on positions spaced anyhow, increasing or decreasing.
  const std::vector<float> pos = {0.0f, 0.1f, 1.5f, 1.6f, 4.0f, 9.0f};
  // With dir = -1 every interval is negative, but f is built from the same signed position, so the
  // slope stays -3.
  for (float dir : {1.0f, -1.0f}) {
    std::vector<float> px, fx;
    for (float v : pos) {
      px.push_back(dir * v);
      fx.push_back(-3.0f * dir * v + 2.0f);
    }
    for (float p : slopes_uneven(fx, px)) EXPECT_NEAR(p, -3.0f, 1e-4f);
  }
}

TEST(Spline, RefusesWhatHasNoSpline) {
  std::vector<float> f(10, 1.0f), h(10, 1.0f), p(10, -99.0f);
  const View1<const float> fv(f.data(), 10);
  const View1<float> pv(p.data(), 10);
  EXPECT_EQ(spline(fv, pv, 1, 1.0f), 1);
  EXPECT_EQ(spline(fv, pv, 0, 1.0f), 1);
  EXPECT_EQ(spline(fv, pv, 11, 1.0f), 1);  // more than the arrays hold
  EXPECT_EQ(spline(fv, pv, 10, 0.0f), 1);
  EXPECT_EQ(spline(fv, pv, 10, NAN), 1);
  EXPECT_EQ(splnon(fv, View1<const float>(h.data(), 10), pv, 1), 1);
  // Past the unused first entry, these hold a zero interval, a change of sign and an infinite
  // interval.
  for (const std::vector<float>& bad :
       {std::vector<float>{0, 1, 1, 0, 1}, std::vector<float>{0, 1, -1, 1, 1},
        std::vector<float>{0, 1, INFINITY, 1, 1}}) {
    EXPECT_EQ(splnon(fv, View1<const float>(bad.data(), 5), pv, 5), 1);
  }
  // All the refused calls share p, so one check at the end shows that none of them wrote to it.
  for (float v : p) EXPECT_EQ(v, -99.0f);
}
