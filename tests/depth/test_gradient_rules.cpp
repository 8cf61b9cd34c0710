// The rules of the extended Euler and analytic-signal buttons: run order,
// acceptance and clustering, the scratch file, dialog values, curves and
// dip lines, input they cannot use, and their records against gfortran.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "depth/deplog.h"
#include "depth/exteul.h"
#include "depth/hilbert.h"
#include "fields2d.h"
#include "fortran/format.h"
#include "gradient_fixture.h"

namespace {

constexpr double kx0 = 52.7, kzs = 3.6, kalt = -0.2, kh = kzs - kalt;
constexpr int kn = 201;
constexpr double kdx = 0.5;

// Reproducible noise of amplitude 1 (a linear congruential sequence).
struct Noise {
  unsigned s = 12345u;
  double operator()() {
    s = s * 1103515245u + 12345u;
    return ((s >> 8) & 0xffff) / 32768.0 - 1.0;
  }
};

class GradientRules : public GradientRun {
 protected:
  // A thin sheet dipping 70 degrees under a 45-degree field, with noise of
  // the given fraction of the anomaly's peak.
  void sheetprofile(double noise = 0.0) {
    view();
    field(45.0f, 10.0f, 70.0f);
    fields2d::Field f(45.0, 10.0, 70.0);
    Noise rnd;
    magprofile(kn, kdx, kalt, [&](double x) {
      double v = fields2d::sheet(f, 500.0, kx0, kzs, 70.0, 1.0e4, x, kalt);
      return static_cast<float>(v + noise * 200.0 * rnd());
    });
  }
  void contactprofile() {
    view();
    field(45.0f, 10.0f, 70.0f);
    fields2d::Field f(45.0, 10.0, 70.0);
    magprofile(kn, kdx, kalt, [&](double x) {
      return static_cast<float>(fields2d::contact(f, 200.0, kx0, kzs, 1.0e4, 1.0e4, x, kalt));
    });
  }
  void linemassprofile() {
    view();
    grvprofile(kn, kdx, kalt, [](double x) {
      return static_cast<float>(fields2d::linemass(20.0, kx0, kzs, x, kalt));
    });
  }

  // The item commands so far, as one text (not cleared).
  std::string items() { return eval("join $::items \\n"); }
  // Whether any canvas command carries a value that is not a number.
  bool nonfinite() {
    static const std::regex bad("(^|[^A-Za-z])(nan|inf)", std::regex::icase);
    return std::regex_search(items(), bad);
  }

  static int count(const std::vector<Drawn>& d, const std::string& type,
                   const std::string& fill = "") {
    int k = 0;
    for (const Drawn& x : d)
      if (x.type == type && (fill.empty() || x.fill == fill)) ++k;
    return k;
  }

