// The rules of an Euler run: which solutions are plotted, the windows it
// rejects, the dialog's values and their clamps, the profiles it accepts,
// and its pens and tags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "depth/euler.h"
#include "depth/operations.h"
#include "depth_fixture.h"
#include "sources.h"

namespace {

constexpr double kx0 = 40.3;
constexpr double kh = 6.0;

// The solutions the run accepted, window by window, recomputed from the
// derivatives the run left in work2: position, ratio, dimension.
struct Accepted {
  float pos, ratio, dim;
};

std::vector<Accepted> accepted(int mdim, float edim, int iwin, bool magnetic, int n,
                               const float* x, const float* a) {
  View1<const float> xv(x, n), av(a, n);
  View1<const float> dx(&work2.real(0, maxpts)(1), n);
  View1<const float> dz(&work2.real(maxpts, maxpts)(1), n);
  std::vector<Accepted> out;
  depth::EulerWindow w;
  for (int k = 1; k + iwin - 1 <= n; ++k) {
    float d = 0;
    depth::esolve(d, k, edim, mdim, iwin, w, n, av, dx, dz, xv);
    if (d == 0) continue;
    float dim = mdim == 4 ? w.f[3] : edim;
    double ss = 0;
    for (int j = k; j < k + iwin; ++j) {
      double r = (w.f[0] - x[j - 1]) * dx(j) + w.f[1] * dz(j) + w.f[2] - dim * a[j - 1];
      ss += r * r;
    }
    float e = static_cast<float>(std::sqrt(ss / (iwin - mdim)));
    float lo = magnetic ? 0.0f : -1.0f, hi = lo + 3.0f;
    float c22 = w.btb[1 + mdim];
    if (w.f[1] < 0 || (mdim == 4 && !(dim >= lo && dim <= hi)) || c22 < 0) continue;
    if (!(w.f[0] <= x[n - 1])) continue;
    out.push_back({w.f[0], w.f[1] / (std::sqrt(c22) * e), dim});
  }
  return out;
}

// Positions of the strict local maxima of the ratio at or above the
// tolerance; the first and last solutions have only one neighbour.
std::vector<float> maxima(const std::vector<Accepted>& s, float err) {
  std::vector<float> out;
  for (size_t j = 1; j + 1 < s.size(); ++j)
    if (s[j].ratio > s[j - 1].ratio && s[j].ratio > s[j + 1].ratio && s[j].ratio >= err)
      out.push_back(s[j].pos);
  return out;
}

class EulerRules : public DepthRun {
 protected:
  // A thin dyke on the magnetic profile.
  void dyke(int n = 161, double x0 = kx0) {
    const sources::cd c = sources::amplitude(5000.0, 20.0);
    magprofile(n, 0.5, 0.0, [=](double x) { return sources::dyke(x, x0, kh, c); });
  }
  void run(int mdim, double edim, int iwin, double err, int code = 1) {
    choose(code);
    eulerdialog(mdim, edim, iwin, err);
    calleulerdlg();
  }
  std::vector<float> dists() {
    std::vector<float> out;
    for (const depth::SolutionRecord& r : records()) out.push_back(r.s.dist);
    return out;
  }
  std::string string2() { return std::string(print.string2, 100); }
  std::vector<std::string> opened() {
    std::vector<std::string> out;
    std::string s = eval("set ::opened");
    size_t p = 0;
    while (p < s.size()) {
      size_t q = s.find(' ', p);
      if (q == std::string::npos) q = s.size();
      out.push_back(s.substr(p, q - p));
      p = q + 1;
    }
    return out;
  }
};

void expectsame(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 6e-4) << i;
}

TEST_F(EulerRules, ToleranceZeroPlotsEveryStrictLocalMaximumAndNoOtherSolution) {
  dyke();
  run(3, 1.0, 11, 0.0);
  std::vector<Accepted> s = accepted(3, 1.0f, 11, true, magdata.n, &magdata.x(1), &magdata.a(1));
  std::vector<float> want = maxima(s, 0.0f);
  ASSERT_GE(want.size(), 3u);
  EXPECT_LT(want.size(), s.size() / 2);
  expectsame(dists(), want);
  // The ratio is the record's function field.
  for (const depth::SolutionRecord& r : records()) EXPECT_GT(r.s.function, 0.0f);
}

