// The rules of the Werner button and its computation: window lengths by the
// interference degree, gaps, the clustering, the records' fixed fields,
// tags and structural indices by profile, the 4096 limit, the spline, and
// input that gives nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "depth/operations.h"
#include "depth/werner.h"
#include "depth_fixture.h"
#include "process/spline.h"
#include "sources.h"

namespace {

using depth::WernerResult;
using depth::WernerSol;

// A thin sheet 0.5 below the first samples' level at distance x0: its field
// fits every window exactly.
float sheet(double x, double x0) {
  return sources::dyke(x, x0, 0.5, sources::amplitude(100.0, 40.0));
}

class WernerRun : public DepthRun {
 protected:
  void SetUp() override {
    DepthRun::SetUp();
    section();
  }
  static void section() {
    pscale.zmin = 0.0f;
    pscale.zmax = 20.0f;
  }
  void wernerdialog(const std::string& ndeg, const std::string& eps, const std::string& ipltall,
                    int iret = 1) {
    // A second opening (after a refused value) is cancelled.
    eval("set ::calls 0");
    eval("proc wernerdlg {} {set ::opened [list $::gvResult1 $::gvResult2 $::gvResult3];"
         " if {[incr ::calls] > 1} {set ::gvResult4 0; return};"
         " set ::gvResult1 {" + ndeg + "}; set ::gvResult2 {" + eps + "}; set ::gvResult3 {" +
         ipltall + "}; set ::gvResult4 " + std::to_string(iret) + "}");
  }
  void run(int code, const std::string& ndeg, const std::string& eps,
           const std::string& ipltall = "1") {
    choose(code);
    wernerdialog(ndeg, eps, ipltall);
    callwernerdlg();
  }
  std::string opened() { return eval("set ::opened"); }
  // The DarkGray single candidates drawn.
  static int singles(const std::vector<Drawn>& d, const char* colour = "DarkGray") {
    return static_cast<int>(std::count_if(d.begin(), d.end(), [&](const Drawn& i) {
      return i.type == "text" && i.fill == colour;
    }));
  }
  static std::string string2() { return std::string(print.string2, 100); }
  // The records written by gfortran from the values the computation gives.
  static std::vector<std::string> gfortran(const std::vector<depth::Solution>& sols) {
    std::ostringstream cases;
    for (const depth::Solution& s : sols) {
      char b[512];
      std::snprintf(b, sizeof b,
                    "%.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %d '%s' '%s' '%s'\n",
                    s.X, s.Y, s.dist, s.elev, s.depth, s.function, s.OMstrike, s.OMdip, s.GMSdip,
                    s.physprop, s.si, s.index, s.method, s.source, s.target);
      cases << b;
    }
    write("cases.txt", cases.str());
    std::string cmd = std::string(QUARNE_DEPTH_REFS) + "/record_oracle cases.txt ref.txt";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return lines("ref.txt");
  }
};

// The window is 4 samples for degree 0 and degree + 5 for 1 to 5: a profile
// of exactly one window gives one candidate, one sample less gives none.
TEST_F(WernerRun, DegreeIsClampedAndSetsTheWindow) {
  struct Case {
    const char* entered;
    int degree, window;
  };
  for (const Case& c : {Case{"-1", 0, 4}, Case{"0", 0, 4}, Case{"1", 1, 6}, Case{"3", 3, 8},
                        Case{"9", 5, 10}}) {
    SCOPED_TRACE(c.entered);
    for (int n : {c.window, c.window - 1}) {
      wsreset();
      section();
      const double dx = 0.25, x0 = 0.5 * (n - 1) * dx;
      magprofile(n, dx, 0.0, [&](double x) { return sheet(x, x0); });
      run(1, c.entered, "5.0");
      EXPECT_EQ(singles(drawn()), n == c.window ? 1 : 0) << n;
      char line[64];
      std::snprintf(line, sizeof line, "  interference degree  = %3d  clustering radius =   5.0",
                    c.degree);
      EXPECT_EQ(string2().substr(0, std::strlen(line)), line);
      run(1, "2", "5.0");  // the dialog opens with the clamped degree
      EXPECT_EQ(opened(), std::to_string(c.degree) + " 5.000000 1");
      drawn();
    }
  }
}

// One window of seven samples: its candidate must lie within one spacing of
// the window's centre and between the section's depth limits.
TEST_F(WernerRun, CandidateTests) {
  struct Case {
    double offset;  // from the window's centre, in sample intervals
    float zmin, zmax;
    bool kept;
  };
  const double dx = 0.25, centre = 3 * dx;
  for (const Case& c : {Case{0.9, 0, 20, true}, Case{1.1, 0, 20, false},
                        Case{-0.9, 0, 20, true}, Case{-1.1, 0, 20, false},
                        Case{0.0, 0, 0.45f, false}, Case{0.0, 0.55f, 20, false},
                        Case{0.0, 0.45f, 0.55f, true}}) {
    SCOPED_TRACE(c.offset);
    SCOPED_TRACE(c.zmax);
    wsreset();
    pscale.zmin = c.zmin;
    pscale.zmax = c.zmax;
    const double x0 = centre + c.offset * dx;
    magprofile(7, dx, -0.1, [&](double x) { return sheet(x, x0); });
    run(1, "2", "5.0");
    std::vector<Drawn> d = drawn();
    ASSERT_EQ(singles(d), c.kept ? 1 : 0);
    if (c.kept) {
      EXPECT_NEAR(d[0].ux(), x0, 0.011);
      EXPECT_NEAR(d[0].uy(), 0.5 - 0.1, 0.011);
      EXPECT_EQ(d[0].text, "-");
    }
  }
}

TEST_F(WernerRun, WindowHoldingTheGapValueGivesNothing) {
  // Seven samples, one window of degree 2; each sample in turn a gap.
  const double dx = 0.25, x0 = 0.75;
  for (int gap = 0; gap <= 7; ++gap) {
    SCOPED_TRACE(gap);
    wsreset();
    section();
    magprofile(7, dx, 0.0, [&](double x) { return sheet(x, x0); });
    if (gap > 0) magdata.a(gap) = gap % 2 ? 1.0e38f : 3.0e38f;
    run(1, "2", "5.0");
    EXPECT_EQ(singles(drawn()), gap == 0 ? 1 : 0);
  }
}

TEST_F(WernerRun, ClusterOfTwoAndItsRecordAgainstGfortran) {
  // Eight samples: two windows of degree 2 at spacing 1 give the sheet twice;
  // the derivative has seven samples, one window, a candidate alone.
  const double dx = 0.25, x0 = 0.875;
  magprofile(8, dx, -0.2, [&](double x) { return sheet(x, x0); });
  // The station of a source is the sample before the first at or past it:
  // the fourth, at 0.75.
  for (int i = 1; i <= 8; ++i) magdata.z(i) = -0.2f - 0.01f * i;
  magxyz.azmuth = 30.0f;
  run(1, "2", "5.0");
  std::vector<depth::SolutionRecord> recs = records();
  ASSERT_EQ(recs.size(), 1u);
  std::vector<Drawn> d = drawn();
  EXPECT_EQ(singles(d), 3);  // two sheet candidates, one contact candidate
  const std::string line = lines("quarne.tmp")[0];
  EXPECT_EQ(line.substr(56, 10), "     2.000");                   // function: the count
  EXPECT_EQ(line.substr(66, 24), "  -60.00   90.00   90.00");    // strike, dips
  EXPECT_EQ(line.substr(90, 11), "   0.000000");                  // physprop
  EXPECT_EQ(line.substr(101, 11), "  1.00  400");                 // si, pen
  EXPECT_EQ(line.substr(112), "  werner     mag   sheet");
  const depth::Solution& r = recs[0].s;
  EXPECT_NEAR(r.dist, x0, 1e-3);
  EXPECT_NEAR(-r.depth, 0.5, 1e-3);       // below the station
  EXPECT_NEAR(-r.elev, 0.5 - 0.24, 1e-4);  // below datum
  EXPECT_NEAR(r.X, 1000 + 2 * r.dist, 1e-3);
  EXPECT_NEAR(r.Y, 500 - r.dist, 1e-3);
  // The cluster's character, in the pen's colour, at its place.
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d.back().text, "-");
  EXPECT_EQ(d.back().fill, "DarkOrange1");
  EXPECT_NEAR(d.back().uy(), -r.elev, 0.011);

