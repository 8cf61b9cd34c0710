// The Locwav button: index classes and labels at their limits, one or two
// records and their dip lines, the curves, records byte for byte, the
// dialog's values, properties without a field strength, the continued
// field, and profiles it cannot use.
#include <cmath>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "depth/locwav.h"
#include "depth/operations.h"
#include "peak_run.h"
#include "sources.h"
#include "workspace/profiles.h"

namespace {

constexpr double kx0 = 47.3, kzs = 8.4, kalt = -0.6, kh = kzs - kalt, kdx = 0.5;
constexpr int kn = 201;
constexpr float kzmin = -1.0f, kzmax = 30.0f;

// A source of index N seen at the field's direction: the bell of the
// derivative's wavenumber peaks at (N + 1) / h.
std::function<float(double)> indexed(double N, double phase = 35.0, double x0 = kx0,
                                     double h = kh) {
  const sources::cd c = sources::amplitude(900.0 * std::pow(h, N), phase);
  return [=](double x) { return sources::indexed(x, x0, h, N, c); };
}

class LocwavRun : public PeakRun {
 protected:
  void SetUp() override {
    PeakRun::SetUp();
    view(0.0f, 100.0f, kzmin, kzmax);
    magxyz.azmuth = 30.0f;
    magxyz.ef(1) = 50000.0f;
    magxyz.ef(2) = 45.0f;
    magxyz.ef(3) = 10.0f;
  }

  void press(int code, const std::string& mdim, const std::string& ndim,
             const std::string& iwin) {
    choose(code);
    locwavdialog(mdim, ndim, iwin);
    calllocwavdlg();
  }
  std::vector<depth::SolutionRecord> run(int code, int mdim = 4, int ndim = 4, int iwin = 3) {
    press(code, std::to_string(mdim), std::to_string(ndim), std::to_string(iwin));
    return exists("quarne.tmp") ? records() : std::vector<depth::SolutionRecord>();
  }

  // The computation on the profile of `code` as the button calls it.
  depth::LocwavResult& computed(int code, int iwin = 3, bool depthcurve = false) {
    Profile p;
    EXPECT_TRUE(profileof(code, p));
    static depth::LocwavResult r;
    bool magtype = code == 1 || code == 3 || code == 4;
    depth::lwdep(r, depthcurve, p.sheetpen, magtype, pscale.xmin, pscale.xmax, pscale.zmax,
                 p.inc, p.dec, p.n, View1<const float>(&p.a(1), p.n),
                 View1<const float>(&p.x(1), p.n), View1<const float>(&p.z(1), p.n), iwin,
                 magxyz.ef(1), magxyz.azmuth, View1<const float>(&p.dm(1), p.n),
                 View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n));
    return r;
  }
  std::vector<depth::Solution> computedrecords(int code, int iwin = 3) {
    depth::LocwavResult& r = computed(code, iwin);
    std::vector<depth::Solution> out;
    for (int k = 1; k <= r.count; ++k)
      for (int i = 0; i < r.sol(k).nrec; ++i) out.push_back(r.sol(k).rec[i]);
    return out;
  }

  // The records of the solution nearest x0 (one or two, at one position).
  static std::vector<depth::Solution> nearest(const std::vector<depth::SolutionRecord>& recs,
                                              double x0 = kx0) {
    std::vector<depth::Solution> out;
    size_t best = 0;
    for (size_t i = 1; i < recs.size(); ++i)
      if (std::fabs(recs[i].s.dist - x0) < std::fabs(recs[best].s.dist - x0)) best = i;
    for (const depth::SolutionRecord& r : recs)
      if (!recs.empty() && r.s.dist == recs[best].s.dist) out.push_back(r.s);
    return out;
  }

