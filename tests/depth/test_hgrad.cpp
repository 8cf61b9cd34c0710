// The Hgrad button: its records byte for byte, what it draws, the
// field-direction condition and its message, the dialog's values, windows
// at the profile's ends and profiles it cannot use.
#include <cmath>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "depth/hgrad.h"
#include "depth/operations.h"
#include "peak_run.h"
#include "sources.h"
#include "workspace/profiles.h"

namespace {

constexpr double kx0 = 47.3, kzs = 8.4, kalt = -0.6, kh = kzs - kalt, kdx = 0.5;
constexpr int kn = 201;

// The edge of a horizontal sheet: its gradient magnitude is a bell over x0.
float edge(double x) { return 3.0f + sources::halfsheet(x, kx0, kh, 5.0); }

class HgradRun : public PeakRun {
 protected:
  void SetUp() override {
    PeakRun::SetUp();
    view(0.0f, 100.0f, -1.0f, 30.0f);
    magxyz.azmuth = 30.0f;
  }

  // The run's own computation on the profile of code `code`, as the button
  // calls it (for the records gfortran is to write).
  std::vector<depth::Solution> computed(int code, int pen, char sym, int iwin) {
    Profile p;
    EXPECT_TRUE(profileof(code, p));
    static depth::HgradResult r;
    depth::hdep(r, pen, sym, pscale.xmin, pscale.xmax, p.n, View1<const float>(&p.a(1), p.n),
                View1<const float>(&p.x(1), p.n), View1<const float>(&p.z(1), p.n), iwin,
                magxyz.ef(1), magxyz.azmuth, View1<const float>(&p.dm(1), p.n),
                View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n));
    std::vector<depth::Solution> out;
    for (int k = 1; k <= r.count; ++k) out.push_back(r.sol(k).rec);
    return out;
  }

  // Runs the button on code with the dialog's answers.
  void press(int code, const std::string& mdim, const std::string& iwin) {
    choose(code);
    hgraddialog(mdim, iwin);
    callhgraddlg();
  }
  // The same; the records written.
  std::vector<depth::SolutionRecord> run(int code, const std::string& mdim,
                                         const std::string& iwin) {
    press(code, mdim, iwin);
    return exists("quarne.tmp") ? records() : std::vector<depth::SolutionRecord>();
  }

  std::string opened() { return eval("set ::opened"); }

  // Solutions of the run nearest x0.
  static const depth::Solution* nearest(const std::vector<depth::SolutionRecord>& recs,
                                        double x0) {
    const depth::Solution* best = nullptr;
    for (const depth::SolutionRecord& r : recs)
      if (!best || std::fabs(r.s.dist - x0) < std::fabs(best->dist - x0)) best = &r.s;
    return best;
  }
};

std::string field(const char (&f)[100]) { return std::string(f, 100); }
std::string padded(const std::string& s) { return s + std::string(100 - s.size(), ' '); }