TEST_F(EulerRules, ToleranceKeepsOnlyTheMaximaThatReachIt) {
  dyke();
  run(3, 1.0, 11, 0.0);
  std::vector<depth::SolutionRecord> all = records();
  ASSERT_GE(all.size(), 3u);
  std::vector<float> ratios;
  for (auto& r : all) ratios.push_back(r.s.function);
  std::sort(ratios.begin(), ratios.end());
  // Halfway between two ratios, not on one: the records round the ratio to
  // six decimals, the run compares it unrounded.
  const size_t mid = ratios.size() / 2;
  ASSERT_LT(ratios[mid - 1], ratios[mid]);
  float tol = 0.5f * (ratios[mid - 1] + ratios[mid]);
  std::vector<float> want;
  for (auto& r : all)
    if (r.s.function >= tol) want.push_back(r.s.dist);
  run(3, 1.0, 11, tol);
  expectsame(dists(), want);
  EXPECT_LT(want.size(), all.size());
}

TEST_F(EulerRules, TheFirstSolutionOfARunIsNeverPlotted) {
  // Four windows near the source at the profile's start: the first ratio
  // is larger than the second, and only the third is plotted.
  dyke(14, 0.5);
  run(3, 1.0, 11, 0.0);
  std::vector<Accepted> s = accepted(3, 1.0f, 11, true, magdata.n, &magdata.x(1), &magdata.a(1));
  ASSERT_EQ(s.size(), 4u);
  ASSERT_GT(s[0].ratio, s[1].ratio);
  ASSERT_GT(s[2].ratio, s[1].ratio);
  ASSERT_GT(s[2].ratio, s[3].ratio);
  expectsame(dists(), {s[2].pos});
}

TEST_F(EulerRules, AProfileShorterThanTheWindowGivesNothing) {
  write("quarne.tmp", "the previous run\n");
  dyke(10);
  run(3, 1.0, 11, 0.0);
  EXPECT_TRUE(drawn().empty());
  ASSERT_EQ(lines("quarne.tmp").size(), 1u);
  EXPECT_EQ(lines("quarne.tmp")[0], "the previous run");
  // One window exactly: one solution, and a lone solution is no maximum.
  dyke(11);
  run(3, 1.0, 11, 0.0);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(lines("quarne.tmp")[0], "the previous run");
}

TEST_F(EulerRules, AFlatProfileGivesSingularWindowsAndNoSolution) {
  write("quarne.tmp", "the previous run\n");
  magprofile(100, 0.5, 0.0, [](double) { return 42.0f; });
  run(4, 1.0, 11, 0.0);
  run(3, 1.0, 11, 0.0);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(lines("quarne.tmp").size(), 1u);
}

