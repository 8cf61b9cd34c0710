// The iterative inversion on its own: basins and ridges whose gravity is
// summed here from thin rectangular prisms in closed form, the iteration
// limit, the sign rule and the degenerate profiles.
#include "process/itgrav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double big_g = 6.6743;  // mGal per km and g/cm^3 over 2 pi ... as G

// Integral of z / (x^2 + z^2) over x and z: the attraction of a 2-D prism is
// 2 G rho times the sum of F over its four corners with alternating signs.
double corner(double u, double z) {
  if (u == 0.0 && z == 0.0) return 0.0;
  return z * std::atan2(u, z) + 0.5 * u * std::log(u * u + z * z);
}

double prism(double xa, double xb, double za, double zb, double x0) {
  const double ua = xa - x0, ub = xb - x0;
  return corner(ub, zb) - corner(ua, zb) - corner(ub, za) + corner(ua, za);
}

// The same with an edge at infinity (left: from minus infinity), where the
// corner terms differ by pi/2 times the height.
double halfprism(bool left, double edge, double za, double zb, double x0) {
  const double u = edge - x0, far = M_PI / 2.0 * (zb - za);
  const double near = corner(u, zb) - corner(u, za);
  return left ? near + far : far - near;
}

// A profile of n stations dx apart at level 0 over a body between the depths
// top(x) and bottom(x), summed as sub prisms `fine` to a station interval,
// from -margin to beyond the last station by margin.
struct Model {
  int n;
  double dx;
  double rho;
  std::function<double(double)> top, bottom;
  std::vector<float> x = {}, g = {};
  void compute(int fine = 20, double margin = 200.0) {
    x.clear();
    g.clear();
    for (int i = 0; i < n; ++i) x.push_back(static_cast<float>(i * dx));
    const double h = dx / fine, lo = -margin, hi = (n - 1) * dx + margin;
    const int m = static_cast<int>((hi - lo) / h);
    for (int i = 0; i < n; ++i) {
      double s = 0.0;
      for (int k = 0; k < m; ++k) {
        const double a = lo + k * h, b = a + h, c = 0.5 * (a + b);
        const double za = top(c), zb = bottom(c);
        if (zb > za) s += prism(a, b, za, zb, x[i]);
      }
      g.push_back(static_cast<float>(2.0 * big_g * rho * s));
    }
  }
};

struct Inversion {
  int status;
  std::vector<float> depth;
  std::vector<char> mark;
  process::ItgrvResult r;
};

Inversion invert(const std::vector<float>& g, const std::vector<float>& x, const std::vector<float>& z,
           int maxit, float eps, float rho, float dz1, bool ridge, float cnst = 0.0f,
           float soff = 0.0f, float sfact = 1.0f) {
  const int n = static_cast<int>(g.size());
  Inversion out{0, std::vector<float>(n, -99.0f), std::vector<char>(n, '?'), {}};
  out.status = process::itgrv(maxit, eps, soff, sfact, n, View1<const float>(g.data(), n),
                              View1<const float>(x.data(), n), View1<const float>(z.data(), n),
                              rho, dz1, ridge, cnst, View1<float>(out.depth.data(), n),
                              View1<char>(out.mark.data(), n), out.r);
  return out;
}

double gauss(double x, double x0, double w) { return std::exp(-std::pow((x - x0) / w, 2.0)); }

}  // namespace