TEST_F(HgradRun, SheetEdgeRecordsMatchGfortranAndAreDrawn) {
  grvprofile(kn, kdx, kalt, edge);
  std::vector<depth::SolutionRecord> recs = run(2, "3", "5");
  ASSERT_FALSE(recs.empty());
  // Byte for byte what gfortran writes for the computation's values.
  std::vector<std::string> ref = gfortran(computed(2, 300, 'S', 5));
  EXPECT_EQ(lines("quarne.tmp"), ref);

  EXPECT_EQ(field(print.string1), padded("  horizontal gradient depths - observed gravity"));
  EXPECT_EQ(field(print.string2), padded("  window  =   5"));
  for (const depth::SolutionRecord& rec : recs) {
    const depth::Solution& r = rec.s;
    EXPECT_STREQ(r.method, "   hgrad");
    EXPECT_STREQ(r.source, "    grav");
    EXPECT_STREQ(r.target, "   sheet");
    EXPECT_EQ(r.index, 3 + 34);
    EXPECT_FLOAT_EQ(r.OMstrike, -60.0f);
    EXPECT_EQ(r.OMdip, 0.0f);
    EXPECT_EQ(r.GMSdip, 0.0f);
    EXPECT_FLOAT_EQ(r.si, 1.0f);
    EXPECT_NEAR(r.X, 1000 + 2 * r.dist, 2e-3);
    EXPECT_NEAR(r.Y, 500 - r.dist, 2e-3);
    // No field strength: the property is infinite, clamped by its sign
    // (the field increases across the edge).
    EXPECT_FLOAT_EQ(r.physprop, 999.0f);
    EXPECT_NEAR(r.elev - r.depth, -kalt, 1e-3);  // observed at -0.6
  }
  const depth::Solution* r = nearest(recs, kx0);
  // The peak of the bell: k / h.
  EXPECT_NEAR(r->function, 5.0 / kh, 0.02 * 5.0 / kh);

  // The dashed gradient curve over the profile window, then for each
  // solution an S and a horizontal mark of a fortieth of the section depth.
  std::vector<Drawn> items = drawn();
  int symbols = 0, marks = 0;
  const float len = depthrange / 40.0f;
  for (const Drawn& d : items) {
    if (d.type == "text" && d.text == "S" && d.fill == "DeepSkyBlue" &&
        at(d, r->dist, -r->elev))
      ++symbols;
    if (d.type == "line" && d.dash.empty() && at(d, r->dist - len, -r->elev) &&
        std::abs(d.xy[2] - pixelx(r->dist + len)) <= 1 && d.xy[3] == d.xy[1])
      ++marks;
  }
  EXPECT_GE(dashed(items, "DeepSkyBlue"), kn / 2);
  EXPECT_EQ(symbols, 1);
  EXPECT_EQ(marks, 1);
}

TEST_F(HgradRun, ContactsAreMarkedDownwardsWithTheirSusceptibility) {
  // A contact seen at the pole, and its mirror image: the property takes
  // the sign of the gradient at the solution, |capa z / 2F| = k / 2F.
  for (double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    wsreset();
    SetUp();
    const sources::cd c = sources::amplitude(900.0 * sign, 90.0);
    magprofile(kn, kdx, kalt, [&](double x) { return sources::contact(x, kx0, kh, c); });
    for (int i = 1; i <= kn; ++i) rmagdata.ra(i) = magdata.a(i);
    switch_.irmag = 1;
    magxyz.ef(1) = 50000.0f;
    std::vector<depth::SolutionRecord> recs = run(3, "4", "3");
    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(lines("quarne.tmp"), gfortran(computed(3, 500, 'C', 3)));
    const depth::Solution* r = nearest(recs, kx0);
    EXPECT_NEAR(r->physprop, sign * 900.0 / (2 * 50000.0), 0.02 * 0.009);
    EXPECT_NEAR(r->function, 900.0 / kh, 0.02 * 100.0);
    EXPECT_STREQ(r->target, " contact");
    EXPECT_STREQ(r->source, "  rtpmag");
    EXPECT_EQ(r->index, 5 + 34);
    EXPECT_EQ(r->OMdip, 90.0f);
    EXPECT_EQ(r->GMSdip, 90.0f);
    EXPECT_EQ(r->si, 0.0f);
    const float len = depthrange / 40.0f;
    int marks = 0;
    std::vector<Drawn> items = drawn();
    for (const Drawn& d : items)
      if (d.type == "line" && d.dash.empty() && at(d, r->dist, -r->elev) &&
          d.xy[2] == d.xy[0] && std::abs(d.xy[3] - pixely(-r->elev + len)) <= 1)
        ++marks;
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(dashed(items, "DeepPink"), 0);  // "no" to the curve
  }
}