  // Solid lines starting at (x, y): their lengths and directions (degrees
  // from increasing distance towards depth) in user units.
  struct Line {
    double len, dip;
  };
  std::vector<Line> linesfrom(const std::vector<Drawn>& items, float x, float y) {
    std::vector<Line> out;
    const double ux = pixelx(1.0f) - pixelx(0.0f), uy = pixely(1.0f) - pixely(0.0f);
    for (const Drawn& d : items) {
      if (d.type != "line" || !d.dash.empty() || d.xy.size() != 4 || !at(d, x, y)) continue;
      double dx = (d.xy[2] - d.xy[0]) / ux, dz = (d.xy[3] - d.xy[1]) / uy;
      out.push_back({std::hypot(dx, dz), std::atan2(dz, dx) * 180.0 / M_PI});
    }
    return out;
  }
};

std::string padded(const std::string& s) { return s + std::string(100 - s.size(), ' '); }

TEST(LocwavClasses, IndexLimitsAndLabels) {
  struct Case {
    float s;
    bool magtype;
    const char* target;
  };
  const Case classes[] = {
      {0.0f, true, " contact"},     {0.42857f, true, " contact"}, {0.4286f, true, "    step"},
      {0.85714f, true, "    step"}, {1.0f, true, "   sheet"},   {1.28571f, true, "   sheet"},
      {1.5f, true, "  ribbon"},     {1.71429f, true, "    line"}, {2.0f, true, "    line"},
      {2.14286f, true, "     rod"}, {2.5f, true, "     rod"},   {2.57143f, true, "   point"},
      {3.0f, true, "   point"},     {-1.0f, false, " contact"},   {-0.57143f, false, " contact"},
      {-0.5714f, false, "    step"}, {-0.14286f, false, "    step"},
      {0.0f, false, "   sheet"},    {0.28571f, false, "   sheet"}, {0.5f, false, "  ribbon"},
      {0.71429f, false, "    line"}, {1.0f, false, "    line"}, {1.14286f, false, "     rod"},
      {1.57143f, false, "   point"}, {2.0f, false, "   point"},
  };
  for (const Case& c : classes)
    EXPECT_STREQ(depth::locwavtarget(c.s, c.magtype), c.target) << c.s << " " << c.magtype;

  struct Label {
    float s;
    const char* text;
  };
  const Label labels[] = {{1.37f, "13"}, {0.0f, "00"}, {2.99f, "29"}, {3.0f, "30"},
                          {0.5f, "05"},  {-0.5f, "-5"}, {-0.05f, "-0"}, {-0.99f, "-9"},
                          {-1.0f, "-1"}};
  for (const Label& l : labels) {
    char out[2];
    depth::locwavlabel(l.s, out);
    EXPECT_EQ(std::string(out, 2), l.text) << l.s;
  }
}

TEST_F(LocwavRun, HalfIndexGivesTwoRecordsWithBothDipLines) {
  // A source between a contact and a sheet, in the middle of a profile
  // long enough for an index this slow to decay: both dips, two records.
  // The view is narrowed so that the dip lines are long enough to measure.
  const int n = 801;
  const double x0 = 197.3;
  magprofile(n, kdx, kalt, indexed(0.5, 35.0, x0));
  view(191.0f, 204.0f, 5.0f, kzmax);
  std::vector<depth::SolutionRecord> recs = run(1);
  ASSERT_FALSE(recs.empty());
  EXPECT_EQ(lines("quarne.tmp"), gfortran(computedrecords(1)));
  std::vector<depth::Solution> r = nearest(recs, x0);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0].si, 0.5, 0.02);
  EXPECT_NEAR(r[0].dist, x0, 0.05 * kh);
  EXPECT_NEAR(-r[0].depth, kh, 0.05 * kh);
  for (const depth::Solution& s : r) {
    EXPECT_STREQ(s.target, "    step");
    EXPECT_STREQ(s.method, "  locwav");
    EXPECT_STREQ(s.source, "     mag");
    EXPECT_EQ(s.index, 4 + 40);
    EXPECT_EQ(s.elev, r[0].elev);
    EXPECT_EQ(s.si, r[0].si);
    // Folded dips: the strike turns with a dip beyond 90.
    EXPECT_NEAR(s.OMdip, s.GMSdip <= 90 ? s.GMSdip : 180 - s.GMSdip, 0.006);
    EXPECT_FLOAT_EQ(s.OMstrike, s.GMSdip <= 90 ? -60.0f : 120.0f);
  }
  EXPECT_NE(r[0].GMSdip, r[1].GMSdip);
  // Two lines of a twentieth of the depth range, the contact's first (at an
  // index below 0.5 the sheet's is s / (1 - s) of that, above it the
  // contact's (1 - s) / s). The second record carries the contact's dip,
  // the first the sheet's.
  std::vector<Line> l = linesfrom(drawn(), r[0].dist, -r[0].elev);
  ASSERT_EQ(l.size(), 2u);
  const double len = depthrange / 20.0, s = r[0].si;
  EXPECT_NEAR(l[0].len, s < 0.5 ? len : len * (1 - s) / s, 0.03 * len);
  EXPECT_NEAR(l[1].len, s < 0.5 ? len * s / (1 - s) : len, 0.03 * len);
  for (const Line& k : l) EXPECT_NEAR(k.len, len, 0.05 * len);
  EXPECT_NEAR(l[0].dip, r[1].GMSdip, 2.0);
  EXPECT_NEAR(l[1].dip, r[0].GMSdip, 2.0);
}