// Values and positions no profile should have: the run ends without fault
// and whatever it writes is a whole record.
TEST_F(EulerRules, PathologicalProfilesEndWithoutFault) {
  const float nan = std::nanf(""), inf = INFINITY;
  struct Case {
    const char* name;
    int n;
    std::function<void(int, float&, float&)> set;  // sample i: distance, value
  } cases[] = {
      {"not a number", 200, [&](int i, float& x, float& a) { x = i; a = i % 17 ? i : nan; }},
      {"infinite", 200, [&](int i, float& x, float& a) { x = i; a = i == 50 ? inf : 1.0f / i; }},
      {"huge", 200, [&](int i, float& x, float& a) { x = i; a = (i % 2 ? 1e30f : -1e30f); }},
      {"equal distances", 200, [&](int, float& x, float& a) { x = 3; a = 1; }},
      {"repeated distances", 200, [&](int i, float& x, float& a) { x = i / 3; a = i * i; }},
      {"decreasing", 200, [&](int i, float& x, float& a) { x = -i; a = std::sin(0.1f * i); }},
      {"full size", maxpts,
       [&](int i, float& x, float& a) { x = 0.01f * i; a = std::sin(0.37f * i) * 100; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wsreset();
    magprofile(c.n, 1.0, 0.0, [](double) { return 0.0f; });
    for (int i = 1; i <= c.n; ++i) c.set(i, magdata.x(i), magdata.a(i));
    for (int mdim : {3, 4}) {
      for (int iwin : {5, 51}) {
        run(mdim, 1.0, iwin, 0.0);
        for (const std::string& l : lines("quarne.tmp")) EXPECT_EQ(l.size(), 136u);
      }
    }
  }
}

// Fields of any structural index N: the real part of c w^-N.
float power(double x, double n) {
  std::complex<double> w(x - kx0, kh);
  return static_cast<float>(std::real(sources::amplitude(3000.0, 30.0) * std::pow(w, -n)));
}

TEST_F(EulerRules, SolvedDimensionsOutsideTheTypesLimitsAreRejected) {
  struct Case {
    int code;
    double n;
    const char* symbol;  // near the source, "" for none
  } cases[] = {{1, 3.3, ""}, {1, 2.8, "p"}, {2, 2.2, ""}, {2, 1.8, "p"}, {2, -0.7, "c"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " index " << c.n);
    wsreset();
    if (c.code == 1)
      magprofile(161, 0.5, 0.0, [&](double x) { return power(x, c.n); });
    else
      grvprofile(161, 0.5, 0.0, [&](double x) { return power(x, c.n); });
    run(4, 0.0, 21, 0.0, c.code);
    // The window over the source solves for the field's index.
    const float* x = c.code == 1 ? &magdata.x(1) : &grvdata.gx(1);
    const float* a = c.code == 1 ? &magdata.a(1) : &grvdata.g(1);
    depth::EulerWindow w;
    float d = 0;
    int k = static_cast<int>(kx0 / 0.5) + 1 - 10;
    depth::esolve(d, k, 0.0f, 4, 21, w, 161, View1<const float>(a, 161),
                  View1<const float>(&work2.real(0, maxpts)(1), 161),
                  View1<const float>(&work2.real(maxpts, maxpts)(1), 161),
                  View1<const float>(x, 161));
    EXPECT_NEAR(w.f[3], c.n, 0.05);
    std::vector<Drawn> items = drawn();
    std::vector<depth::SolutionRecord> recs = records();
    int near = 0;
    float lo = c.code == 1 ? 0.0f : -1.0f;
    for (size_t i = 0; i < recs.size(); ++i) {
      const depth::Solution& r = recs[i].s;
      EXPECT_GE(r.si, lo);
      EXPECT_LE(r.si, lo + 3.0f);
      if (std::fabs(r.dist - kx0) > 0.1 * kh || std::fabs(-r.depth - kh) > 0.1 * kh) continue;
      ++near;
      EXPECT_EQ(items[i].text, c.symbol);
      EXPECT_NEAR(r.si, c.n, 0.3);
    }
    if (c.symbol[0] == '\0')
      EXPECT_EQ(near, 0);
    else
      EXPECT_GE(near, 1);
  }
}

TEST_F(EulerRules, NextDialogOpensWithTheLastAcceptedDimension) {
  const sources::cd c = sources::amplitude(90000.0, 50.0);
  magprofile(161, 0.5, 0.0, [&](double x) { return sources::cylinder(x, kx0, kh, c); });
  run(4, 0.5, 21, 0.0);
  // The description line shows the dimension as entered.
  const std::string line = "  window  =  21  dimension =   0.5  tolerance =   0.0  unknowns =   4";
  EXPECT_EQ(string2(), line + std::string(100 - line.size(), ' '));
  std::vector<Accepted> s = accepted(4, 0.5f, 21, true, 161, &magdata.x(1), &magdata.a(1));
  ASSERT_FALSE(s.empty());
  run(4, 0.5, 21, 0.0);
  std::vector<std::string> o = opened();
  ASSERT_EQ(o.size(), 4u);
  EXPECT_EQ(o[0], "4");
  EXPECT_NEAR(std::stod(o[1]), s.back().dim, 1e-5);
  EXPECT_GT(std::fabs(std::stod(o[1]) - 0.5), 0.1);
  EXPECT_EQ(o[2], "21");
}

TEST_F(EulerRules, DialogValuesAreClampedAndShownInTheDescriptionLines) {
  dyke();
  struct Case {
    int mdim;
    double edim;
    int iwin;
    double err;
    const char* line;
  } cases[] = {
      {3, 1.0, 11, 2.5, "  window  =  11  dimension =   1.0  tolerance =   2.5  unknowns =   3"},
      {3, 4.5, 2, 0.0, "  window  =   5  dimension =   3.0  tolerance =   0.0  unknowns =   3"},
      {4, -2.0, 80, -1.0, "  window  =  51  dimension =  -1.0  tolerance =  -1.0  unknowns =   4"},
      {7, 0.25, 51, 0.0, "  window  =  51  dimension =   0.2  tolerance =   0.0  unknowns =   3"},
  };
  for (const Case& c : cases) {
    run(c.mdim, c.edim, c.iwin, c.err);
    std::string want = std::string(c.line) + std::string(100 - std::strlen(c.line), ' ');
    EXPECT_EQ(string2(), want);
    std::string one = "  euler depths - observed magnetics";
    EXPECT_EQ(std::string(print.string1, 100), one + std::string(100 - one.size(), ' '));
  }
}

TEST_F(EulerRules, FirstUseOpensTheDialogWithTheDefaults) {
  // A fresh process: the values kept from earlier runs must not be there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        dyke();
        choose(1);
        eulerdialog(3, 1.0, 11, 0.0);
        calleulerdlg();
        std::fprintf(stderr, "opened {%s}", eval("set ::opened").c_str());
        TearDown();  // the child's own working directory
        std::exit(0);
      },
      testing::ExitedWithCode(0), "opened \\{3 0.000000 5 0.000000\\}");
}

