// Noise-free profiles through the spectral engine: the fields reduced to the
// pole and the pseudo-fields against the true fields of the sources, and the
// whole computation against the same steps done in double precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "process/fork.h"
#include "process/redpol.h"
#include "process/setfft.h"
#include "tests/process/fields.h"
#include "tests/process/fourier_reference.h"

namespace {

// 301 samples every 0.2 km from 0 to 60 km at ground level.
constexpr int n = 301;
constexpr double dx = 0.2;

struct Direction { float inc, dec, strike; };

// A profile with its true pole field and pseudogravity. Distances in km; the
// pseudogravity in the engine's own scale, C times the attraction of the
// equivalent sources with the wavenumber per sample interval: the line mass
// of a line of dipoles gives C/dx times its h/r^2.
struct Case {
  const char* name;
  Direction d;
  std::vector<float> field;
  std::vector<double> pole, pseudo;
};

constexpr double scale = 0.00667;  // the operator's C
constexpr double amp = 300.0;      // nT km^2

double km(int i) { return (i - 1) * dx; }

// Horizontal cylinders (line dipoles magnetised along the field) at (x0, h)
// with relative strengths m.
Case cylinders(const char* name, Direction d, std::vector<std::array<double, 3>> src) {
  const double c = fields::along(d.inc, d.strike - d.dec), s = fields::down(d.inc);
  Case k{name, d, {}, {}, {}};
  for (int i = 1; i <= n; ++i) {
    double t = 0.0, p = 0.0, g = 0.0;
    for (const auto& [x0, h, m] : src) {
      t += m * fields::line_dipole(km(i) - x0, h, c, s);
      p += m * fields::line_dipole(km(i) - x0, h, 0.0, 1.0);
      g += m * fields::line_mass(km(i) - x0, h);
    }
    k.field.push_back(static_cast<float>(amp * t));
    k.pole.push_back(amp * p);
    k.pseudo.push_back(scale * amp / dx * g);
  }
  return k;
}

// A thin vertical sheet below x0 from depth h1 to h2, magnetised along the
// field: with w = dx + i h, its field is Re[(c - i s)^2 (-i) (1/w1 - 1/w2)],
// its pole field h1/r1^2 - h2/r2^2 and its pseudogravity the attraction of
// the sheet of mass, ln(r2/r1).
Case sheet(Direction d, double x0, double h1, double h2) {
  using cd = std::complex<double>;
  const double c = fields::along(d.inc, d.strike - d.dec), s = fields::down(d.inc);
  Case k{"thin sheet", d, {}, {}, {}};
  for (int i = 1; i <= n; ++i) {
    const cd w1(km(i) - x0, h1), w2(km(i) - x0, h2);
    const cd t = cd(c, -s) * cd(c, -s) * cd(0.0, -1.0) * (1.0 / w1 - 1.0 / w2);
    k.field.push_back(static_cast<float>(amp * t.real()));
    k.pole.push_back(amp * (h1 / std::norm(w1) - h2 / std::norm(w2)));
    k.pseudo.push_back(scale * amp / dx * 0.5 * std::log(std::norm(w2) / std::norm(w1)));
  }
  return k;
}

std::vector<Case> cases() {
  return {cylinders("cylinder", {63.0f, 0.0f, 0.0f}, {{30.0, 3.0, 1.0}}),
          sheet({63.0f, 0.0f, 0.0f}, 30.0, 2.0, 6.0),
          cylinders("two sources", {30.0f, 10.0f, 50.0f}, {{20.0, 2.0, 1.0}, {42.0, 4.0, -0.6}})};
}

template <class V>
double peak(const V& v) {
  double p = 0.0;
  for (double x : v) p = std::fmax(p, std::fabs(x));
  return p;
}

template <class A, class B>
double max_diff(const A& a, const B& b) {
  double e = 0.0;
  for (size_t i = 0; i < a.size(); ++i) e = std::fmax(e, std::fabs(a[i] - b[i]));
  return e;
}

// The largest difference less its mean over the profile.
template <class A, class B>
double max_diff_less_mean(const A& a, const B& b) {
  double m = 0.0;
  for (size_t i = 0; i < a.size(); ++i) m += a[i] - b[i];
  m /= a.size();
  double e = 0.0;
  for (size_t i = 0; i < a.size(); ++i) e = std::fmax(e, std::fabs(a[i] - b[i] - m));
  return e;
}

// The largest difference less the straight line fitted to it.
template <class A, class B>
double max_diff_less_line(const A& a, const B& b) {
  const double k = static_cast<double>(a.size());
  double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double d = a[i] - b[i];
    sx += i; sy += d; sxx += double(i) * i; sxy += i * d;
  }
  const double slope = (k * sxy - sx * sy) / (k * sxx - sx * sx), icpt = (sy - slope * sx) / k;
  double e = 0.0;
  for (size_t i = 0; i < a.size(); ++i) e = std::fmax(e, std::fabs(a[i] - b[i] - icpt - slope * i));
  return e;
}

struct Result { std::vector<float> rtp, pseudo; };

Result engine(const Direction& d, int mode, const std::vector<float>& a) {
  const int m = static_cast<int>(a.size());
  Result r{std::vector<float>(m), std::vector<float>(m)};
  EXPECT_EQ(process::redpol(d.inc, d.dec, d.strike, mode, m, View1<const float>(a.data(), m),
                            View1<float>(r.rtp.data(), m), View1<float>(r.pseudo.data(), m)),
            process::redpol_ok);
  return r;
}

}  // namespace