TEST(Itgrav, InterfaceOfABasinAndOfARidge) {
  struct Case {
    const char* name;
    Model m;
    float dz1;
    bool ridge;
    std::function<double(double)> truth;  // interface depth
    int maxit;
  };
  const auto basin = [](double x) { return 0.5 + 2.5 * gauss(x, 40.0, 12.0); };
  const auto ridge = [](double x) { return 4.0 - 2.0 * gauss(x, 45.0, 10.0); };
  const auto steep = [](double x) { return 1.0 + 3.0 / (1.0 + std::exp(-(x - 30.0))); };
  std::vector<Case> cases = {
      {"basin", {81, 1.0, -0.3, [](double) { return 0.5; }, basin}, 0.5f, false, basin, 5},
      {"ridge", {91, 1.0, 0.4, ridge, [](double) { return 4.0; }}, 4.0f, true, ridge, 5},
      // A steep flank needs more passes than the dialog's 5.
      {"step below a cover", {61, 1.0, -0.25, [](double) { return 1.0; }, steep}, 1.0f, false,
       steep, 10},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.m.compute();
    const std::vector<float> z(c.m.n, 0.0f);
    const Inversion r = invert(c.m.g, c.m.x, z, c.maxit, 0.01f, static_cast<float>(c.m.rho), c.dz1, c.ridge);
    ASSERT_EQ(r.status, process::itgrv_ok);
    int fitted = 0;
    double worst = 0.0;
    for (int k = 0; k < c.m.n; ++k) {
      if (r.mark[k] != '#') continue;
      ++fitted;
      const double truth = c.truth(c.m.x[k]);
      worst = std::fmax(worst, std::fabs(r.depth[k] - truth) / truth);
    }
    EXPECT_GE(fitted, c.m.n * 9 / 10);
    EXPECT_LT(worst, 0.05);
  }
}

TEST(Itgrav, StationsBelowTheMeanLevelAndAConstantAdded) {
  // The same basin seen from stations 0.2 km above and below the mean level
  // in turn (the model takes them all at that level), with its gravity
  // lowered by 3 mGal that the constant restores.
  Model m{60, 1.0, -0.3, [](double) { return 1.0; },
          [](double x) { return 1.0 + 1.5 * gauss(x, 30.0, 8.0); }};
  m.compute();
  std::vector<float> z(m.n), g = m.g;
  for (int k = 0; k < m.n; ++k) z[k] = k % 2 ? 0.2f : -0.2f;
  for (float& v : g) v -= 3.0f;
  // The reference plane 1 km below the mean level; points at z + depth.
  const Inversion r = invert(g, m.x, z, 5, 0.01f, -0.3f, 1.0f, false, 3.0f);
  ASSERT_EQ(r.status, process::itgrv_ok);
  const Inversion level = invert(m.g, m.x, std::vector<float>(m.n, 0.0f), 5, 0.01f, -0.3f, 1.0f,
                                 false);
  for (int k = 0; k < m.n; ++k) {
    EXPECT_NEAR(r.depth[k] - z[k], level.depth[k], 2e-4) << k;
    EXPECT_EQ(r.mark[k], level.mark[k]) << k;
  }
}

TEST(Itgrav, IterationLimitAndConvergence) {
  Model m{41, 1.0, 0.3, [](double x) { return 3.0 - 1.5 * gauss(x, 20.0, 5.0); },
          [](double) { return 3.0; }};
  m.compute();
  const std::vector<float> z(m.n, 0.0f);
  struct Case { int maxit; float eps; int passes; };
  // Above 10 the limit is 11; a tolerance that the slab start already meets
  // ends after one pass; below 1 there is one pass as well.
  for (const Case c : {Case{20, 0.0f, 11}, Case{11, 0.0f, 11}, Case{10, 0.0f, 10},
                       Case{5, 0.0f, 5}, Case{1, 0.0f, 1}, Case{0, 0.0f, 1}, Case{20, 1e3f, 1},
                       Case{20, -1e3f, 1}}) {
    const Inversion r = invert(m.g, m.x, z, c.maxit, c.eps, 0.3f, 3.0f, true);
    ASSERT_EQ(r.status, process::itgrv_ok);
    EXPECT_EQ(r.r.passes, c.passes) << c.maxit << " " << c.eps;
  }
  // Each pass brings the model closer.
  float last = 1e30f;
  for (int maxit = 1; maxit <= 6; ++maxit) {
    const Inversion r = invert(m.g, m.x, z, maxit, 0.0f, 0.3f, 3.0f, true);
    EXPECT_LT(r.r.rms, last) << maxit;
    last = r.r.rms;
  }
}