TEST_F(LocwavRun, IndexTwoAndAHalfIsARodWithoutDips) {
  magprofile(kn, kdx, kalt, indexed(2.5));
  std::vector<depth::SolutionRecord> recs = run(1);
  ASSERT_FALSE(recs.empty());
  std::vector<depth::Solution> r = nearest(recs);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(r[0].si, 2.5, 0.05);
  EXPECT_STREQ(r[0].target, "     rod");
  EXPECT_EQ(r[0].OMdip, 0.0f);
  EXPECT_EQ(r[0].GMSdip, 0.0f);
  EXPECT_FLOAT_EQ(r[0].OMstrike, -60.0f);
  EXPECT_EQ(r[0].physprop, 0.0f);
  std::vector<Drawn> items = drawn();
  EXPECT_TRUE(linesfrom(items, r[0].dist, -r[0].elev).empty());
  int labels = 0;
  for (const Drawn& d : items)
    if (d.type == "text" && d.text == "25" && at(d, r[0].dist, -r[0].elev)) ++labels;
  EXPECT_EQ(labels, 1);
}

TEST_F(LocwavRun, GravityRecordsMatchGfortran) {
  grvprofile(kn, kdx, kalt,
             [](double x) { return 12.0f + sources::cylgravity(x, kx0, kh, 20.0); });
  model.delx = 7.0f;
  std::vector<depth::SolutionRecord> recs = run(2);
  ASSERT_FALSE(recs.empty());
  std::vector<depth::Solution> sols = computedrecords(2);
  EXPECT_EQ(lines("quarne.tmp"), gfortran(sols));
  // Each solution's index, peak wavenumber and depth agree: s + 1 = kp z.
  for (const depth::Solution& r : sols) {
    if (r.si > -1.0f && r.si < 2.0f) {
      EXPECT_NEAR(r.si + 1.0f, -r.depth * r.function, 1e-5f * (r.si + 1.0f)) << r.dist;
    }
  }
  EXPECT_EQ(model.delx, 0.5f);  // the run's interval stays for Hgrad
  EXPECT_EQ(std::string(print.string1, 100),
            padded("  local wavenumber depths - observed gravity"));
  EXPECT_EQ(std::string(print.string2, 100), padded("  window  =   3"));
  for (const depth::SolutionRecord& r : recs) {
    EXPECT_EQ(r.s.index, 3 + 40);
    EXPECT_STREQ(r.s.source, "    grav");
    EXPECT_GE(r.s.si, -1.0f);
    EXPECT_LE(r.s.si, 2.0f);
    EXPECT_NEAR(r.s.X, 1000 + 2 * r.s.dist, 2e-3);
    EXPECT_NEAR(r.s.Y, 500 - r.s.dist, 2e-3);
  }
}

