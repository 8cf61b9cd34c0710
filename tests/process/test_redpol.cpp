#include "process/redpol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "tests/process/fields.h"

using process::redpol;

namespace {

// Profile of n samples, one per unit distance, over a line source at depth h
// below sample x0.
constexpr int n = 512;
constexpr double h = 10.0;
constexpr double x0 = 256.0;

struct Direction { float inc, dec, strike; };

// Survey noise of 0.1 percent of the peak, as real profiles carry.
void add_noise(std::vector<float>& v, float sigma) {
  if (sigma == 0.0f) return;
  std::mt19937 gen(29u);
  std::normal_distribution<float> noise(0.0f, sigma);
  for (float& x : v) x += noise(gen);
}

std::vector<float> dipole_field(const Direction& d, float sigma = 0.0f) {
  const double c = fields::along(d.inc, d.strike - d.dec), s = fields::down(d.inc);
  std::vector<float> a(n);
  for (int i = 1; i <= n; ++i) a[i - 1] = fields::line_dipole(i - x0, h, c, s);
  add_noise(a, sigma);
  return a;
}

std::vector<float> mass_field() {
  std::vector<float> g(n);
  for (int i = 1; i <= n; ++i) g[i - 1] = fields::line_mass(i - x0, h);
  return g;
}

// The peak of the dipole line is 1/h^2.
constexpr float dipole_noise = 1e-3f / (h * h);

struct Result { int status; std::vector<float> rtp, pseudo; };

Result run(const Direction& d, int mode, const std::vector<float>& values) {
  const int m = static_cast<int>(values.size());
  Result r{0, std::vector<float>(m, -99.0f), std::vector<float>(m, -99.0f)};
  r.status = redpol(d.inc, d.dec, d.strike, mode, m, View1<const float>(values.data(), m),
                    View1<float>(r.rtp.data(), m), View1<float>(r.pseudo.data(), m));
  return r;
}

float peak(const std::vector<float>& v) {
  float p = 0.0f;
  for (float x : v) p = std::fmax(p, std::fabs(x));
  return p;
}

// Away from the ends: the middle half of the profile.
constexpr int from = n / 4, to = 3 * n / 4;

const Direction directions[] = {{45.0f, 0.0f, 0.0f},     {60.0f, 10.0f, 40.0f},
                                 {70.0f, 0.0f, 0.0f},     {-30.0f, 20.0f, 200.0f},
                                 {20.0f, -5.0f, 300.0f},  {10.0f, 0.0f, 0.0f}};

}  // namespace

TEST(Redpol, Operator) {
  struct Case { Direction d; std::complex<float> r; };
  const Case cases[] = {
      {{90.0f, 17.0f, 123.0f}, {1.0f, 0.0f}},          // vertical field
      {{45.0f, 30.0f, 30.0f}, {0.0f, 1.0f}},           // c = s = 0.7071
      {{30.0f, 0.0f, 0.0f}, {-0.5f, 0.8660254f}},      // 1 / (0.5 - 0.866i)^2
      {{-45.0f, 0.0f, 180.0f}, {0.0f, 1.0f}},          // both components reversed
      {{30.0f, 0.0f, 90.0f}, {4.0f, 0.0f}},            // no component along the profile: 1 / s^2
  };
  for (const Case& c : cases) {
    std::complex<float> r;
    ASSERT_EQ(process::redpol_operator(c.d.inc, c.d.dec, c.d.strike, r), process::redpol_ok);
    EXPECT_NEAR(r.real(), c.r.real(), 2e-5f) << c.d.inc << " " << c.d.strike;
    EXPECT_NEAR(r.imag(), c.r.imag(), 2e-5f) << c.d.inc << " " << c.d.strike;
  }
}