  // The same records from the computation alone, written by gfortran.
  static WernerResult w;
  depth::wernerrun(2, 5.0f, 0.0f, 20.0f, magdata.n, View1<const float>(&magdata.x(1), 8),
                   View1<const float>(&magdata.z(1), 8), View1<const float>(&magdata.a(1), 8),
                   w);
  ASSERT_EQ(w.nclusters, 1);
  std::vector<depth::Solution> sols = {depth::wernerrecord(
      w.cluster[0], 400, magxyz.azmuth, 8, View1<const float>(&magdata.x(1), 8),
      View1<const float>(&coords.dm(1), 8), View1<const float>(&coords.xm(1), 8),
      View1<const float>(&coords.ym(1), 8))};
  EXPECT_EQ(gfortran(sols), lines("quarne.tmp"));
}

// Depths beyond the record's columns are clamped before they are negated;
// the records as gfortran writes the same values.
TEST_F(WernerRun, RecordClampsAgainstGfortran) {
  magprofile(5, 1.0, 0.0, [](double) { return 0.0f; });
  struct Case {
    depth::WernerCluster c;
    int pen;
    float elev, depth;
  };
  const Case cases[] = {
      {{2.5f, 20000.0f, -3.0f, 40, false}, 400, -9999.0f, -9999.0f},
      {{1.25f, 3.0f, -200000.0f, 2, true}, 300, 99999.0f, -3.0f},
      {{0.0f, 0.0f, 0.0f, 4095, true}, 100, 0.0f, 0.0f},
  };
  std::vector<depth::Solution> sols;
  std::vector<std::string> mine;
  for (const Case& k : cases) {
    depth::Solution r = depth::wernerrecord(
        k.c, k.pen, 15.0f, 5, View1<const float>(&magdata.x(1), 5),
        View1<const float>(&coords.dm(1), 5), View1<const float>(&coords.xm(1), 5),
        View1<const float>(&coords.ym(1), 5));
    EXPECT_EQ(r.elev, k.elev);
    EXPECT_EQ(r.depth, k.depth);
    EXPECT_EQ(r.function, static_cast<float>(k.c.count));
    sols.push_back(r);
    char line[depth::solreclen + 1];
    ASSERT_EQ(depth::solformat(line, r), depth::solreclen);
    mine.emplace_back(line);
  }
  EXPECT_EQ(gfortran(sols), mine);
}