TEST_F(HgradRun, MagneticProfilesMustBeSeenAtThePole) {
  const std::string message = "horizontal gradient method requires RTP mag or (pseudo)gravity";
  struct Case {
    const char* name;
    int code;
    float f, inc;       // field strength and inclination before the run
    int asked;          // field dialog: -1 not expected, else its OK (1) or Cancel (0)
    float answer;       // inclination entered there
    const char* shown;  // the message, the symbol drawn, or nothing
    const char* colour;
  };
  const Case cases[] = {
      {"Mag at 60", 1, 50000, 60, -1, 0, "message", ""},
      {"Mag at 90", 1, 50000, 90, -1, 0, "C", "DarkOrange1"},
      {"Mag, field asked, 90", 1, 0, 0, 1, 90, "C", "DarkOrange1"},
      {"Mag, field asked, 45", 1, 0, 0, 1, 45, "message", ""},
      {"Mag, field cancelled", 1, 0, 0, 0, 90, "", ""},
      {"PsdoMag at 60", 4, 50000, 60, -1, 0, "message", ""},
      {"PsdoMag at 90", 4, 50000, 90, -1, 0, "C", "orange"},
      {"Upcont of Mag at 45", 6, 50000, 45, -1, 0, "message", ""},
      {"Upcont of Mag at 90", 6, 50000, 90, -1, 0, "C", "green"},
      {"Upcont of Grav", 6, 0, gravity_marker, -1, 0, "S", "green"},
      {"PsdoGrv", 5, 0, 0, -1, 0, "S", "purple"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wsreset();
    SetUp();
    eval("set ::boxes {}");
    magprofile(kn, kdx, kalt, edge);
    grvprofile(kn, kdx, kalt, edge);
    magxyz.ef(1) = c.f;
    magxyz.ef(2) = c.inc;
    angles.pmaginc = c.inc;
    angles.continc = c.inc;
    for (int i = 1; i <= kn; ++i) {
      pmagdata.pm(i) = grvdata.g(i);
      pgrvdata.pg(i) = magdata.a(i);
      contdata.co(i) = magdata.a(i);
    }
    switch_.ipmag = switch_.ipgrv = 1;
    switch_.icont = c.inc >= gravity_marker ? 2 : 1;
    contdata.nco = kn;
    magparms(50000, c.answer, 0, 30, c.asked == 1 ? 1 : 0);
    write("quarne.tmp", "the last run\n");
    std::memcpy(print.string1, padded("the last run").c_str(), 100);

    choose(c.code);
    hgraddialog(4, 3);
    callhgraddlg();
    EXPECT_EQ(eval("set ::magparms"), c.asked >= 0 ? "1" : "0");
    std::vector<std::string> box = boxes();
    const std::string shown = c.shown;
    if (shown == "message") {
      ASSERT_EQ(box.size(), 1u);
      EXPECT_EQ(box[0], message);
    } else {
      EXPECT_TRUE(box.empty());
    }
    if (shown == "message" || shown.empty()) {
      EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"the last run"});
      EXPECT_EQ(field(print.string1), padded("the last run"));
      continue;
    }
    ASSERT_FALSE(records().empty());
    int symbols = 0;
    for (const Drawn& d : drawn())
      if (d.type == "text" && d.text == shown && d.fill == c.colour) ++symbols;
    EXPECT_EQ(symbols, static_cast<int>(records().size()));
  }
}

TEST_F(HgradRun, FirstUseOpensTheDialogWithTheDefaults) {
  // A fresh process: the values kept from earlier runs must not be there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        grvprofile(kn, kdx, kalt, edge);
        run(2, "4", " ");
        std::fprintf(stderr, "opened {%s} %.15s", opened().c_str(), print.string2);
        TearDown();  // the child's own working directory
        std::exit(0);
      },
      testing::ExitedWithCode(0), "opened \\{3 3\\}   window  =   3");
}

TEST_F(HgradRun, DialogValuesPersistAndWindowsAreClamped) {
  grvprofile(kn, kdx, kalt, edge);
  struct Step {
    const char* mdim;
    const char* iwin;
    const char* opens;  // what the dialog opened with
    const char* window;  // the window of the run
  };
  const Step steps[] = {
      {"3", "5", "", "  5"},
      {"3", " ", "3 5", "  5"},     // a blank keeps the length
      {"4", "0", "3 5", "  3"},     // below the range
      {"4", "99", "4 3", " 51"},    // above it
      {"3", "abc", "4 51", " 51"},  // not a number keeps it
      {"7", "-7", "3 51", "  3"},   // a choice that is not "yes" is "no"
      {"3", "4.9", "4 3", "  4"},   // the integer part
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.mdim) + " / " + s.iwin);
    drawn();
    run(2, s.mdim, s.iwin);
    if (*s.opens) {
      EXPECT_EQ(opened(), s.opens);
    }
    EXPECT_EQ(field(print.string2), padded(std::string("  window  = ") + s.window));
    EXPECT_EQ(dashed(drawn(), "DeepSkyBlue") > 0, std::string(s.mdim) == "3");
  }
  // Cancel: nothing is run or written.
  write("quarne.tmp", "kept\n");
  choose(2);
  hgraddialog(3, 5, 0);
  callhgraddlg();
  EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"kept"});
  EXPECT_TRUE(drawn().empty());
}