TEST(SmoothProfiles, ReducedToThePoleAndPseudogravityMatchTheSources) {
  for (const Case& k : cases()) {
    SCOPED_TRACE(k.name);
    const Result r = engine(k.d, 2, k.field);
    const reference::Reduction ref = reference::redpol(k.d.inc, k.d.dec, k.d.strike, 2, k.field);
    // The same steps in double precision: a scale off by 1 % or a run-away
    // extension shows here at once.
    EXPECT_LT(max_diff(r.rtp, ref.rtp), 1e-5 * peak(ref.rtp));
    EXPECT_LT(max_diff(r.pseudo, ref.pseudo), 1e-5 * peak(ref.pseudo));
    // The true fields over the whole profile. The outputs lack the mean that
    // was removed; the pseudogravity also carries a ramp, 4 to 5 % of its
    // peak at the ends in the double-precision steps as well: the imaginary
    // part of the operator over p integrates what the record lacks at long
    // wavelengths (the removed mean, the field beyond the profile).
    EXPECT_LT(max_diff_less_mean(r.rtp, k.pole), 0.01 * peak(k.pole));
    EXPECT_LT(max_diff_less_line(r.pseudo, k.pseudo), 0.02 * peak(k.pseudo));
  }
}

TEST(SmoothProfiles, PseudomagneticFieldMatchesTheDoublePrecisionSteps) {
  // Gravity of the cylinders of the two-source case; the operator raises the
  // short wavelengths by up to pi / C.
  for (const Direction& d : {Direction{63.0f, 0.0f, 0.0f}, Direction{30.0f, 10.0f, 50.0f}}) {
    std::vector<float> g;
    for (int i = 1; i <= n; ++i)
      g.push_back(static_cast<float>(fields::line_mass(km(i) - 20.0, 2.0) -
                                     0.6 * fields::line_mass(km(i) - 42.0, 4.0)));
    const Result r = engine(d, 1, g);
    const reference::Reduction ref = reference::redpol(d.inc, d.dec, d.strike, 1, g);
    EXPECT_LT(max_diff(r.pseudo, ref.pseudo), 1e-5 * peak(ref.pseudo)) << d.inc;
  }
}

TEST(SmoothProfiles, RecordStaysTheDoublePrecisionRecord) {
  // The padded record itself, with and without the mean, against the double
  // computation. A profile that ends on the flank of an anomaly peaking
  // beyond its end is predicted past the range of the data and clipped.
  std::vector<Case> all = cases();
  all.push_back(cylinders("flank", {63.0f, 0.0f, 0.0f}, {{62.0, 3.0, 1.0}}));
  for (const Case& k : all) {
    for (int mflg : {0, 1}) {
      SCOPED_TRACE(std::string(k.name) + (mflg ? " less mean" : ""));
      std::vector<std::complex<float>> xc(4096);
      int lc = 0;
      ASSERT_EQ(process::setfft(mflg, lc, n, View1<const float>(k.field.data(), n),
                                View1<std::complex<float>>(xc.data(), 4096)), 0);
      process::fork(lc, View1<std::complex<float>>(xc.data(), 4096), -1.0f);
      const std::vector<double> x = reference::record(mflg, k.field);
      ASSERT_EQ(lc, static_cast<int>(x.size()));
      std::vector<double> got;
      for (int i = 0; i < lc; ++i) got.push_back(xc[i].real());
      EXPECT_LT(max_diff(got, x), 1e-5 * peak(x));
      if (std::string(k.name) == "flank") {
        const double hi = *std::max_element(x.begin(), x.begin() + n);
        EXPECT_EQ(*std::max_element(x.begin() + n, x.end()), hi);  // clipped at the top
      }
    }
  }
}

TEST(SmoothProfiles, NoisyProfilesKeepTheirResults) {
  // Profiles with survey noise condition the filter well; single and double
  // precision agree on them to rounding. Line dipoles 10 samples deep with
  // noise of 0.1 % of the peak, and a noisy trend.
  std::mt19937 gen(29u);
  std::vector<std::pair<Direction, std::vector<float>>> profiles;
  for (const Direction& d : {Direction{60.0f, 10.0f, 40.0f}, Direction{-30.0f, 20.0f, 200.0f},
                             Direction{10.0f, 0.0f, 0.0f}}) {
    std::normal_distribution<float> noise(0.0f, 1e-5f);
    const double c = fields::along(d.inc, d.strike - d.dec), s = fields::down(d.inc);
    std::vector<float> a;
    for (int i = 1; i <= 512; ++i) a.push_back(fields::line_dipole(i - 256.0, 10.0, c, s) + noise(gen));
    profiles.push_back({d, a});
  }
  std::normal_distribution<float> noise(0.0f, 5.0f);
  std::vector<float> trend;
  for (int i = 0; i < 1000; ++i) trend.push_back(40.0f + 0.02f * i + noise(gen));
  profiles.push_back({{62.0f, -3.0f, 40.0f}, trend});
  for (const auto& [d, a] : profiles) {
    SCOPED_TRACE(d.inc);
    const Result r = engine(d, 2, a);
    const reference::Reduction ref = reference::redpol(d.inc, d.dec, d.strike, 2, a);
    EXPECT_LT(max_diff(r.rtp, ref.rtp), 1e-4 * peak(ref.rtp));
    EXPECT_LT(max_diff(r.pseudo, ref.pseudo), 1e-4 * peak(ref.pseudo));
  }
}
