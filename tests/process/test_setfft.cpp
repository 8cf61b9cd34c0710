#include "process/setfft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "process/fork.h"

using cfloat = std::complex<float>;
using process::setfft;

namespace {

// The padded record itself: setfft followed by the inverse transform.
struct Record {
  int lc = 0;
  std::vector<cfloat> xc = std::vector<cfloat>(4096);
  float mean = 0.0f;

  Record(int mflg, const std::vector<float>& a) {
    const int n = static_cast<int>(a.size());
    EXPECT_EQ(setfft(mflg, lc, n, View1<const float>(a.data(), n), View1<cfloat>(xc.data(), 4096)),
              0);
    process::fork(lc, View1<cfloat>(xc.data(), 4096), -1.0f);
    if (mflg == 1) {
      double s = 0.0;
      for (float v : a) s += v;
      mean = static_cast<float>(s / n);
    }
  }
  float operator()(int i) const { return xc[i - 1].real(); }
};

std::vector<float> sampled(int n, float (*f)(int)) {
  std::vector<float> a(n);
  for (int i = 1; i <= n; ++i) a[i - 1] = f(i);
  return a;
}

float wavy(int i) {
  return 3.0f * std::exp(-std::pow((i - 70.0f) / 12.0f, 2.0f)) + std::sin(0.21f * i) +
         0.5f * std::sin(0.05f * i + 1.0f) + 0.8f;
}
float ramp(int i) { return 0.1f * i; }

}  // namespace

TEST(Setfft, RecordLengthAndPrediction) {
  struct Case { int n, lc; };
  for (const Case c : {Case{1, 2}, Case{2, 4}, Case{100, 256}, Case{170, 256}, Case{171, 512},
                       Case{2730, 4096}, Case{3000, 4096}, Case{4095, 4096}, Case{4096, 4096}}) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(process::setfft_length(c.n), c.lc);
    std::vector<float> a = sampled(c.n, wavy);
    for (int mflg : {0, 1}) {
      const Record r(mflg, a);
      ASSERT_EQ(r.lc, c.lc);
      // The data come back less the mean; lc - n samples are predicted (1096
      // for 3000, none for 4096) and the record holds no imaginary part.
      for (int i = 1; i <= c.n; ++i) ASSERT_NEAR(r(i), a[i - 1] - r.mean, 2e-5f) << i;
      int predicted = 0;
      for (int i = c.n + 1; i <= r.lc; ++i) predicted += r(i) != 0.0f;
      EXPECT_GE(predicted, (r.lc - c.n) * 9 / 10);
      for (int i = 1; i <= r.lc; ++i) ASSERT_NEAR(r.xc[i - 1].imag(), 0.0f, 2e-5f) << i;
    }
  }
}

TEST(Setfft, PredictedSamplesStayWithinTheDataRange) {
  std::mt19937 gen(5u);
  std::normal_distribution<float> noise(0.0f, 1.0f);
  std::vector<float> rnd(300);
  for (auto& v : rnd) v = 20.0f + noise(gen);
  // A ramp would be predicted past its ends: it is clipped at both.
  for (const auto& a : {sampled(300, ramp), sampled(300, wavy), rnd}) {
    for (int mflg : {0, 1}) {
      const Record r(mflg, a);
      const float lo = *std::min_element(a.begin(), a.end()) - r.mean;
      const float hi = *std::max_element(a.begin(), a.end()) - r.mean;
      const float tol = 2e-5f * (std::fabs(lo) + std::fabs(hi));
      for (int i = 301; i <= r.lc; ++i) {
        ASSERT_GE(r(i), lo - tol) << i;
        ASSERT_LE(r(i), hi + tol) << i;
      }
    }
  }
  const Record r(1, sampled(300, ramp));
  EXPECT_NEAR(r(301), 30.0f - r.mean, 1e-3f);    // forward prediction clipped at the top
  EXPECT_NEAR(r(r.lc), 0.1f - r.mean, 1e-3f);    // backward prediction clipped at the bottom
}