// A sheet at 10 and a contact at 30 km on every profile of the menu: the
// pen, the profile tag and the structural index of each kind of cluster.
TEST_F(WernerRun, TagsIndexAndPenByProfile) {
  struct Case {
    int code;
    const char* tag;
    int pen;
    const char* colour;
    float sisheet, sicontact;
  };
  const Case cases[] = {
      {1, "     mag", 400, "DarkOrange1", 1, 0}, {2, "    grav", 300, "DeepSkyBlue", 0, -1},
      {3, "  rtpmag", 500, "DeepPink", 1, 0},    {4, " psdomag", 600, "orange", 1, 0},
      {5, " psdogrv", 100, "purple", 0, -1},     {6, "  upcont", 200, "green", 1, 0},
  };
  const sources::cd c = sources::amplitude(400.0, 20.0);
  auto f = [&](double x) {
    return sources::dyke(x, 10.0, 1.5, c) + sources::contact(x, 30.0, 2.0, c);
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    wsreset();
    section();
    magprofile(161, 0.25, -0.3, f);
    grvprofile(161, 0.25, -0.3, f);
    for (int i = 1; i <= 161; ++i) {
      rmagdata.ra(i) = magdata.a(i);
      pmagdata.pm(i) = magdata.a(i);
      pgrvdata.pg(i) = magdata.a(i);
      contdata.co(i) = magdata.a(i);
    }
    switch_.irmag = switch_.ipmag = switch_.ipgrv = 1;
    switch_.icont = 1;
    contdata.nco = 161;
    contdata.zup = 0.5f;
    run(k.code, "2", "5.0", "0");
    std::vector<depth::SolutionRecord> recs = records();
    std::vector<Drawn> d = drawn();
    ASSERT_EQ(d.size(), recs.size());
    int sheets = 0, contacts = 0;
    for (size_t i = 0; i < recs.size(); ++i) {
      const depth::Solution& r = recs[i].s;
      bool contact = std::string(r.target) == " contact";
      if (contact)
        ++contacts;
      else
        ++sheets;
      if (!contact) {
        EXPECT_EQ(contacts, 0) << "sheet clusters come first";
      }
      EXPECT_STREQ(r.source, k.tag);
      EXPECT_EQ(r.index, k.pen);
      EXPECT_EQ(r.si, contact ? k.sicontact : k.sisheet);
      EXPECT_EQ(d[i].fill, k.colour);
      EXPECT_EQ(d[i].text, contact ? "*" : "-");
    }
    // The largest cluster of each kind is on its source; the continued
    // field lies zup above the profile, and so do its stations.
    double lift = k.code == 6 ? 0.5 : 0.0;
    auto largest = [&](const char* target) {
      const depth::Solution* best = nullptr;
      for (const auto& r : recs)
        if (std::string(r.s.target) == target && (!best || r.s.function > best->function))
          best = &r.s;
      return best;
    };
    const depth::Solution* s = largest("   sheet");
    const depth::Solution* t = largest(" contact");
    ASSERT_TRUE(s && t);
    EXPECT_NEAR(s->dist, 10.0, 0.01);
    EXPECT_NEAR(-s->depth, 1.5, 0.01);
    EXPECT_NEAR(-s->elev, 1.5 - 0.3 - lift, 0.01);
    EXPECT_NEAR(t->dist, 30.0, 0.01);
    EXPECT_NEAR(-t->depth, 2.0, 0.01);
    EXPECT_NEAR(-t->elev, 2.0 - 0.3 - lift, 0.01);
    EXPECT_EQ(std::string(print.string1, 30).substr(0, 18), "  werner depths - ");
    for (int i = 1; i <= 161; ++i) ASSERT_EQ(magdata.z(i), -0.3f) << "altitudes given back";

    // Byte for byte the records of the computation alone, as gfortran writes
    // them (the continued field on its raised stations).
    static WernerResult w;
    static float zs[161];
    for (int i = 0; i < 161; ++i) zs[i] = magdata.z(i + 1) - static_cast<float>(lift);
    const int n = 161;
    depth::wernerrun(2, 5.0f, 0.0f, 20.0f, n, View1<const float>(&magdata.x(1), n),
                     View1<const float>(zs, n), View1<const float>(&magdata.a(1), n), w);
    std::vector<depth::Solution> sols;
    for (int i = 0; i < w.nclusters; ++i)
      sols.push_back(depth::wernerrecord(w.cluster[i], k.pen, magxyz.azmuth, n,
                                         View1<const float>(&magdata.x(1), n),
                                         View1<const float>(&coords.dm(1), n),
                                         View1<const float>(&coords.xm(1), n),
                                         View1<const float>(&coords.ym(1), n)));
    EXPECT_EQ(gfortran(sols), lines("quarne.tmp"));
  }
}

