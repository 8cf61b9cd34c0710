// Gravity kernels talwon and grv2hd against closed forms and each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/model/kernel_oracles.h"

namespace {

const Poly kSquare = rect(-1.0f, 1.0f, 1.0f, 2.0f);  // 1 g/cm3 below (0, 0)
const Stations kOrigin = {{0.0f}, {0.0f}};

TEST(Talwon, SquareGivesSixteenMilligalAndReversedOrderNegates) {
  EXPECT_NEAR(run_talwon(1.0f, kSquare, kOrigin)[0], 16.02f, 0.005f);
  EXPECT_NEAR(run_talwon(1.0f, kSquare.reversed(), kOrigin)[0], -16.02f, 0.005f);
  // Along a row, on and off the body, against the prism of very long strike.
  const Stations s = row(-6.0f, 6.0f, 25, -0.2f);
  const oracle::Box box{-1, 1, -1e6, 1e6, 1, 2};
  const std::vector<float> g = run_talwon(2.5f, kSquare, s);
  for (int j = 0; j < s.n(); ++j)
    EXPECT_NEAR(g[j], oracle::box_gz(box, 2.5, s.x[j], s.z[j]), 2e-3) << s.x[j];
}

TEST(Talwon, CylinderMatchesLineMass) {
  // The external field of a regular polygon equals that of a line mass of the
  // same area up to multipoles of order n, far below rounding here.
  const Poly c = ngon(72, 0.6, 3.0, 2.5);
  const Stations s = row(-12.0f, 18.0f, 61, -0.3f);
  const std::vector<float> g = run_talwon(0.4f, c, s);
  const double peak = oracle::line_gz(0.4, area(c), 3.0, 2.5, 3.0, -0.3);
  for (int j = 0; j < s.n(); ++j)
    EXPECT_NEAR(g[j], oracle::line_gz(0.4, area(c), 3.0, 2.5, s.x[j], s.z[j]),
                2e-4 * peak) << s.x[j];
}

TEST(Talwon, StationsBelowAndBesideTheBodyMatchLineMass) {
  // Boreholes: a row under the body (the station at 3 lies straight below
  // the lowest corner) and a column beside it from above its top to below
  // its base.
  const Poly c = ngon(72, 0.6, 3.0, 2.5);
  Stations s = row(-12.0f, 18.0f, 61, 3.6f);
  for (int k = 0; k <= 20; ++k) {
    s.x.push_back(4.1f);
    s.z.push_back(1.0f + 0.15f * k);
  }
  const std::vector<float> g = run_talwon(0.4f, c, s);
  const double peak = std::fabs(oracle::line_gz(0.4, area(c), 3.0, 2.5, 3.0, 3.6));
  for (int j = 0; j < s.n(); ++j)
    EXPECT_NEAR(g[j], oracle::line_gz(0.4, area(c), 3.0, 2.5, s.x[j], s.z[j]),
                2e-4 * peak) << s.x[j] << " " << s.z[j];
}

TEST(Talwon, StationsUnderAndLevelWithCornersMatchThePolygon) {
  // Long sloping edges from corners straight above stations (0 and 0.5) and
  // level with one (at depth 2); the oracle is the polygon's field in double
  // precision from the complex form of the edge integral.
  const std::vector<double> px = {0, 3, 0.5, -2.5}, pz = {1, 2, 3, 2.2};
  const Poly p = {{0, 3, 0.5f, -2.5f}, {1, 2, 3, 2.2f}};
  Stations s = row(-6.0f, 6.0f, 49, 4.0f);
  for (float z : {3.5f, 4.5f}) {
    s.x.push_back(0.5f);
    s.z.push_back(z);
  }
  for (int k = 0; k <= 12; ++k) {
    s.x.push_back(4.0f);
    s.z.push_back(0.25f * k);
  }
  const std::vector<float> g = run_talwon(0.7f, p, s);
  double peak = 0;
  for (int j = 0; j < s.n(); ++j)
    peak = std::max(peak, std::fabs(oracle::polygon_gz(px, pz, 0.7, s.x[j], s.z[j])));
  for (int j = 0; j < s.n(); ++j)
    EXPECT_NEAR(g[j], oracle::polygon_gz(px, pz, 0.7, s.x[j], s.z[j]), 2e-5 * peak)
        << s.x[j] << " " << s.z[j];
}

TEST(Talwon, StationOnCornerLeavesItsEdgesOut) {
  // The edges at the corner lie on rays through the station and add nothing,
  // so the value is the limit of those close by.
  for (const auto& c : {std::pair<float, float>{-1.0f, 1.0f}, {1.0f, 2.0f}}) {
    const Stations on = {{c.first}, {c.second}};
    const Stations near = {{c.first - 1e-4f, c.first + 1e-4f},
                           {c.second - 1e-4f, c.second + 1e-4f}};
    const float g = run_talwon(1.0f, kSquare, on)[0];
    ASSERT_TRUE(std::isfinite(g));
    const std::vector<float> gn = run_talwon(1.0f, kSquare, near);
    EXPECT_NEAR(g, 0.5f * (gn[0] + gn[1]), 0.02f);
  }
}

TEST(Talwon, NearlyVerticalEdgeBesideStationStaysFinite) {
  // The edge's ends lie within the tolerance on both sides of the station's
  // vertical: its cosines have opposite signs.
  const Poly p = {{-4e-6f, 4e-6f, 1.0f, 1.0f}, {0.2f, 0.1f, 0.1f, 0.2f}};
  const Stations s = {{0.0f, -3e-5f, 3e-5f}, {0.0f, 0.0f, 0.0f}};
  const std::vector<float> g = run_talwon(1.0f, p, s);
  ASSERT_TRUE(std::isfinite(g[0]));
  EXPECT_NEAR(g[0], 0.5f * (g[1] + g[2]), 1e-3f);
}

TEST(Talwon, AddsIntoOutputAndZeroDensityChangesNothing) {
  const float alone = run_talwon(1.0f, kSquare, kOrigin)[0];
  EXPECT_FLOAT_EQ(run_talwon(1.0f, kSquare, kOrigin, 5.0f)[0], 5.0f + alone);
  EXPECT_EQ(run_talwon(0.0f, kSquare, kOrigin, 5.0f)[0], 5.0f);
}

TEST(Talwon, EachStationIndependentOfTheOthers) {
  // Stations are computed in groups of four; one needing a special case
  // (on a corner, above a vertical edge) may not disturb its neighbours.
  const Stations s = {{-3.0f, -1.0f, 0.3f, 1.0f, 2.5f, 1.0f, -1.0f},
                      {-0.1f, 1.0f, 0.0f, -0.5f, 0.0f, 2.0f, -0.2f}};
  std::vector<float> all(s.n() + 1, 3.0f);
  talwon(1.2f, kSquare.n(), {kSquare.x.data(), kSquare.n()},
         {kSquare.z.data(), kSquare.n()}, s.n(), {s.x.data(), s.n()},
         {s.z.data(), s.n()}, {all.data(), s.n() + 1});
  EXPECT_EQ(all[s.n()], 3.0f);
  for (int j = 0; j < s.n(); ++j) {
    const Stations one = {{s.x[j]}, {s.z[j]}};
    EXPECT_EQ(all[j], run_talwon(1.2f, kSquare, one, 3.0f)[0]) << j;
  }
}

TEST(Grv2hd, LongStrikeAgreesWithTalwon) {
  const Stations s = row(-8.0f, 8.0f, 33, 0.0f);
  const std::vector<float> g2 = run_talwon(1.0f, kSquare, s);
  const std::vector<float> g3 = run_grv2hd(1.0f, 1000.0f, -1000.0f, kSquare, s);
  for (int j = 0; j < s.n(); ++j) EXPECT_NEAR(g3[j], g2[j], 0.01f) << s.x[j];
  // A cylinder, too, against its line mass. Single precision limits the
  // agreement: each edge's y ln(...) carries a rounding of some y * 6e-8.
  const Poly c = ngon(72, 0.6, 3.0, 2.5);
  const std::vector<float> gc = run_grv2hd(0.4f, 1000.0f, -1000.0f, c, s);
  for (int j = 0; j < s.n(); ++j)
    EXPECT_NEAR(gc[j], oracle::line_gz(0.4, area(c), 3.0, 2.5, s.x[j], s.z[j]),
                0.01) << s.x[j];
}

TEST(Grv2hd, TenKilometreStrikeMatchesPrism) {
  EXPECT_NEAR(run_grv2hd(1.0f, 10.0f, -10.0f, kSquare, kOrigin)[0], 15.82f, 0.005f);
  EXPECT_NEAR(run_grv2hd(1.0f, 10.0f, -10.0f, kSquare.reversed(), kOrigin)[0], -15.82f,
              0.005f);
  const Stations s = row(-6.0f, 6.0f, 25, -0.2f);
  const oracle::Box box{-1, 1, -10, 10, 1, 2};
  // The same square with its top split 9 m from a corner: a short edge counts.
  const Poly split = {{-1, -0.991f, 1, 1, -1}, {1, 1, 1, 2, 2}};
  for (const Poly& p : {kSquare, split}) {
    const std::vector<float> g = run_grv2hd(1.0f, 10.0f, -10.0f, p, s);
    for (int j = 0; j < s.n(); ++j)
      EXPECT_NEAR(g[j], oracle::box_gz(box, 1.0, s.x[j], s.z[j]), 1e-3)
          << p.n() << " corners at " << s.x[j];
  }
}

TEST(Grv2hd, StrikePositionsSelectTheInterval) {
  // The prism lies between the two positions, whatever their order and signs.
  struct Case {
    float y1, y2;
    double lo, hi;
  };
  const Case cases[] = {
      {5, 0, 0, 5},   {0, 5, 0, 5},   {-5, 0, -5, 0}, {5, -2, -2, 5},
      {5, 2, 2, 5},   {-2, -5, -5, -2}, {3, -7, -7, 3}, {0.5f, -40, -40, 0.5},
  };
  const Stations s = row(-5.0f, 5.0f, 11, -0.1f);
  for (const Case& c : cases) {
    const oracle::Box box{-1, 1, c.lo, c.hi, 1, 2};
    const std::vector<float> g = run_grv2hd(-0.3f, c.y1, c.y2, kSquare, s, 1.0f);
    for (int j = 0; j < s.n(); ++j)
      EXPECT_NEAR(g[j], 1.0 + oracle::box_gz(box, -0.3, s.x[j], s.z[j]), 1e-4)
          << c.y1 << " " << c.y2 << " at " << s.x[j];
  }
  // One side is half of the symmetric prism.
  EXPECT_NEAR(run_grv2hd(1.0f, 5.0f, 0.0f, kSquare, kOrigin)[0],
              0.5f * run_grv2hd(1.0f, 5.0f, -5.0f, kSquare, kOrigin)[0], 1e-5f);
}

TEST(Grv2hd, NoLengthOrNoDensityAddsNothing) {
  for (const auto& y : {std::pair<float, float>{0.0f, 0.0f}, {4e-6f, -4e-6f}})
    EXPECT_EQ(run_grv2hd(1.0f, y.first, y.second, kSquare, kOrigin, 7.0f)[0], 7.0f);
  EXPECT_EQ(run_grv2hd(0.0f, 5.0f, -5.0f, kSquare, kOrigin, 7.0f)[0], 7.0f);
}

TEST(Grv2hd, StationOnCornerTakesTheLimit) {
  const Stations on = {{-1.0f, 1.0f}, {1.0f, 2.0f}};
  const std::vector<float> g3 = run_grv2hd(1.0f, 1000.0f, -1000.0f, kSquare, on);
  const std::vector<float> g2 = run_talwon(1.0f, kSquare, on);
  const std::vector<float> g5 = run_grv2hd(1.0f, 5.0f, 0.0f, kSquare, on);
  for (int j = 0; j < on.n(); ++j) {
    ASSERT_TRUE(std::isfinite(g3[j]) && std::isfinite(g5[j]));
    EXPECT_NEAR(g3[j], g2[j], 0.01f);
    const Stations near = {{on.x[j] - 1e-4f, on.x[j] + 1e-4f},
                           {on.z[j] - 1e-4f, on.z[j] + 1e-4f}};
    const std::vector<float> gn = run_grv2hd(1.0f, 5.0f, 0.0f, kSquare, near);
    EXPECT_NEAR(g5[j], 0.5f * (gn[0] + gn[1]), 0.01f);
  }
}

TEST(Grv2hd, StationFarAlongAnOutcroppingEdge) {
  // The station lies on the line of the top edge, far against the strike
  // length: r + u cancels to nothing in single precision at x = 300. What
  // remains is the formula's own rounding, some 1e-4 mGal.
  const Poly p = rect(0.0f, 1.0f, 0.0f, 1.0f);
  const Stations s = {{300.0f, -200.0f}, {0.0f, 0.0f}};
  const std::vector<float> g = run_grv2hd(1.0f, 0.01f, -0.01f, p, s);
  const oracle::Box box{0, 1, -0.01, 0.01, 0, 1};
  for (int j = 0; j < s.n(); ++j) {
    ASSERT_TRUE(std::isfinite(g[j]));
    EXPECT_NEAR(g[j], oracle::box_gz(box, 1.0, s.x[j], s.z[j]), 1e-3);
  }
}

TEST(Grv2hd, EachStationIndependentOfTheOthers) {
  // Stations are computed in groups; a station's value may not depend on
  // the group it falls in, and nothing past the last station is written.
  const Poly c = ngon(9, 1.3, 0.5, 2.0);
  const Stations s = row(-7.0f, 7.0f, 11, -0.1f);
  std::vector<float> all(s.n() + 1, 3.0f);
  const FArray<float, 2> yin{{6.0f, -2.5f}};
  grv2hd(0.7f, yin, c.n(), {c.x.data(), c.n()}, {c.z.data(), c.n()}, s.n(),
         {s.x.data(), s.n()}, {s.z.data(), s.n()}, {all.data(), s.n() + 1});
  EXPECT_EQ(all[s.n()], 3.0f);
  for (int j = 0; j < s.n(); ++j) {
    const Stations one = {{s.x[j]}, {s.z[j]}};
    EXPECT_EQ(all[j], run_grv2hd(0.7f, 6.0f, -2.5f, c, one, 3.0f)[0]);
  }
}

}  // namespace