TEST_F(LocwavRun, CurvesOfTheWavenumberAndTheDepth) {
  magprofile(kn, kdx, kalt, indexed(2.0, 0.0));
  struct Case {
    int mdim, ndim;
    int curves;  // dashed curves expected
  };
  for (const Case& c : {Case{4, 4, 0}, Case{3, 4, 1}, Case{4, 3, 1}, Case{3, 3, 2}}) {
    SCOPED_TRACE(std::to_string(c.mdim) + " " + std::to_string(c.ndim));
    view(0.0f, 100.0f, kzmin, kzmax);
    drawn();
    run(1, c.mdim, c.ndim);
    int segments = dashed(drawn(), "DarkOrange1");
    EXPECT_GE(segments, c.curves * (kn / 2));
    EXPECT_LE(segments, c.curves * (kn - 1));
  }
  // The depth curve reaches the source's depth over it and is held at the
  // section's bottom elsewhere.
  depth::LocwavResult& r = computed(1, 3, true);
  ASSERT_TRUE(r.hasdepth);
  const int over = static_cast<int>(std::lround(kx0 / kdx)) + 1;
  EXPECT_NEAR(r.depth(over), kzs, 0.1 * kh);
  for (int i = 1; i <= r.n; ++i) EXPECT_LE(r.depth(i), pscale.zmax);
}

TEST_F(LocwavRun, NoFieldStrengthClampsTheFirstRecordAndDropsTheSecond) {
  // Pseudomagnetics with no field strength: the properties divide by 0.
  grvprofile(kn, kdx, kalt, indexed(0.5));
  for (int i = 1; i <= kn; ++i) pmagdata.pm(i) = grvdata.g(i);
  switch_.ipmag = 1;
  angles.pmaginc = 45.0f;
  angles.pmagdec = 10.0f;
  magxyz.ef(1) = 0.0f;
  magparms(50000, 90, 0, 30);
  std::vector<depth::SolutionRecord> recs = run(4);
  EXPECT_EQ(eval("set ::magparms"), "0");  // asked only for the magnetic profile
  ASSERT_FALSE(recs.empty());
  std::vector<depth::Solution> r = nearest(recs);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(r[0].physprop == 999.0f || r[0].physprop == -99.0f) << r[0].physprop;
  EXPECT_STREQ(r[0].source, " psdomag");
  // The drawing still shows both dip lines.
  EXPECT_EQ(linesfrom(drawn(), r[0].dist, -r[0].elev).size(), 2u);
}

TEST_F(LocwavRun, TheMagneticProfileAsksForTheFieldFirst) {
  magprofile(kn, kdx, kalt, indexed(1.0));
  magxyz.ef(1) = 0.0f;
  write("quarne.tmp", "the last run\n");
  magparms(50000, 60, 5, 40, 0);
  press(1, "4", "4", "3");
  EXPECT_EQ(eval("set ::magparms"), "1");
  EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"the last run"});
  magparms(50000, 60, 5, 40, 1);
  std::vector<depth::SolutionRecord> recs = run(1);
  EXPECT_EQ(magxyz.ef(2), 60.0f);
  EXPECT_EQ(magxyz.azmuth, 40.0f);
  ASSERT_FALSE(recs.empty());
  EXPECT_FLOAT_EQ(nearest(recs)[0].OMstrike, nearest(recs)[0].GMSdip <= 90 ? -50.0f : 130.0f);
}

TEST_F(LocwavRun, ContinuedFieldsKeepTheirKindOfIndex) {
  // A cylinder's field continued 2 up: of a magnetic or pseudomagnetic
  // profile it is an index 2 "line", of a gravity profile (index 1 there) a
  // "line" too; the other kind's classes would call them a point and a rod.
  const float zup = 2.0f;
  struct Case {
    int icont;
    double N;
    float inc;
  };
  for (const Case& c : {Case{1, 2.0, 45.0f}, Case{4, 2.0, 45.0f}, Case{2, 1.0, gravity_marker}}) {
    SCOPED_TRACE(c.icont);
    wsreset();
    SetUp();
    magprofile(kn, kdx, kalt, indexed(c.N, 35.0, kx0, kh + zup));
    grvprofile(kn, kdx, kalt, indexed(c.N, 35.0, kx0, kh + zup));
    for (int i = 1; i <= kn; ++i) contdata.co(i) = magdata.a(i);
    contdata.nco = kn;
    angles.pmaginc = 45.0f;
    contdata.zup = zup;
    switch_.icont = c.icont;
    angles.continc = c.inc;
    std::vector<depth::SolutionRecord> recs = run(6);
    ASSERT_FALSE(recs.empty());
    std::vector<depth::Solution> r = nearest(recs);
    EXPECT_STREQ(r[0].target, "    line");
    EXPECT_NEAR(r[0].si, c.N, 0.3);
    EXPECT_NEAR(-r[0].elev, kzs, 0.1 * kh);
    EXPECT_NEAR(-r[0].depth, kh + zup, 0.1 * kh);
    EXPECT_STREQ(r[0].source, "  upcont");
    for (int i = 1; i <= kn; ++i) ASSERT_EQ(magdata.z(i), static_cast<float>(kalt));
    for (int i = 1; i <= kn; ++i) ASSERT_EQ(grvdata.gz(i), static_cast<float>(kalt));
  }
}