  static std::string text(const char* f, int n) {
    std::string s(f, n);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

// ---------------------------------------------------------------- ExtEul

TEST_F(GradientRules, ExtEulBothRunsSheetThenContact) {
  contactprofile();
  choose(1);
  exteuldialog(2, 11, 5.0, 1.0, 1, 0);
  callexteuldlg();
  std::vector<Drawn> others;
  std::vector<Found> f = found(kx0, kzs, &others);
  ASSERT_GE(f.size(), 2u);
  size_t k = 0;
  for (; k < f.size() && f[k].r.s.index == 400; ++k) {
    EXPECT_EQ(f[k].r.s.si, 1.0f);
    EXPECT_STREQ(f[k].r.s.target, "   sheet");
    EXPECT_EQ(f[k].letter.text, "S");
    EXPECT_EQ(f[k].letter.fill, "DarkOrange1");
  }
  const size_t sheets = k;
  EXPECT_GE(sheets, 1u);
  for (; k < f.size(); ++k) {
    EXPECT_EQ(f[k].r.s.index, 1200);
    EXPECT_EQ(f[k].r.s.si, 0.0f);
    EXPECT_STREQ(f[k].r.s.target, " contact");
    EXPECT_STREQ(f[k].r.s.source, "     mag");
    EXPECT_EQ(f[k].letter.text, "C");
    EXPECT_EQ(f[k].letter.fill, "red");
  }
  EXPECT_GE(f.size() - sheets, 1u);
  // One dip line a cluster, in its run's colour.
  EXPECT_EQ(count(others, "line", "DarkOrange1"), static_cast<int>(sheets));
  EXPECT_EQ(count(others, "line", "red"), static_cast<int>(f.size() - sheets));
  EXPECT_EQ(text(print.string1, 100), "  extended euler depths - observed magnetics");
  EXPECT_EQ(text(print.string2, 100), "  window  =  11");
}

// Windows whose depth error is too large are neither drawn nor clustered;
// radius 0 clusters nothing, so each accepted window is its own letter; a
// radius that takes in everything gives one cluster of the means.
TEST_F(GradientRules, ExtEulDepthErrorsAndClustering) {
  sheetprofile(0.01);
  choose(1);
  exteuldialog(1, 7, 1000.0, 0.0, 1, 1);
  callexteuldlg();
  std::vector<Found> all = found(kx0, kzs);
  ASSERT_GE(all.size(), 10u);
  double sumx = 0, sumz = 0, sume = 0, sumdip = 0;
  std::vector<float> errors;
  for (const Found& x : all) {
    sumx += x.r.s.dist;
    sumz += -x.r.s.elev;
    sume += x.r.s.function;
    sumdip += x.r.s.GMSdip;
    errors.push_back(x.r.s.function);
  }
  std::sort(errors.begin(), errors.end());
  const float median = errors[errors.size() / 2];

  struct Row {
    const char* what;
    double errmax, radius;
    int minclus;
  } rows[] = {
      {"radius 0", 1000.0, 0.0, 1},
      {"half the errors", median, 0.0, 1},
      {"no error small enough", -1.0, 0.0, 1},
      {"one cluster of all", 1000.0, 1.0e6, 1},
      {"radius 0, clusters of two", 1000.0, 0.0, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    write("quarne.tmp", "previous\n");
    exteuldialog(1, 7, r.errmax, r.radius, r.minclus, 1);
    callexteuldlg();
    const bool kept = lines("quarne.tmp") == std::vector<std::string>{"previous"};
    std::vector<depth::SolutionRecord> recs;
    if (!kept) recs = records();
    std::vector<Drawn> d = drawn();
    const int diamonds = count(d, "polygon");
    if (r.errmax < 0) {
      EXPECT_EQ(diamonds, 0);
      EXPECT_TRUE(kept);
      continue;
    }
    if (r.radius > 1.0e5) {
      EXPECT_EQ(diamonds, static_cast<int>(all.size()));
      ASSERT_EQ(recs.size(), 1u);
      const double m = static_cast<double>(all.size());
      EXPECT_NEAR(recs[0].s.dist, sumx / m, 2e-3);
      EXPECT_NEAR(-recs[0].s.elev, sumz / m, 2e-3);
      EXPECT_NEAR(recs[0].s.function, sume / m, 2e-3);
      EXPECT_NEAR(recs[0].s.GMSdip, sumdip / m, 0.02);
      continue;
    }
    if (r.minclus == 2) {
      EXPECT_EQ(diamonds, static_cast<int>(all.size()));
      EXPECT_TRUE(kept);
      continue;
    }
    EXPECT_EQ(static_cast<int>(recs.size()), diamonds);
    for (const depth::SolutionRecord& x : recs) EXPECT_LE(x.s.function, r.errmax + 5e-4);
    if (r.errmax == median) {
      EXPECT_LT(recs.size(), all.size());
      EXPECT_GE(recs.size(), all.size() / 2);
    } else {
      EXPECT_EQ(recs.size(), all.size());
    }
  }
}

// cluster.tmp exists only during a run: one already there is replaced and
// removed, also when the run ends early.
TEST_F(GradientRules, ExtEulScratchFileRemoved) {
  struct Row {
    const char* what;
    int n;
    float bad;  // a value put at sample 10, 0: none
  } rows[] = {
      {"a run with solutions", kn, 0.0f},
      {"a value not a number", kn, NAN},
      {"an infinite value", kn, INFINITY},
      {"shorter than one window", 4, 0.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    wsreset();
    sheetprofile();
    magdata.n = r.n;
    if (r.bad != 0.0f) magdata.a(10) = r.bad;
    write("cluster.tmp", "earlier\n");
    choose(1);
    exteuldialog(2, 11, 5.0, 1.0, 1, 1);
    callexteuldlg();
    EXPECT_FALSE(exists("cluster.tmp"));
  }
}

// Every extended Euler run appends one list-directed line of its values to
// the log, laid out as gfortran lays it out; a line with a value that is not
// a number is left out.
std::vector<std::string> loglines;
bool capture(const fortran::Format& f, const fortran::FortranArg* a, int n) {
  char buf[1024];
  int k = fortran::fortran_write(buf, sizeof buf, f, a, n);
  if (k < 0) return false;
  loglines.push_back(std::string(buf, k));
  return true;
}

TEST_F(GradientRules, ExtEulLogLineAsGfortranWritesIt) {
  struct Run {
    int code;
    bool edges;               // first values at the edges of the fixed-point range
    const char* expected[2];  // the runs' values as gfortran reads them
  } runs[] = {
      {1, false, {"1.0 400 9 1.5 2 1 45.0 10.0 201", "0.0 1200 9 1.5 2 1 45.0 10.0 201"}},
      {2, false, {"1.0 300 9 1.5 2 1 1.0e38 0.0 201", "0.0 1100 9 1.5 2 1 100.0 0.0 201"}},
      {1, true, {"1.0 400 9 1.5 2 1 45.0 10.0 201", "0.0 1200 9 1.5 2 1 45.0 10.0 201"}},
  };
  loglines.clear();
  depth::depthlog = capture;
  std::vector<std::string> cases;
  char first[200];
  for (const Run& r : runs) {
    wsreset();
    if (r.code == 1) {
      sheetprofile();
      if (r.edges) {
        magdata.a(1) = -0.099999994f;
        coords.dm(1) = 0.1f;
        coords.xm(1) = 999999936.0f;
        coords.ym(1) = -1.0e9f;
      }
      std::snprintf(first, sizeof first, " %.9g %.9g %.9g %.9g %.9g %.9g", magdata.a(1),
                    magdata.x(1), magdata.z(1), coords.dm(1), coords.xm(1), coords.ym(1));
    } else {
      linemassprofile();
      std::snprintf(first, sizeof first, " %.9g %.9g %.9g %.9g %.9g %.9g", grvdata.g(1),
                    grvdata.gx(1), grvdata.gz(1), coords.dg(1), coords.xg(1), coords.yg(1));
    }
    for (const char* e : r.expected) cases.push_back(std::string(e) + first);
    choose(r.code);
    exteuldialog(2, 9, 5.0, 1.5, 2, 1);
    callexteuldlg();
  }
  wsreset();
  sheetprofile();
  magdata.a(1) = NAN;
  choose(1);
  exteuldialog(2, 9, 5.0, 1.5, 2, 1);
  callexteuldlg();
  depth::depthlog = nullptr;

  {
    std::ofstream c("logcases.txt");
    for (const std::string& l : cases) c << l << "\n";
  }
  std::string cmd = std::string(QUARNE_DEPTH_REFS) + "/logline_oracle logcases.txt logrefs.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(loglines, lines("logrefs.txt"));
}

// ----------------------------------------------------------------- Ansig

// An empty window field keeps the previous length; the dialog opens with
// the values of the previous run.
TEST_F(GradientRules, AnsigEmptyWindowFieldKeepsTheLength) {
  sheetprofile();
  choose(1);
  ansigdialog(4, 1, "7", "-1e30");
  callansigdlg();
  EXPECT_EQ(text(print.string2, 100), "  window  =   7");
  ansigdialog(4, 1, "", "-1e30");
  callansigdlg();
  EXPECT_EQ(text(print.string2, 100), "  window  =   7");
  EXPECT_EQ(eval("lindex $::opened 1"), "7");
  ansigdialog(4, 1, "99", "-1e30");
  callansigdlg();
  EXPECT_EQ(text(print.string2, 100), "  window  =  51");
  ansigdialog(4, 1, "1", "-1e30");
  callansigdlg();
  EXPECT_EQ(text(print.string2, 100), "  window  =   3");
  EXPECT_EQ(text(print.string1, 100), "  analytic signal depths - observed magnetics");
}

// A gravity profile: "P" letters without dip lines and records with dips 0
// and strike azimuth - 90; with "both" and curves, two dashed curves and a
// contact-type run on the derivative whose "S" letters have dip lines.
TEST_F(GradientRules, AnsigGravityLettersCurvesAndDipLines) {
  linemassprofile();
  magxyz.azmuth = 33.0f;
  choose(2);
  ansigdialog(4, 1, "5", "-1e30");
  callansigdlg();
  EXPECT_EQ(linecount("DeepSkyBlue", false), 0) << "no dip lines";
  EXPECT_EQ(linecount("DeepSkyBlue", true), 0) << "no curve";
  std::vector<Drawn> others;
  std::vector<Found> f = found(kx0, kzs, &others);
  ASSERT_GE(f.size(), 1u);
  for (const Found& x : f) {
    EXPECT_EQ(x.letter.text, "P");
    EXPECT_EQ(x.letter.fill, "DeepSkyBlue");
    EXPECT_EQ(x.r.s.OMdip, 0.0f);
    EXPECT_EQ(x.r.s.GMSdip, 0.0f);
    EXPECT_FLOAT_EQ(x.r.s.OMstrike, 33.0f - 90.0f);
    EXPECT_EQ(x.r.s.index, 300);
    EXPECT_EQ(x.r.s.si, 1.0f);
    EXPECT_STREQ(x.r.s.source, "    grav");
    EXPECT_STREQ(x.r.s.target, "    line");
  }

  ansigdialog(3, 2, "5", "-1e30");
  callansigdlg();
  // The two amplitude curves: of the profile in its dashed colour, of its
  // derivative in the contact run's.
  EXPECT_EQ(linecount("DeepSkyBlue", true), kn - 1);
  EXPECT_EQ(linecount("cyan", true), kn - 1);
  EXPECT_EQ(linecount("DeepSkyBlue", false), 0) << "no dip lines for P";
  const int diplines = linecount("cyan", false);
  others.clear();
  f = found(kx0, kzs, &others);
  int contacts = 0;
  for (const Found& x : f)
    if (x.r.s.index == 1100) {
      ++contacts;
      EXPECT_EQ(x.letter.text, "S");
      EXPECT_EQ(x.letter.fill, "cyan");
      EXPECT_STREQ(x.r.s.target, "   sheet");
      EXPECT_EQ(x.r.s.si, 0.0f);
    } else {
      EXPECT_EQ(x.letter.text, "P");
    }
  EXPECT_GE(contacts, 1);
  EXPECT_EQ(diplines, contacts) << "one dip line per contact-type solution";
}

// The default minimum amplitude, the axis minimum, plots every fitted peak.
TEST_F(GradientRules, AnsigDefaultThresholdTakesEveryPeak) {
  sheetprofile(0.02);
  magdata.amin = -150.0f;
  magdata.amax = 420.0f;
  choose(1);
  ansigdialog(4, 1, "5", "-1e30");
  callansigdlg();
  const size_t every = records().size();
  ASSERT_GT(every, 3u);
  ansigdialog(4, 1, "5", "-150");
  callansigdlg();
  EXPECT_EQ(records().size(), every);
  ansigdialog(4, 1, "5", "300");
  callansigdlg();
  EXPECT_LT(records().size(), every);
}

// Each peak is taken once, at the sample nearest to it, wherever it lies
// between two samples.
TEST_F(GradientRules, AnsigTakesEachPeakOnce) {
  for (double frac : {0.1, 0.45, 0.55, 0.9}) {
    SCOPED_TRACE(frac);
    wsreset();
    view();
    const double xs = 50.0 + frac * kdx;
    grvprofile(kn, kdx, kalt, [xs](double x) {
      return static_cast<float>(fields2d::linemass(20.0, xs, kzs, x, kalt));
    });
    choose(2);
    ansigdialog(4, 1, "5", "-1e30");
    callansigdlg();
    std::vector<Found> f = found(xs, kzs);
    int near = 0;
    for (const Found& x : f)
      if (std::fabs(x.r.s.dist - xs) < 0.5 * kh) ++near;
    EXPECT_EQ(near, 1);
  }
}

// On a sloping observation surface the depth below datum is the depth
// below the surface plus the surface's altitude at the solution.
TEST_F(GradientRules, SlopingSurface) {
  auto alt = [](double x) { return -0.2 - 0.02 * x; };
  view();
  field(45.0f, 10.0f, 70.0f);
  fields2d::Field fd(45.0, 10.0, 70.0);
  magprofile(kn, kdx, kalt, [&](double x) {
    return static_cast<float>(fields2d::sheet(fd, 500.0, kx0, kzs, 70.0, 1.0e4, x, alt(x)));
  });
  for (int i = 1; i <= kn; ++i) magdata.z(i) = static_cast<float>(alt(magdata.x(i)));
  for (int method = 0; method < 2; ++method) {
    SCOPED_TRACE(method ? "Ansig" : "ExtEul");
    choose(1);
    if (method == 0) {
      exteuldialog(1, 9, 5.0, 0.0, 1, 0);
      callexteuldlg();
    } else {
      ansigdialog(4, 1, "5", "-1e30");
      callansigdlg();
    }
    std::vector<Found> f = found(kx0, kzs);
    ASSERT_GE(f.size(), 1u);
    for (const Found& x : f)
      EXPECT_NEAR(x.r.s.elev - x.r.s.depth, -alt(x.r.s.dist), 2e-3) << x.r.s.dist;
  }
}

// The continued gravity field: sheet-type runs give "P" and "    line",
// contact-type runs "S" and "   sheet" with the derivative marker for the
// run only; the altitudes are given back.
TEST_F(GradientRules, ContinuedGravityField) {
  linemassprofile();
  switch_.icont = 2;
  angles.continc = 1.0e38f;
  contdata.zup = 0.5f;
  contdata.nco = kn;
  // The line mass seen 0.5 higher.
  for (int i = 1; i <= kn; ++i)
    contdata.co(i) = static_cast<float>(fields2d::linemass(20.0, kx0, kzs, grvdata.gx(i), kalt - 0.5));
  for (int method = 0; method < 2; ++method) {
    SCOPED_TRACE(method ? "Ansig" : "ExtEul");
    choose(6);
    if (method == 0) {
      exteuldialog(2, 9, 5.0, 1.0, 1, 0);
      callexteuldlg();
    } else {
      ansigdialog(4, 2, "5", "-1e30");
      callansigdlg();
    }
    EXPECT_EQ(angles.continc, 1.0e38f);
    for (int i = 1; i <= kn; ++i) ASSERT_EQ(grvdata.gz(i), static_cast<float>(kalt));
    std::vector<Found> f = found(kx0, kzs);
    int sheets = 0, contacts = 0;
    for (const Found& x : f) {
      EXPECT_STREQ(x.r.s.source, "  upcont");
      if (x.r.s.index == 200) {
        ++sheets;
        EXPECT_EQ(x.letter.text, "P");
        EXPECT_STREQ(x.r.s.target, "    line");
      } else {
        ++contacts;
        EXPECT_EQ(x.r.s.index, 1000);
        EXPECT_EQ(x.letter.text, "S");
        EXPECT_STREQ(x.r.s.target, "   sheet");
      }
    }
    EXPECT_GE(sheets, 1);
    EXPECT_GE(contacts, 1);
    const Found* best = nearest(f);
    ASSERT_NE(best, nullptr);
    EXPECT_NEAR(-best->r.s.elev, kzs, 0.1 * kh) << "the depth below the observation level";
  }
}

// Cancelling the method's dialog, or the field parameters asked for when the
// field strength is not known yet, ends the run: no drawing, and
// quarne.tmp keeps the previous run's records.
TEST_F(GradientRules, CancelKeepsThePreviousRecords) {
  eval("proc magparmsdlg {} {incr ::dialogs; set ::gvResult5 0}");
  struct Row {
    const char* what;
    int iret;        // the method's dialog
    float strength;  // 0: the field parameters are asked for (and cancelled)
    int dialogs;     // dialogs shown
  } rows[] = {
      {"method dialog cancelled", 0, 50000.0f, 1},
      {"field parameters cancelled", 1, 0.0f, 2},
  };
  for (const Row& r : rows) {
    for (int method = 0; method < 2; ++method) {
      SCOPED_TRACE(std::string(r.what) + (method ? " Ansig" : " ExtEul"));
      wsreset();
      sheetprofile();
      magxyz.ef(1) = r.strength;
      write("quarne.tmp", "previous\n");
      eval("set ::dialogs 0");
      choose(1);
      if (method == 0) {
        exteuldialog(2, 9, 5.0, 1.0, 1, 1, r.iret);
        callexteuldlg();
      } else {
        ansigdialog(3, 2, "5", "-1e30", r.iret);
        callansigdlg();
      }
      EXPECT_EQ(eval("set ::dialogs"), std::to_string(r.dialogs));
      EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"previous"});
      EXPECT_TRUE(drawn().empty());
      EXPECT_FALSE(exists("cluster.tmp"));
    }
  }
}

// -------------------------------------------------------------- bad input

// Values that are not numbers, a constant profile, a profile shorter than
// the window: no solutions, the previous records kept, nothing that is not
// a number drawn; dialog answers out of range or not numbers are clamped or
// ignored.
TEST_F(GradientRules, BadInputGivesNoSolutions) {
  struct Row {
    const char* what;
    int n;
    int at;      // sample given the value bad, 0: none
    float bad;
    bool constant;
  } rows[] = {
      {"not a number", kn, 30, NAN, false},
      {"infinite", kn, 30, -INFINITY, false},
      {"constant", kn, 0, 0.0f, true},
      {"shorter than the window", 4, 0, 0.0f, false},
  };
  for (const Row& r : rows) {
    for (int method = 0; method < 2; ++method) {
      SCOPED_TRACE(std::string(r.what) + (method ? " Ansig" : " ExtEul"));
      wsreset();
      sheetprofile();
      magdata.n = r.n;
      if (r.at > 0) magdata.a(r.at) = r.bad;
      if (r.constant)
        for (int i = 1; i <= kn; ++i) magdata.a(i) = 7.5f;
      write("quarne.tmp", "previous\n");
      choose(1);
      if (method == 0) {
        exteuldialog(2, 5, 100.0, 1.0, 1, 1);
        callexteuldlg();
      } else {
        ansigdialog(3, 2, "5", "-1e30");
        callansigdlg();
      }
      EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"previous"});
      EXPECT_FALSE(nonfinite()) << items();
      drawn();
    }
  }
}

TEST_F(GradientRules, DialogAnswersOutOfRangeOrNotNumbers) {
  struct Row {
    std::vector<std::string> answers;  // isheet, iwin, errmax, radius, minclus, ipltall
    const char* window;                // string2 afterwards
  } rows[] = {
      {{"9", "1000", "5", "1", "1", "1"}, "  window  =  51"},
      {{"0", "-7", "1e30", "-1", "-4", "3"}, "  window  =   5"},
      {{"abc", "x", "nan", "inf", "?", "[exit]"}, "  window  =   5"},
      {{"2", "12", "-inf", "1e39", "99999999999", "1"}, "  window  =  12"},
      {{"", "", "", "", "", ""}, "  window  =  12"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.window);
    wsreset();
    sheetprofile(0.01);
    choose(1);
    exteultexts(r.answers);
    callexteuldlg();
    EXPECT_EQ(text(print.string2, 100), r.window);
    EXPECT_FALSE(nonfinite()) << items();
    for (const std::string& l : lines("quarne.tmp")) {
      EXPECT_EQ(l.size(), 136u);
      EXPECT_EQ(l.substr(0, 112).find_first_of("*nN"), std::string::npos) << l;
    }
    drawn();
  }
  const char* thresholds[] = {"nan", "-inf", "1e39", "abc", "1e30"};
  for (const char* t : thresholds) {
    SCOPED_TRACE(t);
    write("quarne.tmp", "");
    ansigdialog(3, 2, "abc", t);
    callansigdlg();
    EXPECT_FALSE(nonfinite()) << items();
    for (const std::string& l : lines("quarne.tmp")) {
      EXPECT_EQ(l.size(), 136u);
      EXPECT_EQ(l.substr(0, 112).find_first_of("*nN"), std::string::npos) << l;
    }
    drawn();
  }
}

// ------------------------------------------------------ records vs gfortran

// What gfortran writes for the records with the record's format, each
// record given as a list-directed case line.
std::vector<std::string> gfortran(const std::vector<depth::Solution>& s) {
  {
    std::ofstream c("cases.txt");
    char line[512];
    for (const depth::Solution& r : s) {
      std::snprintf(line, sizeof line,
                    "%.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %d '%s' '%s' '%s'\n",
                    r.X, r.Y, r.dist, r.elev, r.depth, r.function, r.OMstrike, r.OMdip,
                    r.GMSdip, r.physprop, r.si, r.index, r.method, r.source, r.target);
      c << line;
    }
  }
  std::string cmd = std::string(QUARNE_DEPTH_REFS) + "/record_oracle cases.txt refs.txt";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::vector<std::string> out;
  std::ifstream f("refs.txt");
  std::string l;
  while (std::getline(f, l)) out.push_back(l);
  return out;
}

// The button's records are the computation's, and byte for byte what
// gfortran writes for them; a weak field drives the properties into their
// clamps.
TEST_F(GradientRules, AnsigFunctionIsTheSquaredAmplitudeUpTo99999) {
  // Scaling the profile by s scales every peak's squared amplitude by s^2,
  // until the record's field clamps it at 99999.
  sheetprofile();
  const int n = magdata.n;
  View1<const float> x(magdata.x.v, n), z(magdata.z.v, n), dm(coords.dm.v, n),
      xm(coords.xm.v, n), ym(coords.ym.v, n);
  const depth::AnsigParams ap{400, 0.0f, 100.0f, 45.0f, 10.0f, 70.0f, 50000.0f, 1.0f, 5,
                              0.0f, 0.0f, -1e30f};
  static depth::AnsigResult base, scaled;
  ASSERT_TRUE(depth::hilbert(ap, n, View1<const float>(magdata.a.v, n), x, z, dm, xm, ym, base));
  ASSERT_GT(base.count, 0);
  float top = 0.0f;
  for (int k = 0; k < base.count; ++k) top = std::max(top, base.sol[k].rec.function);
  ASSERT_LT(top, 99999.0f);
  for (float peak : {5.0e3f, 5.0e4f, 5.0e5f}) {
    const float s = std::sqrt(peak / top);
    std::vector<float> a(magdata.a.v, magdata.a.v + n);
    for (float& v : a) v *= s;
    ASSERT_TRUE(depth::hilbert(ap, n, View1<const float>(a.data(), n), x, z, dm, xm, ym, scaled));
    ASSERT_EQ(scaled.count, base.count);
    for (int k = 0; k < base.count; ++k) {
      const float want = std::min(s * s * base.sol[k].rec.function, 99999.0f);
      EXPECT_NEAR(scaled.sol[k].rec.function, want, 1e-3f * want) << peak << " " << k;
    }
  }
}

TEST_F(GradientRules, RecordsAgainstGfortran) {
  sheetprofile(0.01);
  magxyz.ef(1) = 0.5f;
  const int n = magdata.n;
  View1<const float> a(magdata.a.v, n), x(magdata.x.v, n), z(magdata.z.v, n),
      dm(coords.dm.v, n), xm(coords.xm.v, n), ym(coords.ym.v, n);

  choose(1);
  exteuldialog(1, 9, 50.0, 0.3, 1, 0);
  callexteuldlg();
  std::vector<std::string> written = lines("quarne.tmp");
  static depth::ExtEulResult er;
  depth::ExtEulParams ep{1.0f, 400, 'S', 9, 50.0f, 0.3f, 1, 45.0f, 10.0f, 70.0f, 0.5f};
  ASSERT_TRUE(depth::exteul(ep, n, a, x, z, dm, xm, ym, er));
  std::vector<depth::Solution> sols;
  bool clamped = false;
  for (int k = 0; k < er.nclusters; ++k) {
    sols.push_back(er.clusters[k].rec);
    clamped = clamped || er.clusters[k].rec.physprop == 999.0f ||
              er.clusters[k].rec.physprop == -99.0f;
  }
  ASSERT_GE(sols.size(), 3u);
  EXPECT_TRUE(clamped);
  EXPECT_EQ(written, gfortran(sols));

  ansigdialog(4, 1, "5", "-1e30");
  callansigdlg();
  written = lines("quarne.tmp");
  static depth::AnsigResult ar;
  depth::AnsigParams ap{400, 0.0f, 100.0f, 45.0f, 10.0f, 70.0f, 0.5f, 1.0f, 5, 0.0f, 0.0f, -1e30f};
  ASSERT_TRUE(depth::hilbert(ap, n, a, x, z, dm, xm, ym, ar));
  sols.clear();
  for (int k = 0; k < ar.count; ++k) sols.push_back(ar.sol[k].rec);
  ASSERT_GE(sols.size(), 3u);
  EXPECT_EQ(written, gfortran(sols));
}

}  // namespace