TEST(Setfft, SinusoidIsContinuedForwardAndBackward) {
  // A sinusoid of period 16 samples: the filter predicts it, so the gap holds
  // the same sinusoid continued from the end and, through the wrap, continued
  // backward from the start. The later coefficients fit single-precision
  // rounding, so the phase drifts slowly away from the data; the 25 samples
  // next to either end are what makes the join.
  const int n = 100;
  auto f = [](int i) { return static_cast<float>(std::sin(2.0 * M_PI * (i - 1) / 16.0 + 0.3)); };
  std::vector<float> a(n);
  for (int i = 1; i <= n; ++i) a[i - 1] = f(i);
  const Record r(0, a);
  ASSERT_EQ(r.lc, 256);
  for (int k = 1; k <= 25; ++k) {
    EXPECT_NEAR(r(n + k), f(n + k), 5e-3f) << k;
    EXPECT_NEAR(r(r.lc + 1 - k), f(1 - k), 5e-3f) << k;
  }
}

TEST(Setfft, RecordJoinsWithoutJumpAtTheEndOfTheDataAndAtTheWrap) {
  const int n = 200;
  const std::vector<float> a = sampled(n, wavy);
  float step = 0.0f;
  for (int i = 2; i <= n; ++i) step = std::max(step, std::fabs(a[i - 1] - a[i - 2]));
  // The ends differ by many steps: a record padded any other way jumps.
  ASSERT_GT(std::fabs(a[n - 1] - a[0]), 5.0f * step);
  for (int mflg : {0, 1}) {
    const Record r(mflg, a);
    EXPECT_LT(std::fabs(r(n + 1) - r(n)), 1.5f * step);
    EXPECT_LT(std::fabs(r(1) - r(r.lc)), 1.5f * step);
  }
}

TEST(Setfft, ShortAndDegenerateProfiles) {
  // Fewer samples than filter coefficients, a constant and a zero profile: the
  // recursion stops at its first zero denominator and the record stays finite.
  const std::vector<std::vector<float>> cases = {
      {4.0f}, {1.0f, -2.0f}, {3.0f, 1.0f, 4.0f, 1.0f, 5.0f}, std::vector<float>(15, 7.0f),
      std::vector<float>(40, 0.0f), std::vector<float>(40, -3.5f)};
  for (const auto& a : cases) {
    SCOPED_TRACE(a.size());
    for (int mflg : {0, 1}) {
      const Record r(mflg, a);
      for (int i = 1; i <= r.lc; ++i) ASSERT_TRUE(std::isfinite(r(i))) << i;
      for (size_t i = 1; i <= a.size(); ++i) ASSERT_NEAR(r(i), a[i - 1] - r.mean, 1e-5f);
    }
  }
  // A constant profile is predicted as itself.
  const Record c(0, std::vector<float>(40, -3.5f));
  for (int i = 41; i <= c.lc; ++i) EXPECT_NEAR(c(i), -3.5f, 1e-5f);
}

TEST(Setfft, RefusesCountsOutsideTheCapacity) {
  std::vector<float> a(4097, 1.0f);
  std::vector<cfloat> xc(4096, cfloat(9.0f, 9.0f));
  for (int n : {0, -1, 4097}) {
    int lc = 77;
    EXPECT_EQ(setfft(1, lc, n, View1<const float>(a.data(), 4097), View1<cfloat>(xc.data(), 4096)),
              1);
    EXPECT_EQ(lc, 0);
  }
  int lc = 77;  // a record that does not fit the output
  EXPECT_EQ(setfft(1, lc, 100, View1<const float>(a.data(), 100), View1<cfloat>(xc.data(), 200)),
            1);
  EXPECT_EQ(xc[0], cfloat(9.0f, 9.0f));
}