TEST_F(LocwavRun, FirstUseOpensTheDialogWithTheDefaults) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        magprofile(kn, kdx, kalt, indexed(1.0));
        press(1, "4", "4", " ");
        std::fprintf(stderr, "opened {%s} %.15s", eval("set ::opened").c_str(),
                     print.string2);
        TearDown();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "opened \\{3 4 3\\}   window  =   3");
}

TEST_F(LocwavRun, DialogValuesPersistAndWindowsAreClamped) {
  magprofile(kn, kdx, kalt, indexed(1.0));
  struct Step {
    const char *mdim, *ndim, *iwin;
    const char* opens;
    const char* window;
  };
  const Step steps[] = {
      {"4", "3", "7", "", "  7"},
      {"3", "4", "", "4 3 7", "  7"},      // empty keeps the length
      {"9", "x", "1", "3 4 7", "  3"},     // not yes is no; not a number keeps it
      {"4", "4", "52", "4 4 3", " 51"},
      {"4", "4", "junk", "4 4 51", " 51"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.mdim) + s.ndim + s.iwin);
    press(1, s.mdim, s.ndim, s.iwin);
    if (*s.opens) {
      EXPECT_EQ(eval("set ::opened"), s.opens);
    }
    EXPECT_EQ(std::string(print.string2, 100), padded(std::string("  window  = ") + s.window));
  }
  write("quarne.tmp", "kept\n");
  choose(1);
  locwavdialog(3, 3, 5, 0);
  drawn();
  calllocwavdlg();
  EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"kept"});
  EXPECT_TRUE(drawn().empty());
}

TEST_F(LocwavRun, ShortAndUnusableProfilesGiveNoSolutions) {
  struct Case {
    const char* name;
    int n;
    std::function<float(double)> f;
    int iwin;
  };
  const float nan = std::nanf(""), inf = INFINITY;
  auto f = indexed(1.0);
  const Case cases[] = {
      {"40 samples, window 51", 40, f, 51},
      {"3 samples, window 5", 3, f, 5},
      {"2 samples", 2, f, 3},
      {"1 sample", 1, f, 3},
      {"constant", kn, [](double) { return 7.0f; }, 3},
      {"a NaN", kn, [&](double x) { return x == 20.0 ? nan : f(x); }, 3},
      {"an Inf", kn, [&](double x) { return x == 20.0 ? -inf : f(x); }, 3},
      {"huge", kn, [](double x) { return 3.0e38f * static_cast<float>(std::sin(x)); }, 3},
  };
  // An azimuth that is not a number would reach every record: none is written.
  magprofile(kn, kdx, kalt, f);
  magxyz.azmuth = std::nanf("");
  write("quarne.tmp", "the last run\n");
  press(1, "3", "3", "3");
  EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"the last run"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wsreset();
    SetUp();
    magprofile(c.n, kdx, kalt, c.f);
    write("quarne.tmp", "the last run\n");
    press(1, "3", "3", std::to_string(c.iwin));
    EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"the last run"});
    std::string items = eval("set ::items");
    EXPECT_FALSE(std::regex_search(items, std::regex("nan|inf", std::regex::icase))) << items;
  }
}

}  // namespace