TEST_F(WernerRun, ClusteringTakesEachEntryOnceAgainstTheMeanOfTheMoment) {
  struct Case {
    const char* name;
    float eps;
    std::vector<WernerSol> list;
    std::vector<depth::WernerCluster> want;
  };
  const std::vector<Case> cases = {
      // B is 6 % from the seed and is not examined again once C has moved
      // the mean towards it; D joins against the mean of A and C.
      {"order", 5.0f, {{0, 10, -1}, {0.6f, 10, -1}, {0.4f, 10, -3}, {0.65f, 10, -2}},
       {{(0.4f + 0.65f) / 3.0f, 10, -2, 3, false}}},
      {"pairs", 5.0f, {{0, 10, 0}, {5, 10, 0}, {0.2f, 10.2f, 0}, {5.3f, 10, 0}, {9, 1, 0}},
       {{0.1f, 10.1f, 0, 2, false}, {5.15f, 10, 0, 2, false}}},
      {"radius 0: only the same place", 0.0f, {{1, 2, 0}, {1.0001f, 2, 0}, {1, 2, 0}},
       {{1, 2, 0, 2, false}}},
      {"alone", 5.0f, {{1, 2, 0}}, {}},
  };
  static WernerResult w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.nclusters = 0;
    for (size_t i = 0; i < c.list.size(); ++i) w.sol[3 + i] = c.list[i];
    depth::wernerclusters(c.eps, 3 + static_cast<int>(c.list.size()), 3, false, w);
    ASSERT_EQ(w.nclusters, static_cast<int>(c.want.size()));
    for (size_t k = 0; k < c.want.size(); ++k) {
      EXPECT_NEAR(w.cluster[k].x, c.want[k].x, 1e-5);
      EXPECT_NEAR(w.cluster[k].z, c.want[k].z, 1e-5);
      EXPECT_NEAR(w.cluster[k].za, c.want[k].za, 1e-5);
      EXPECT_EQ(w.cluster[k].count, c.want[k].count);
    }
  }
}