TEST_F(EulerRules, NoneUnavailableAndCancelEndTheOperationQuietly) {
  dyke();
  write("quarne.tmp", "the previous run\n");
  eval("set ::opened none");
  run(3, 1.0, 11, 0.0);  // a first run keeps values for the checks below
  drawn();
  write("quarne.tmp", "the previous run\n");
  std::memset(print.string1, 'x', 100);
  eval("set ::opened none");

  choose(1, 0);  // "None"
  calleulerdlg();
  choose(0);
  calleulerdlg();
  for (int code : {2, 3, 4, 5, 6}) {  // nothing but the magnetic profile exists
    choose(code);
    calleulerdlg();
  }
  EXPECT_EQ(eval("set ::opened"), "none");
  eulerdialog(3, 1.0, 11, 0.0, 0);  // Cancel
  choose(1);
  calleulerdlg();
  EXPECT_NE(eval("set ::opened"), "none");
  EXPECT_EQ(lines("quarne.tmp")[0], "the previous run");
  EXPECT_EQ(print.string1[0], 'x');
  EXPECT_TRUE(drawn().empty());
  EXPECT_TRUE(boxes().empty());
}

TEST_F(EulerRules, AnUnevenlySampledProfileIsAnalysedWithoutAWarning) {
  const sources::cd c = sources::amplitude(5000.0, 20.0);
  magprofile(161, 0.5, 0.0, [&](double x) { return sources::dyke(x, kx0, kh, c); });
  for (int i = 1; i <= 161; ++i) {
    magdata.x(i) += 0.05f * std::sin(0.7f * i);
    magdata.a(i) = sources::dyke(magdata.x(i), kx0, kh, c);
  }
  switch_.imag = 2;
  run(3, 1.0, 21, 0.0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(records().empty());
}

// The continued field: on the gravity positions of a continued gravity
// profile pen 201 (density-type classes), on those of continued
// pseudomagnetics pen 200 (magnetic-type classes, as the field is).
TEST_F(EulerRules, ContinuedFieldPensClassesTagsAndAltitudes) {
  struct Case {
    int icont;
    float continc;
    char symbol;
    const char* target;
  } cases[] = {{2, 1.0e38f, 'o', "    line"}, {4, 90.0f, 'o', "    line"}};
  const double zup = 1.5, zs = 5.2, alt = -0.8;
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.icont);
    wsreset();
    const double hc = zs - alt + zup;  // depth below the continued level
    grvprofile(161, 0.5, alt, [](double) { return 0.0f; });
    contdata.nco = 161;
    contdata.zup = static_cast<float>(zup);
    for (int i = 1; i <= 161; ++i) {
      double x = grvdata.gx(i);
      // Index 1 for the gravity cylinder, 2 for the magnetic one.
      contdata.co(i) = cs.icont == 2
                           ? sources::cylgravity(x, kx0, hc, 30.0)
                           : sources::cylinder(x, kx0, hc, sources::amplitude(9e4, 0.0));
    }
    switch_.icont = cs.icont;
    angles.continc = cs.continc;
    FArray<float, maxpts> before = grvdata.gz;
    run(3, cs.icont == 2 ? 1.0 : 2.0, 21, 0.0, 6);
    EXPECT_EQ(std::memcmp(before.v, grvdata.gz.v, sizeof before.v), 0);
    std::vector<depth::SolutionRecord> recs = records();
    std::vector<Drawn> items = drawn();
    ASSERT_FALSE(recs.empty());
    bool found = false;
    for (size_t i = 0; i < recs.size(); ++i) {
      const depth::Solution& r = recs[i].s;
      EXPECT_EQ(r.index, 16);
      EXPECT_STREQ(r.source, "  upcont");
      EXPECT_EQ(items[i].fill, "green");
      if (std::fabs(r.dist - kx0) < 0.3 && std::fabs(-r.elev - zs) < 0.3) {
        found = true;
        EXPECT_STREQ(r.target, cs.target);
        EXPECT_EQ(items[i].text, std::string(1, cs.symbol));
        EXPECT_NEAR(-r.depth, hc, 0.3);
      }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(std::string(print.string1, 33), "  euler depths - continued field ");
  }
}

