// Magnetic kernel mag2hd against closed forms, Poisson's relation and its
// console lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/model/kernel_oracles.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// z grows downward in these tests: bodies lie at positive z, and the stations sit at zero or
// slightly negative z.
const FArray<float, 3> kDown{{0.0f, 0.0f, 1.0f}};

// Largest absolute value, or 0 for an empty list. Tolerances scale with this peak rather than with
// the value at each station, because an anomaly crosses zero along the profile and a purely
// relative bound would fail there.
double peak_of(const std::vector<double>& v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

TEST(Mag2hd, VerticalCaseIsVerticalDerivativeOfGravity) {
  // Poisson: T = J dg/dz / (G rho) with g from grv2hd over -y..y (mGal for
  // g/cm3 and km, G = 6.673). Taken in its integral form, which rounding
  // cannot blur: the rise of g from 1 km above the station down to it equals
  // G rho / J times the integral of T over that height (8-point
  // Gauss-Legendre on mag2hd's values).
  static const double node[4] = {0.1834346424956498, 0.5255324099163290,
                                 0.7966664774136267, 0.9602898564975363};
  // Only the positive nodes are stored, since the rule is symmetric about zero. These four weights
  // sum to 1, so the full rule sums to 2 and the factor 0.5 * height turns that into the
  // interval's length.
  static const double weight[4] = {0.3626837833783620, 0.3137066458778873,
                                   0.2223810344533745, 0.1012285362903763};
  const float rho = 1.0f, j = 400.0f, height = 1.0f;
  const FArray<float, 3> vm{{0.0f, 0.0f, j}};
  const Poly bodies[] = {rect(-1.0f, 1.0f, 1.0f, 2.0f), ngon(36, 0.7, 2.0, 2.2)};
  for (const Poly& p : bodies)
    for (float y : {3.0f, 50.0f}) {
      const Stations s = row(-8.0f, 8.0f, 17, -0.1f);
      Stations above = s;
      // z points down, so subtracting the height raises the stations by 1 km.
      for (float& z : above.z) z -= height;
      const std::vector<float> g = run_grv2hd(rho, y, -y, p, s);
      const std::vector<float> g0 = run_grv2hd(rho, y, -y, p, above);
      std::vector<double> rise, integral(s.n(), 0.0);
      // The subtraction is done in double so that it adds no rounding of its own to two nearly
      // equal gravity values.
      for (int k = 0; k < s.n(); ++k) rise.push_back(double(g[k]) - g0[k]);
      for (int m = 0; m < 8; ++m) {
        // m 0..3 takes the negative nodes and m 4..7 the positive ones. weight[m % 4] stays in
        // step: m = 5 uses node[1] and weight[1].
        const double u = m < 4 ? -node[m] : node[m - 4];
        Stations at = s;
        // Maps u in -1..1 to a distance above the station. For the node u = -0.96 the station goes
        // up about 0.98 km, for u = 0.96 about 0.02 km, so the samples stay inside the interval
        // that the gravity difference spans.
        for (float& z : at.z) z -= static_cast<float>(0.5 * height * (1.0 - u));
        const std::vector<float> t = run_mag2hd(vm, kDown, y, p, at);
        for (int k = 0; k < s.n(); ++k)
          integral[k] += 0.5 * height * weight[m % 4] * t[k] * oracle::G * rho / j;
      }
      // grv2hd's single-precision sums carry some 1e-3 mGal over 36 edges.
      const double tolerance = 1e-4 * peak_of(rise) + 2e-3;
      for (int k = 0; k < s.n(); ++k)
        EXPECT_NEAR(integral[k], rise[k], tolerance) << "y " << y << " at " << s.x[k];
    }
}

TEST(Mag2hd, MatchesPrismForAnyMagnetisationAndField) {
  // Rectangular cross-section -y..y along strike against the second
  // derivatives of the prism's potential, every component in play.
  struct Case {
    float vm[3], tf[3], y;
  };
  // The first three cases keep magnetisation and field on one axis, so a wrong term shows by
  // itself; the others mix the components. The field directions have unit length, for example 0.09
  // + 0.04 + 0.87 = 1. The last half-length, 200, is far larger than the section, while 1.5 is
  // comparable with it.
  const Case cases[] = {
      {{0, 0, 500}, {0, 0, 1}, 4},
      {{300, 0, 0}, {1, 0, 0}, 4},
      {{0, 250, 0}, {0, 1, 0}, 2},
      {{120, -80, 430}, {0.30f, -0.20f, 0.9327379f}, 6},
      {{-200, 150, -60}, {0.60f, 0.48f, -0.64f}, 1.5f},
      {{50, 40, 300}, {0.2f, 0.1f, 0.9746794f}, 200},
  };
  const Poly p = rect(-1.5f, 0.5f, 0.8f, 2.3f);
  const Stations s = row(-7.3f, 6.1f, 23, -0.15f);
  for (const Case& c : cases) {
    const FArray<float, 3> vm{{c.vm[0], c.vm[1], c.vm[2]}};
    const FArray<float, 3> tf{{c.tf[0], c.tf[1], c.tf[2]}};
    const std::vector<float> t = run_mag2hd(vm, tf, c.y, p, s);
    // The box repeats the corners of p in double precision. Change both together, or the oracle
    // describes another body.
    const oracle::Box box{-1.5, 0.5, -c.y, c.y, 0.8, 2.3};
    const double vmd[3] = {c.vm[0], c.vm[1], c.vm[2]};
    const double tfd[3] = {c.tf[0], c.tf[1], c.tf[2]};
    std::vector<double> want;
    for (int k = 0; k < s.n(); ++k) want.push_back(oracle::box_dt(box, vmd, tfd, s.x[k], s.z[k]));
    // One absolute tolerance serves the whole profile; the 1e-3 term keeps it usable when the peak
    // itself is small.
    const double tolerance = 1e-4 * peak_of(want) + 1e-3;
    for (int k = 0; k < s.n(); ++k)
      EXPECT_NEAR(t[k], want[k], tolerance) << "case y " << c.y << " at " << s.x[k];
  }
}

TEST(Mag2hd, LongStrikeTendsToCylinder) {
  // Inclined magnetisation and field in the section: a line dipole.
  const Poly c = ngon(72, 0.5, 1.0, 2.0);
  const Stations s = row(-9.0f, 11.0f, 41, -0.2f);
  // Magnetisation dips at 0.9 rad and the field at 1.1 rad. The two differ on purpose here, as
  // equal angles would hide a swap of vm and tf.
  const float inc = 0.9f, mx = 350.0f * std::cos(inc), mz = 350.0f * std::sin(inc);
  const float tx = std::cos(1.1f), tz = std::sin(1.1f);
  const FArray<float, 3> vm{{mx, 0.0f, mz}}, tf{{tx, 0.0f, tz}};
  const std::vector<float> t = run_mag2hd(vm, tf, 1e4f, c, s);
  std::vector<double> want;
  // The dipole moment uses the polygon's own area. The circle around an inscribed 72-gon is about
  // 0.13 percent larger, which alone would exceed the 1e-4 tolerance below.
  for (int k = 0; k < s.n(); ++k)
    want.push_back(oracle::line_dt(area(c), mx, mz, 1.0, 2.0, tx, tz, s.x[k], s.z[k]));
  const double tolerance = 1e-4 * peak_of(want);
  for (int k = 0; k < s.n(); ++k) EXPECT_NEAR(t[k], want[k], tolerance) << s.x[k];
  // A short body falls well short of it.
  const std::vector<float> t1 = run_mag2hd(vm, tf, 1.0f, c, s);
  // Without this bound a kernel that ignored the strike length would pass the comparison above.
  EXPECT_LT(peak_of({t1.begin(), t1.end()}), 0.8 * peak_of(want));
}

TEST(Mag2hd, LongStrikeTendsToThinSheet) {
  const float th = 0.02f, j = 600.0f;
  // The sheet formula has no thickness in its geometry, so the width of 0.02 must stay small
  // against the top depth of 1. The tolerance is 1e-3 of the peak, ten times looser than for the
  // cylinder.
  const Poly p = rect(-0.5f * th, 0.5f * th, 1.0f, 6.0f);
  const Stations s = row(-10.0f, 10.0f, 41, 0.0f);
  const FArray<float, 3> vm{{0.0f, 0.0f, j}};
  const std::vector<float> t = run_mag2hd(vm, kDown, 1e4f, p, s);
  std::vector<double> want;
  for (int k = 0; k < s.n(); ++k) want.push_back(oracle::sheet_dz(j, th, s.x[k], 1.0, 6.0));
  const double tolerance = 1e-3 * peak_of(want);
  for (int k = 0; k < s.n(); ++k) EXPECT_NEAR(t[k], want[k], tolerance) << s.x[k];
}

TEST(Mag2hd, ReversedCornersAndAddingIntoOutput) {
  const Poly p = ngon(7, 1.2, 0.0, 2.0);
  const Stations s = row(-5.0f, 5.0f, 9, 0.0f);
  const FArray<float, 3> vm{{100.0f, 30.0f, 300.0f}}, tf{{0.4f, 0.1f, 0.91f}};
  const std::vector<float> t = run_mag2hd(vm, tf, 5.0f, p, s);
  // Reversing the corner order flips the sign of the body's effect, and the last argument is the
  // value already in the output. An anomaly of 3 must therefore turn 10 into 7; overwriting the
  // output instead would give -3.
  const std::vector<float> r = run_mag2hd(vm, tf, 5.0f, p.reversed(), s, 10.0f);
  for (int k = 0; k < s.n(); ++k) EXPECT_NEAR(r[k], 10.0f - t[k], 1e-3f * std::fabs(t[k]) + 1e-3f);
}

TEST(Mag2hd, StationOnCornerEndsTheBody) {
  // Station 6 sits on corner 3; it and the stations after it get nothing
  // from the body, those before keep their anomaly (5 shares station 6's
  // group of four).
  const Poly p = {{-1.0f, 1.0f, 1.5f, -1.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};
  Stations s = row(-4.0f, 5.0f, 10, 0.0f);
  // row gives x = -4, -3, ... 5, so index 5 is station 6. It is moved exactly onto corner 3, and
  // its group of four also holds index 4, which must still get its anomaly.
  s.x[5] = 1.5f;
  s.z[5] = 2.0f;
  const FArray<float, 3> vm{{0.0f, 0.0f, 500.0f}};
  CaptureStdout();
  const std::vector<float> t = run_mag2hd(vm, kDown, 8.0f, p, s, 1.0f);
  EXPECT_EQ(GetCapturedStdout(), " mag2hd: observation coincident with prism corner\n");
  for (int k = 0; k < 5; ++k) {
    const Stations one = {{s.x[k]}, {s.z[k]}};
    // Exact equality: a station computed alone must match the same station computed in a group,
    // even the group in which the body is given up.
    EXPECT_EQ(t[k], run_mag2hd(vm, kDown, 8.0f, p, one, 1.0f)[0]);
    EXPECT_NE(t[k], 1.0f);
  }
  for (int k = 5; k < s.n(); ++k) EXPECT_EQ(t[k], 1.0f);
}

TEST(Mag2hd, ZeroLengthEdgeEndsTheBody) {
  // Corners 3 and 4 are both (1, 2), so the edge leaving corner 3 has no length and the message
  // names that corner. The text is expected once, although there are five stations.
  const Poly p = {{-1.0f, 1.0f, 1.0f, 1.0f, -1.0f}, {1.0f, 1.0f, 2.0f, 2.0f, 2.0f}};
  const Stations s = row(-3.0f, 3.0f, 5, 0.0f);
  CaptureStdout();
  const std::vector<float> t = run_mag2hd({{0, 0, 500}}, kDown, 8.0f, p, s, 2.0f);
  EXPECT_EQ(GetCapturedStdout(), " mag2hd: zero length segment, vertex 3\n");
  for (float v : t) EXPECT_EQ(v, 2.0f);
}

TEST(Mag2hd, NonPositiveLengthBecomesThousand) {
  const Poly p = rect(-1.0f, 1.0f, 1.0f, 2.0f);
  const Stations s = row(-3.0f, 3.0f, 7, 0.0f);
  const FArray<float, 3> vm{{40.0f, 20.0f, 300.0f}}, tf{{0.3f, 0.2f, 0.93f}};
  const std::vector<float> want = run_mag2hd(vm, tf, 1000.0f, p, s);
  // Zero and a negative length are both replaced, and the result must equal the run with 1000 bit
  // for bit.
  for (float y : {0.0f, -3.0f}) {
    CaptureStdout();
    const std::vector<float> t = run_mag2hd(vm, tf, y, p, s);
    EXPECT_EQ(GetCapturedStdout(), " mag2hd: prism length <= zero, setting to 1000\n");
    EXPECT_EQ(t, want);
  }
}

TEST(Mag2hd, EachStationIndependentOfTheOthers) {
  const Poly c = ngon(9, 1.3, 0.5, 2.0);
  const Stations s = row(-7.0f, 7.0f, 11, -0.1f);
  const FArray<float, 3> vm{{80.0f, -30.0f, 260.0f}}, tf{{0.25f, 0.1f, 0.963f}};
  // One element more than there are stations: the last one is a guard that must keep its 3 when
  // the kernel is told to fill s.n() values. Eleven stations also leave a group that is not full.
  std::vector<float> all(s.n() + 1, 3.0f);
  mag2hd(vm, tf, 4.0f, c.n(), {c.x.data(), c.n()}, {c.z.data(), c.n()}, s.n(),
         {s.x.data(), s.n()}, {s.z.data(), s.n()}, {all.data(), s.n() + 1});
  EXPECT_EQ(all[s.n()], 3.0f);
  for (int k = 0; k < s.n(); ++k) {
    const Stations one = {{s.x[k]}, {s.z[k]}};
    EXPECT_EQ(all[k], run_mag2hd(vm, tf, 4.0f, c, one, 3.0f)[0]);
  }
}

}  // namespace