TEST_F(WernerRun, RadiusZeroRestoresTheDefaultsNextTime) {
  magprofile(101, 0.25, 0.0, [](double x) { return sheet(x, 12.0); });
  run(1, "4", "0", "0");
  run(1, "3", "7.5", "1");
  EXPECT_EQ(opened(), "2 5.000000 1");  // the radius 0 of the last run
  run(1, "2", "5.0", "1");
  EXPECT_EQ(opened(), "3 7.500000 1");
}

// Many candidates: the store stops at 4096. A long profile of many sources
// fills it in the sheet pass, and the contact pass does not run.
TEST_F(WernerRun, StoreStopsAt4096) {
  const int n = 4095;
  static float x[4096], z[4096], a[4096];
  static WernerResult w;
  for (int sources_ : {3, 60}) {
    SCOPED_TRACE(sources_);
    for (int i = 0; i < n; ++i) {
      x[i] = 0.05f * i;
      z[i] = 0.0f;
      double v = 0;
      for (int s = 0; s < sources_; ++s)
        v += sources::dyke(x[i], 2.0 + 200.0 * (s + 0.5) / sources_, 1.0 + 0.05 * s,
                           sources::amplitude(300.0, 17.0 * s));
      a[i] = static_cast<float>(v);
    }
    depth::wernerpasses(2, 0.0f, 20.0f, n, View1<const float>(x, n), View1<const float>(z, n),
                        View1<const float>(a, n), w);
    if (sources_ == 3) {
      EXPECT_LT(w.ksheet, 4096);
      EXPECT_GT(w.kk, w.ksheet);  // contacts were looked for
    } else {
      EXPECT_EQ(w.kk, 4096);
      EXPECT_EQ(w.ksheet, 4096);
    }
  }
}

TEST(WernerSpline, ReproducesACubicWithItsEndCurvatures) {
  const int m = 9;
  const float h = 0.5f;
  static FArray<float, m> y, a, b, c, p, s;
  for (int i = 1; i <= m; ++i) {
    float x = -1.0f + (i - 1) * h;
    y(i) = x * x * x - 2.0f * x;
  }
  const float x1 = -1.0f, xm = -1.0f + (m - 1) * h;
  const float d[2] = {6.0f * x1, 6.0f * xm};
  int mm = m;
  depth::splin1(mm, h, nullptr, View1<const float>(y.v, m), a, b, c, 0, d, p, s);
  EXPECT_EQ(mm, m);
  for (int i = 1; i <= m; ++i) {
    float x = -1.0f + (i - 1) * h;
    EXPECT_NEAR(a(i), 3 * x * x - 2, 2e-5) << i;  // the slopes
    if (i < m) {
      EXPECT_NEAR(b(i), 3 * x, 2e-5) << i;
      EXPECT_NEAR(c(i), 1.0, 2e-5) << i;
    }
  }
}