TEST(Redpol, FieldReducedToThePoleMatchesTheVerticalField) {
  const std::vector<float> pole = dipole_field({90.0f, 0.0f, 0.0f});
  // The noise-free field at 45 degrees, then noisy fields of several directions.
  const Direction d45 = {45.0f, 0.0f, 0.0f};
  EXPECT_LT(fields::max_diff_less_means(run(d45, 0, dipole_field(d45)).rtp, pole, from, to),
            0.01 * peak(pole));
  for (const Direction& d : directions) {
    SCOPED_TRACE(d.inc);
    for (int mode : {0, 2}) {
      const Result r = run(d, mode, dipole_field(d, dipole_noise));
      ASSERT_EQ(r.status, process::redpol_ok);
      EXPECT_LT(fields::max_diff_less_means(r.rtp, pole, from, to), 0.01 * peak(pole));
    }
  }
}

TEST(Redpol, PseudogravityIsTheAttractionOfTheLineMass) {
  // Poisson's relation: the pseudogravity of the line of dipoles is C times
  // the vertical attraction of the same line, in per-sample wavenumbers.
  std::vector<float> expected = mass_field();
  for (float& v : expected) v *= process::redpol_scale;
  for (const Direction& d : directions) {
    SCOPED_TRACE(d.inc);
    const Result r = run(d, 2, dipole_field(d, dipole_noise));
    EXPECT_LT(fields::max_diff_less_means(r.pseudo, expected, from, to), 0.02 * peak(expected));
  }
}

TEST(Redpol, PseudomagneticFieldOfTheLineMass) {
  // Noise-free gravity: this operator multiplies the spectrum by up to pi / C.
  for (const Direction& d : directions) {
    SCOPED_TRACE(d.inc);
    const Result r = run(d, 1, mass_field());
    ASSERT_EQ(r.status, process::redpol_ok);
    std::vector<float> expected = dipole_field(d);
    for (float& v : expected) v /= process::redpol_scale;
    EXPECT_LT(fields::max_diff_less_means(r.pseudo, expected, from, to), 0.01 * peak(expected));
    EXPECT_EQ(r.rtp, std::vector<float>(n, -99.0f));  // mode 1 leaves it alone
  }
}

TEST(Redpol, VerticalFieldLeavesTheProfileLessItsMean) {
  std::mt19937 gen(11u);
  std::normal_distribution<float> noise(0.0f, 5.0f);
  std::vector<float> a(1000);
  for (int i = 0; i < 1000; ++i) a[i] = 40.0f + 0.02f * i + noise(gen);
  const Result r = run({90.0f, 12.0f, 70.0f}, 0, a);
  const double mean = fields::mean(a, 1, 1000);
  for (int i = 0; i < 1000; ++i) ASSERT_NEAR(r.rtp[i], a[i] - mean, 2e-3) << i;
}

TEST(Redpol, RefusesAnUndefinedOperatorAndBadInput) {
  const std::vector<float> a = mass_field();
  // Horizontal field perpendicular to the profile: c = s = 0.
  for (const Direction& d : {Direction{0.0f, 0.0f, 90.0f}, Direction{0.0f, 10.0f, 280.0f}}) {
    std::complex<float> op(7.0f, 7.0f);
    EXPECT_EQ(process::redpol_operator(d.inc, d.dec, d.strike, op), process::redpol_undefined);
    EXPECT_EQ(op, std::complex<float>(7.0f, 7.0f));
    const Result r = run(d, 0, a);
    EXPECT_EQ(r.status, process::redpol_undefined);
    EXPECT_EQ(r.rtp, std::vector<float>(n, -99.0f));
    EXPECT_EQ(r.pseudo, std::vector<float>(n, -99.0f));
  }
  EXPECT_EQ(run({45.0f, 0.0f, 0.0f}, 3, a).status, process::redpol_bad_input);
  EXPECT_EQ(run({45.0f, 0.0f, 0.0f}, -1, a).status, process::redpol_bad_input);
  EXPECT_EQ(run({45.0f, 0.0f, 0.0f}, 0, {}).status, process::redpol_bad_input);
  EXPECT_EQ(run({NAN, 0.0f, 0.0f}, 0, a).status, process::redpol_undefined);
}