TEST(Itgrav, PseudogravityToleranceIsOneMilligalInItsUnits) {
  // A pseudogravity profile 37 times the gravity plus 5: with sfact 37 and
  // soff 5 it gives the gravity's interface and marks, though its misfits
  // are 37 times larger. One pass leaves some samples unfitted.
  Model m{51, 1.0, -0.3, [](double) { return 0.5; },
          [](double x) { return 0.5 + 2.0 * gauss(x, 25.0, 6.0); }};
  m.compute();
  const std::vector<float> z(m.n, 0.0f);
  std::vector<float> pg;
  for (float v : m.g) pg.push_back(37.0f * v + 5.0f);
  for (int maxit : {1, 5}) {
    const Inversion grav = invert(m.g, m.x, z, maxit, 0.01f, -0.3f, 0.5f, false);
    const Inversion pseudo = invert(pg, m.x, z, maxit, 0.01f, -0.3f, 0.5f, false, 0.0f, 5.0f, 37.0f);
    ASSERT_EQ(pseudo.status, process::itgrv_ok);
    EXPECT_EQ(pseudo.mark, grav.mark) << maxit;
    for (int k = 0; k < m.n; ++k) EXPECT_NEAR(pseudo.depth[k], grav.depth[k], 1e-3) << k;
    if (maxit == 1) {
      EXPECT_NE(std::count(grav.mark.begin(), grav.mark.end(), '.'), 0);
      EXPECT_NE(std::count(grav.mark.begin(), grav.mark.end(), '#'), 0);
    }
  }
}

TEST(Itgrav, RefusalsAndDegenerateProfiles) {
  const std::vector<float> x = {0, 1, 2, 3, 4, 5}, z(6, 0.0f), g = {1, 2, 4, 4, 2, 1};
  const auto untouched = [](const Inversion& r) {
    return r.depth == std::vector<float>(r.depth.size(), -99.0f);
  };
  // Density contrast 0: nothing at all.
  Inversion r = invert(g, x, z, 5, 0.01f, 0.0f, 2.0f, false);
  EXPECT_EQ(r.status, process::itgrv_nothing);
  EXPECT_TRUE(untouched(r));
  // A ridge whose reference plane lies above the mean station level.
  r = invert(g, x, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 5, 0.01f, 0.3f, 0.2f, true);
  EXPECT_EQ(r.status, process::itgrv_sign);
  EXPECT_TRUE(untouched(r));
  // Values that are not numbers, in the values or the positions.
  for (int k : {0, 3, 5}) {
    std::vector<float> bad = g, badx = x;
    bad[k] = NAN;
    EXPECT_EQ(invert(bad, x, z, 5, 0.01f, 0.3f, 2.0f, false).status, process::itgrv_bad_input);
    bad[k] = INFINITY;
    EXPECT_EQ(invert(bad, x, z, 5, 0.01f, 0.3f, 2.0f, false).status, process::itgrv_bad_input);
    badx[k] = NAN;
    EXPECT_EQ(invert(g, badx, z, 5, 0.01f, 0.3f, 2.0f, false).status, process::itgrv_bad_input);
  }
  EXPECT_EQ(invert({}, {}, {}, 5, 0.01f, 0.3f, 2.0f, false).status, process::itgrv_bad_input);

  // Values all of the other sign than the contrast: every working value is
  // 0, nothing is marked and every point lies on the reference plane.
  r = invert(g, x, {0.1f, 0.3f, 0.1f, 0.3f, 0.1f, 0.3f}, 5, 0.01f, -0.3f, 2.0f, false);
  ASSERT_EQ(r.status, process::itgrv_ok);
  for (int k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(r.depth[k], (k % 2 ? 0.3f : 0.1f) + 1.8f) << k;
    EXPECT_EQ(r.mark[k], ' ') << k;
  }
  // A constant profile is an infinite slab: fitted at once, at its depth.
  r = invert(std::vector<float>(6, 4.19088478f), x, z, 5, 0.01f, 0.1f, 2.0f, false);
  ASSERT_EQ(r.status, process::itgrv_ok);
  EXPECT_EQ(r.r.passes, 1);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(r.depth[k], 3.0f, 1e-4f) << k;
    EXPECT_EQ(r.mark[k], '#');
  }
  // One sample: a slab as well.
  r = invert({-2.0f}, {7.0f}, {0.0f}, 5, 0.01f, -0.2f, 1.0f, false);
  ASSERT_EQ(r.status, process::itgrv_ok);
  EXPECT_NEAR(r.depth[0], 1.0f + 2.0f / (41.9088478f * 0.2f), 1e-5f);
}