TEST(WernerSpline, NaturalSlopesAreThoseOfTheProfileSpline) {
  const int m = 40;
  const float h = 0.3f;
  static FArray<float, m> y, a, b, c, p, s, q;
  for (int i = 1; i <= m; ++i) y(i) = std::sin(0.37f * i) + 0.01f * i * i;
  const float d[2] = {0.0f, 0.0f};
  int mm = m;
  depth::splin1(mm, h, nullptr, View1<const float>(y.v, m), a, b, c, 0, d, p, s);
  ASSERT_EQ(process::spline(View1<const float>(y.v, m), q, m, h), 0);
  for (int i = 1; i <= m; ++i) EXPECT_EQ(a(i), q(i)) << i;
}

TEST(WernerSpline, RefusesWhatItCannotFit) {
  struct Case {
    int m;
    float h;
    int it;
  };
  static FArray<float, 8> y, a, b, c, p, s;
  const float d[2] = {0, 0};
  for (const Case& k : {Case{2, 1.0f, 0}, Case{8, 0.0f, 0}, Case{8, -1.0f, 0}, Case{8, 1.0f, 1},
                        Case{-5, 1.0f, 0}}) {
    int m = k.m;
    a(1) = 42.0f;
    depth::splin1(m, k.h, nullptr, View1<const float>(y.v, 8), a, b, c, k.it, d, p, s);
    EXPECT_EQ(m, -std::abs(k.m)) << k.m << " " << k.h << " " << k.it;
    EXPECT_EQ(a(1), 42.0f);
  }
}

// Input that gives no solution leaves quarne.tmp as it was; none crashes,
// and nothing drawn or written holds a value that is not a number.
TEST_F(WernerRun, BadInputGivesNothingOrFiniteSolutions) {
  struct Case {
    const char* name;
    int n;
    double dx;
    std::function<float(int, double)> f;  // sample index, distance
    bool none;                             // no solution at all
  };
  const float inf = INFINITY, nan = NAN;
  const std::vector<Case> cases = {
      {"constant", 200, 0.25, [](int, double) { return 37.5f; }, true},
      {"zero", 200, 0.25, [](int, double) { return 0.0f; }, true},
      {"shorter than a window", 6, 0.25, [](int, double x) { return sheet(x, 0.6); }, true},
      {"decreasing distances", 200, -0.25, [](int, double x) { return sheet(x, -20.0); }, true},
      {"equal distances", 200, 0.0, [](int i, double) { return sheet(0.25 * i, 20.0); }, true},
      {"NaN values", 200, 0.25, [&](int i, double x) { return i % 17 ? sheet(x, 20) : nan; },
       false},
      {"infinite values", 200, 0.25,
       [&](int i, double x) { return i % 23 ? sheet(x, 20) : i % 2 ? inf : -inf; }, false},
      {"all NaN", 200, 0.25, [&](int, double) { return nan; }, true},
      {"huge values", 200, 0.25, [](int i, double) { return i % 2 ? 3e38f : -3e38f; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wsreset();
    section();
    write("quarne.tmp", "previous\n");
    magprofile(c.n, c.dx, -0.1, [](double) { return 0.0f; });
    for (int i = 1; i <= c.n; ++i) magdata.a(i) = c.f(i, magdata.x(i));
    run(1, "2", "5.0", "1");
    std::vector<std::string> l = lines("quarne.tmp");
    std::vector<Drawn> d = drawn();
    if (c.none) {
      EXPECT_EQ(l, std::vector<std::string>{"previous"});
      EXPECT_TRUE(d.empty());
      continue;
    }
    ASSERT_FALSE(l.empty());
    ASSERT_NE(l[0], "previous");
    for (const std::string& r : l) {
      EXPECT_EQ(r.substr(0, 112).find_first_of("*Nn"), std::string::npos) << r;
      depth::SolutionRecord s;
      EXPECT_TRUE(depth::solparse(r.c_str(), static_cast<int>(r.size()), s)) << r;
    }
    for (const Drawn& i : d)
      for (double v : i.xy) EXPECT_TRUE(std::isfinite(v));
    // The source is still found.
    bool found = false;
    for (const depth::SolutionRecord& s : records())
      found = found || (std::fabs(s.s.dist - 20.0f) < 0.01f && std::fabs(-s.s.depth - 0.5f) < 0.01f);
    EXPECT_TRUE(found);
  }
}

TEST_F(WernerRun, DialogValuesOutOfRangeOrNotNumbers) {
  magprofile(101, 0.25, 0.0, [](double x) { return sheet(x, 12.0); });
  struct Case {
    const char* ndeg;
    const char* eps;
    const char* ipltall;
    bool refused;        // with a message, then cancelled: nothing written
    bool writes;         // clusters found
    const char* stored;  // what the next dialog opens with
  };
  run(1, "2", "5", "1");
  const Case cases[] = {
      {"2", "-100", "1", true, false, "2 5.000000 1"},
      {"9", "1000", "0", true, false, "2 5.000000 1"},
      {"2", "1e30", "1", true, false, "2 5.000000 1"},
      {"2", "1e39", "1", false, true, "2 5.000000 1"},  // no number: the value stays
      {"2", "abc", "1", false, true, "2 5.000000 1"},
      {"2", "nan", "1", false, true, "2 5.000000 1"},
      {"x", "5", "1", false, true, "2 5.000000 1"},
      {"99999999999", "5", "1", false, true, "5 5.000000 1"},
      {"-7", "999.9", "0", false, true, "0 999.900024 0"},
      {"3", "5", "yes", false, true, "3 5.000000 1"},
      {"2", "-1", "1", false, false, "2 -1.000000 1"},  // no cluster forms
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ndeg) + " " + c.eps + " " + c.ipltall);
    write("quarne.tmp", "previous\n");
    size_t before = boxes().size();
    run(1, c.ndeg, c.eps, c.ipltall);
    std::vector<std::string> b = boxes();
    if (c.refused) {
      ASSERT_EQ(b.size(), before + 1);
      EXPECT_EQ(b.back(),
                "Clustering radius as a percent of depth must be a number from -99.9 to 999.9.");
      EXPECT_EQ(eval("set ::calls"), "2");
    } else {
      EXPECT_EQ(b.size(), before);
      EXPECT_EQ(string2().find_first_of("*"), std::string::npos);
    }
    EXPECT_EQ(lines("quarne.tmp") == std::vector<std::string>{"previous"}, !c.writes);
    drawn();
    run(1, "2", "5", "1");  // see what was kept, then back to the defaults
    EXPECT_EQ(opened(), c.stored);
    drawn();
  }
}