// Depth below datum is the depth below the surface plus the surface's
// altitude at the solution, interpolated between the samples around it.
TEST_F(EulerRules, DepthBelowDatumTakesTheSurfaceAltitudeAtTheSolution) {
  const sources::cd c = sources::amplitude(5000.0, 20.0);
  const double zs = 5.0;
  auto alt = [](double x) { return -0.4 - 0.02 * x; };
  magprofile(161, 0.5, 0.0, [&](double x) {
    return sources::dyke(x, kx0, zs - alt(x), c);
  });
  for (int i = 1; i <= 161; ++i) magdata.z(i) = static_cast<float>(alt(magdata.x(i)));
  run(3, 1.0, 15, 0.0);
  std::vector<depth::SolutionRecord> recs = records();
  ASSERT_FALSE(recs.empty());
  bool near = false;
  for (const depth::SolutionRecord& r : recs) {
    // elev = -(f2 + z), depth = -f2: their difference is the altitude.
    EXPECT_NEAR(r.s.depth - r.s.elev, alt(r.s.dist), 2.5e-3) << r.s.dist;
    near = near || (std::fabs(r.s.dist - kx0) < 0.1 * zs && std::fabs(-r.s.elev - zs) < 0.1 * zs);
  }
  EXPECT_TRUE(near);
}

// A profile whose distances decreased in its file: its table keeps them as
// read, and the easting and northing are those at the distance as read.
TEST_F(EulerRules, NegatedProfileTakesMapCoordinatesAtTheDistanceAsRead) {
  dyke();
  for (int i = 1; i <= magdata.n; ++i) {
    coords.dm(i) = -magdata.x(i);
    coords.xm(i) = 1000 + 2 * coords.dm(i);
    coords.ym(i) = 500 - coords.dm(i);
  }
  run(3, 1.0, 15, 0.0);
  std::vector<depth::SolutionRecord> recs = records();
  ASSERT_FALSE(recs.empty());
  for (const depth::SolutionRecord& r : recs) {
    EXPECT_NEAR(r.s.X, 1000 - 2 * r.s.dist, 2e-3);
    EXPECT_NEAR(r.s.Y, 500 + r.s.dist, 2e-3);
  }
}

}  // namespace