TEST(Itgrav, ForwardModelIsThePrismSum) {
  // One pass of itgrav is the gravity of its prisms: the first and last
  // reaching to infinity, the others from midpoint to midpoint, with some
  // prisms of no thickness; stations unevenly spaced, on a long profile
  // where most prisms are far from a station, and out of order; and evenly
  // spaced: fine, far from the origin, with a deep reference plane, short.
  struct Geometry { const char* name; int n; double dx, jitter, x0 = 0.0, r = 2.0; };
  for (const Geometry geo :
       {Geometry{"uneven", 120, 0.4, 0.15}, Geometry{"long", 700, 0.2, 0.05},
        Geometry{"out of order", 300, 0.3, 0.25}, Geometry{"even", 1000, 0.05, 0.0},
        Geometry{"even far out", 4096, 0.05, 0.0, 350.0, 1.8}, Geometry{"even deep", 900, 0.2, 0.0, 0.0, 9.0},
        Geometry{"even short", 40, 0.5, 0.0}}) {
    const int n = geo.n;
    std::vector<float> x(n), t(n), gn(n), g(n, 1.0f);
    for (int i = 0; i < n; ++i) {
      x[i] = static_cast<float>(geo.x0 + geo.dx * i + geo.jitter * std::sin(2.3 * i));
      const double at = x[i] - geo.x0;
      t[i] = i % 17 == 3 ? 0.0f
                         : static_cast<float>(1.5 * gauss(at, 0.4 * n * geo.dx, 6.0) +
                                              0.2 * gauss(at, 0.7 * n * geo.dx, 2.0));
    }
    for (int mode : {process::itgrav_basin, process::itgrav_ridge}) {
      SCOPED_TRACE(std::string(geo.name) + (mode == process::itgrav_basin ? " basin" : " ridge"));
      const float r = static_cast<float>(geo.r);
      std::vector<float> tt = t;
      int passes = 0, iemax = 0;
      float emax = 0, rms = 0;
      process::itgrav(n, mode, 1, 0.0f, 6.67f * 0.3f, r, r, View1<const float>(x.data(), n),
                      View1<float>(tt.data(), n), View1<const float>(g.data(), n),
                      View1<float>(gn.data(), n), passes, emax, iemax, rms);
      ASSERT_EQ(passes, 1);
      EXPECT_EQ(tt, t);
      double peak = 0.0, worst = 0.0;
      // Every station of the shorter profiles, a sample of the longest.
      const int stride = n > 1000 ? 11 : 1;
      for (int i = 0; i < n; i += stride) {
        double s = 0.0;
        for (int j = 0; j < n; ++j) {
          const double xa = j == 0 ? 0.0 : 0.5 * (x[j - 1] + x[j]);
          const double xb = j == n - 1 ? 0.0 : 0.5 * (x[j] + x[j + 1]);
          const double za = mode == process::itgrav_basin ? r : r - t[j];
          const double zb = mode == process::itgrav_basin ? r + t[j] : r;
          if (j == 0)
            s += halfprism(true, xb, za, zb, x[i]);
          else if (j == n - 1)
            s += halfprism(false, xa, za, zb, x[i]);
          else
            s += prism(xa, xb, za, zb, x[i]);
        }
        const double want = 2.0 * 6.67 * 0.3 * s;
        peak = std::fmax(peak, std::fabs(want));
        worst = std::fmax(worst, std::fabs(gn[i] - want));
      }
      EXPECT_LT(worst, 3e-6 * peak);
    }
  }
}