TEST_F(HgradRun, EvenWindowsMeasureFromTheSampleAfterTheMiddle) {
  // The edge on a sample: an even window (samples i - w ... i + w - 1) must
  // still find it there, not half a sample away.
  const double x0 = 40.0;
  grvprofile(kn, kdx, kalt,
             [&](double x) { return 3.0f + sources::halfsheet(x, x0, kh, 5.0); });
  for (int iwin : {4, 6, 3, 5}) {
    SCOPED_TRACE(iwin);
    std::vector<depth::SolutionRecord> recs = run(2, "4", std::to_string(iwin));
    ASSERT_FALSE(recs.empty());
    EXPECT_NEAR(nearest(recs, x0)->dist, x0, 0.02 * kdx);
    EXPECT_NEAR(-nearest(recs, x0)->depth, kh, 0.02 * kh);
  }
}

TEST_F(HgradRun, ShortAndUnusableProfilesGiveNoSolutions) {
  struct Case {
    const char* name;
    int n;
    std::function<float(double)> f;
    int iwin;
  };
  const float nan = std::nanf(""), inf = INFINITY;
  const Case cases[] = {
      {"3 samples, window 3", 3, [](double x) { return static_cast<float>(x * x); }, 3},
      {"2 samples, window 3", 2, edge, 3},
      {"40 samples, window 51", 40, edge, 51},
      {"constant", kn, [](double) { return 7.0f; }, 3},
      {"a NaN", kn, [&](double x) { return x == 20.0 ? nan : edge(x); }, 3},
      {"an Inf", kn, [&](double x) { return x == 20.0 ? inf : edge(x); }, 3},
      {"huge", kn, [](double x) { return 3.0e38f * static_cast<float>(std::sin(x)); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wsreset();
    SetUp();
    grvprofile(c.n, kdx, kalt, c.f);
    write("quarne.tmp", "the last run\n");
    press(2, "3", std::to_string(c.iwin));
    EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"the last run"});
    std::string items = eval("set ::items");
    EXPECT_FALSE(std::regex_search(items, std::regex("nan|inf", std::regex::icase))) << items;
  }
  // An azimuth that is not a number would reach every record: none is written.
  grvprofile(kn, kdx, kalt, edge);
  magxyz.azmuth = std::nanf("");
  write("quarne.tmp", "the last run\n");
  press(2, "3", "3");
  EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"the last run"});
  magxyz.azmuth = 30.0f;
  // Altitudes that are not numbers are refused the same way.
  grvprofile(kn, kdx, kalt, edge);
  grvdata.gz(7) = std::nanf("");
  write("quarne.tmp", "the last run\n");
  press(2, "3", "3");
  EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"the last run"});
}

TEST_F(HgradRun, ContinuedFieldIsAnalysedAtItsLevel) {
  // The edge continued 2 up: the depth below the continued level is h + 2,
  // below datum the same 8.4; the altitudes come back as they were.
  const float zup = 2.0f;
  grvprofile(kn, kdx, kalt,
             [&](double x) { return 3.0f + sources::halfsheet(x, kx0, kh + zup, 5.0); });
  for (int i = 1; i <= kn; ++i) contdata.co(i) = grvdata.g(i);
  contdata.nco = kn;
  contdata.zup = zup;
  switch_.icont = 2;
  angles.continc = gravity_marker;
  std::vector<depth::SolutionRecord> recs = run(6, "4", "3");
  ASSERT_FALSE(recs.empty());
  const depth::Solution* r = nearest(recs, kx0);
  EXPECT_NEAR(-r->elev, kzs, 0.01 * kh);
  EXPECT_NEAR(-r->depth, kh + zup, 0.01 * kh);
  EXPECT_STREQ(r->source, "  upcont");
  EXPECT_STREQ(r->target, "   sheet");
  for (int i = 1; i <= kn; ++i) ASSERT_EQ(grvdata.gz(i), static_cast<float>(kalt));
}

}  // namespace