TEST_F(WernerRun, UnevenProfileIsRefusedAndWhiteCanvasDrawsLightGray) {
  magprofile(101, 0.25, 0.0, [](double x) { return sheet(x, 12.0); });
  switch_.imag = 2;
  run(1, "2", "5");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], "Resample the profile first using spline.");
  EXPECT_FALSE(exists("quarne.tmp"));
  switch_.imag = 1;
  pltsys1.iplotr = -10;
  run(1, "2", "5");
  std::vector<Drawn> d = drawn();
  EXPECT_GT(singles(d, "LightGray"), 0);
  EXPECT_EQ(singles(d, "DarkGray"), 0);
}

}  // namespace

namespace {

// The contact pass works on the slope of the natural spline at samples 2 ...
// n, at the distances of those samples.
TEST(WernerSpline, ContactPassSeesTheSlopesFromTheSecondSample) {
  const int n = 300;
  const float dx = 0.2f;
  static float x[n], z[n], a[n];
  static FArray<float, n> q;
  static WernerResult w;
  for (int i = 0; i < n; ++i) {
    x[i] = 3.0f + dx * i;
    z[i] = 0.0f;
    a[i] = sources::contact(x[i], 31.0, 1.2, sources::amplitude(200.0, 70.0));
  }
  depth::wernerpasses(2, 0.0f, 20.0f, n, View1<const float>(x, n), View1<const float>(z, n),
                      View1<const float>(a, n), w);
  ASSERT_EQ(process::spline(View1<const float>(a, n), q, n, dx), 0);
  for (int i = 1; i < n; ++i) {
    EXPECT_NEAR(w.zbuf(i), q(i + 1), 1e-5f * (1.0f + std::fabs(q(i + 1)))) << i;
    EXPECT_EQ(w.xdata(i), x[i]) << i;
  }
  EXPECT_GT(w.kk, w.ksheet);
}

}  // namespace
