// Autocorrelation depths through the Autocor button: analytic sources
// against an independent double-precision calculation and the truth, the
// window pairs and their edge cases, the records against gfortran, and
// input the run must refuse or survive.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "accuracy.h"
#include "autocor_reference.h"
#include "depth/autocor.h"
#include "depth/draw.h"
#include "depth/operations.h"
#include "fortran/format.h"
#include "plot/page.h"
#include "workspace/workspace.h"
#include "depth_fixture.h"
#include "sources.h"

namespace {

// 256 samples 0.5 km apart observed 0.5 km above datum; the source 3 km
// below the observation level, between two samples.
constexpr int kn = 256;
constexpr double kdx = 0.5;
constexpr double kalt = -0.5;
constexpr double kx0 = 64.2;
constexpr double kh = 3.0;
constexpr double kzs = kh + kalt;  // below datum

class Autocor : public DepthRun {
 protected:
  // The dialog answers with these values and OK (1) or Cancel; it keeps the
  // values it opened with in ::opened.
  void dialog(const std::string& n1, const std::string& n2, const std::string& e1,
              const std::string& e2, const std::string& isub, const std::string& plot,
              int iret = 1) {
    std::ostringstream s;
    // A refused value opens the dialog again: the second time it is
    // cancelled.
    eval("set ::calls 0");
    s << "proc autocordlg {} {incr ::calls; if {$::calls > 1} {set ::gvResult7 0; return}; "
         "set ::opened [list $::gvResult1 $::gvResult2 $::gvResult3 "
         "$::gvResult4 $::gvResult5 $::gvResult6]; "
      << "set ::gvResult1 {" << n1 << "}; set ::gvResult2 {" << n2 << "}; set ::gvResult3 {"
      << e1 << "}; set ::gvResult4 {" << e2 << "}; set ::gvResult5 {" << isub
      << "}; set ::gvResult6 {" << plot << "}; set ::gvResult7 " << iret << "}";
    eval(s.str());
  }
  void dialog(int n1, int n2, double e1, double e2, int isub, int plot, int iret = 1) {
    dialog(std::to_string(n1), std::to_string(n2), num(e1), num(e2), std::to_string(isub),
           std::to_string(plot), iret);
  }
  static std::string num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.9g", v);
    return b;
  }

  void run(int n1, int n2, double e1, double e2, int isub, int plot) {
    choose(1);
    dialog(n1, n2, e1, e2, isub, plot);
    callautocordlg();
  }

  // The magnetic profile as the reference takes it.
  static autocorref::Profile refprofile() {
    autocorref::Profile p;
    for (int i = 1; i <= magdata.n; ++i) {
      p.x.push_back(magdata.x(i));
      p.z.push_back(magdata.z(i));
      p.a.push_back(magdata.a(i));
    }
    return p;
  }

  std::vector<depth::SolutionRecord> kind(const std::vector<depth::SolutionRecord>& all,
                                          const char* target) {
    std::vector<depth::SolutionRecord> out;
    for (const auto& r : all)
      if (std::string(r.s.target) == target) out.push_back(r);
    return out;
  }
};

double median(std::vector<double> v) {
  if (v.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::sort(v.begin(), v.end());
  size_t k = v.size() / 2;
  return v.size() % 2 ? v[k] : 0.5 * (v[k - 1] + v[k]);
}

// ---- analytic sources ----------------------------------------------------

struct Source {
  const char* name;
  double inc;  // field inclination (vertical source, profile across strike)
  std::function<float(double)> field;
};

// A vertical source seen across its strike has the phase 2 I - 180 degrees
// of its complex amplitude.
sources::cd phase(double inc) { return sources::amplitude(1.0, 2.0 * inc - 180.0); }

std::vector<Source> sourcecases() {
  std::vector<Source> out;
  for (double inc : {60.0, 30.0}) {
    sources::cd c = phase(inc);
    out.push_back({"thin sheet", inc,
                   [c](double x) { return sources::dyke(x, kx0, kh, c * 3000.0); }});
    out.push_back({"vertical contact", inc,
                   [c](double x) { return sources::contact(x, kx0, kh, c * 500.0); }});
  }
  return out;
}


// The crossings of one kind near the source, as (distance, depth below
// datum).
struct Near {
  std::vector<double> x, z;
};
Near near(const std::vector<depth::SolutionRecord>& recs, const char* target) {
  Near n;
  for (const auto& r : recs)
    if (std::string(r.s.target) == target && std::fabs(r.s.dist - kx0) < 2 * kh) {
      n.x.push_back(r.s.dist);
      n.z.push_back(-r.s.elev);
    }
  return n;
}
Near near(const std::vector<autocorref::Cross>& cs) {
  Near n;
  for (const auto& c : cs)
    if (std::fabs(c.x - kx0) < 2 * kh) {
      n.x.push_back(c.x);
      n.z.push_back(c.depth);
    }
  return n;
}
double mean(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return v.empty() ? std::numeric_limits<double>::quiet_NaN() : s / v.size();
}

// Distance in the section from (x, z) to the nearest crossing of the list,
// horizontal and vertical parts of the nearest.
struct Gap {
  double dx = 1e9, dz = 1e9;
};
Gap nearest(double x, double z, const Near& list) {
  Gap g;
  double best = 1e18;
  for (size_t k = 0; k < list.x.size(); ++k) {
    double dx = list.x[k] - x, dz = list.z[k] - z;
    if (dx * dx + dz * dz < best) {
      best = dx * dx + dz * dz;
      g = {std::fabs(dx), std::fabs(dz)};
    }
  }
  return g;
}

// The final estimates near each source against the same run computed in
// double precision, and against the truth.
//
// The contact is ill-conditioned for the method: its field does not die
// away, the record's extension by prediction carries it across the gap, and
// a relative change of 1e-7 in the values moves the double-precision depths
// by a few percent; hence the wider tolerance against the double-precision
// run. Single precision also brings crossings the other run lacks: two
// windows giving the same depth to the record's three decimals cross there.
//
// Against the truth the method is biased as it stands: the contact-like
// (primary) depth of a contact is about 1.6 times the depth below the
// observation level, the sheet-like (secondary) depth of a thin sheet about
// 1.4 times; the secondary crossings sit off the source by up to half its
// depth, on the side its inclination gives, in the double-precision run too.
TEST_F(Autocor, AccuracyAnalyticSources) {
  for (const Source& s : sourcecases()) {
    const bool contact = std::string(s.name) == "vertical contact";
    SCOPED_TRACE(std::string(s.name) + " inc " + std::to_string(s.inc));
    wsreset();
    magprofile(kn, kdx, kalt, s.field);
    run(7, 29, 1.0, 1.0, 1, 0);
    const auto recs = records();
    const autocorref::Run ref = autocorref::run(refprofile(), 1, 7, 29, 1.0, 1.0);
    for (bool primary : {true, false}) {
      const char* tag = primary ? " primary" : " secndry";
      SCOPED_TRACE(tag);
      Near mine = near(recs, tag), theirs = near(primary ? ref.prim : ref.sec);
      ASSERT_FALSE(theirs.x.empty());
      ASSERT_GE(mine.x.size(), theirs.x.size());
      const double xfound = mean(mine.x), zfound = median(mine.z);
      const double zref = median(theirs.z);
      EXPECT_NEAR(zfound, zref, (contact ? 0.10 : 0.005) * (zref - kalt));
      EXPECT_NEAR(xfound, mean(theirs.x), 0.25 * kh);
      EXPECT_NEAR(xfound, kx0, (primary ? 0.1 : 0.6) * kh);
      if (!contact && primary) {
        // Well conditioned: each crossing of the double-precision run is
        // found again.
        for (size_t k = 0; k < theirs.x.size(); ++k) {
          Gap g = nearest(theirs.x[k], theirs.z[k], mine);
          EXPECT_LT(g.dx, 0.3 * kdx) << theirs.x[k];
          EXPECT_LT(g.dz, 0.01 * kh) << theirs.x[k];
        }
      }
      // The solution kind meant for the source, and its bias.
      const double ratio = (zfound - kalt) / kh;
      if (contact && primary) {
        EXPECT_GT(ratio, 1.4);
        EXPECT_LT(ratio, 1.8);
      }
      if (!contact && !primary) {
        EXPECT_GT(ratio, 1.3);
        EXPECT_LT(ratio, 1.5);
      }
      accuracy::report({"Autocor",
                        std::string(s.name) + ", inc " + std::to_string(int(s.inc)) +
                            (primary ? ", primary" : ", secondary"),
                        kx0, kzs, std::nan(""), xfound, zfound, std::nan(""), tag});
    }
  }
}


// ---- window pairs and their edge cases -------------------------------------

TEST(AutocorPairs, EveryPairOfTheRange) {
  struct Case {
    int n1, n2, count, l1, o1, ln, on;  // count, first and last pair
  } cases[] = {
      {7, 29, 66, 7, 9, 27, 29},  // the defaults: every odd pair 7 <= l < o <= 29
      {8, 28, 55, 8, 10, 26, 28},
      {9, 9, 1, 9, 9, 9, 9},      // equal windows: the one pair (l, l)
      {8, 9, 1, 8, 9, 8, 9},
      {7, 10, 1, 7, 9, 7, 9},     // no pair reaches an even longest window
  };
  for (const Case& c : cases) {
    int l[100], o[100];
    int n = depth::autocorpairs(c.n1, c.n2, l, o, 100);
    ASSERT_EQ(n, c.count) << c.n1 << " " << c.n2;
    EXPECT_EQ(l[0], c.l1);
    EXPECT_EQ(o[0], c.o1);
    EXPECT_EQ(l[n - 1], c.ln);
    EXPECT_EQ(o[n - 1], c.on);
  }
}

class AutocorRun : public Autocor {
 protected:
  void SetUp() override {
    Autocor::SetUp();
    sources::cd c = phase(60.0);
    magprofile(kn, kdx, kalt, [c](double x) { return sources::dyke(x, kx0, kh, c * 3000.0); });
  }
  std::string file(const char* name) {
    std::string t;
    for (const std::string& l : lines(name)) t += l + "\n";
    return t;
  }
  depth::AutocorProfile view() {
    depth::AutocorProfile ap;
    const int n = magdata.n;
    ap.n = n;
    ap.xx = View1<const float>(magdata.x.v, n);
    ap.z = View1<const float>(magdata.z.v, n);
    ap.x = View1<const float>(magdata.a.v, n);
    ap.dm = View1<const float>(coords.dm.v, n);
    ap.xm = View1<const float>(coords.xm.v, n);
    ap.ym = View1<const float>(coords.ym.v, n);
    ap.icode = 1200;
    ap.icode2 = 400;
    ap.azmuth = magxyz.azmuth;
    return ap;
  }
  std::string string2() { return std::string(print.string2, 100); }
};

// Windows entered out of order, out of range or even run as the odd
// lengths they stand for: the same crossings, byte for byte.
TEST_F(AutocorRun, WindowsAreOrderedClampedAndMadeOdd) {
  run(7, 29, 1.0, 1.0, 1, 0);
  const std::string base = file("quarne.tmp");
  ASSERT_FALSE(base.empty());
  run(9, 29, 1.0, 1.0, 1, 0);
  const std::string odd = file("quarne.tmp");
  ASSERT_FALSE(odd.empty());
  EXPECT_NE(odd, base);
  struct Case {
    int n1, n2;
    const std::string* same;
    const char* shown;  // the windows of the parameter line
  } cases[] = {
      {31, 5, &base, "    7   29"},
      {29, 7, &base, "    7   29"},
      {8, 28, &odd, "    8   28"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n1) + " " + std::to_string(c.n2));
    run(c.n1, c.n2, 1.0, 1.0, 1, 0);
    EXPECT_EQ(file("quarne.tmp"), *c.same);
    EXPECT_EQ(string2().substr(0, 28), std::string("  min,max window =") + c.shown);
  }
  EXPECT_EQ(string2().substr(0, 96),
            "  min,max window =    8   28: primary,secondary converge =     1.000     1.000: "
            "subsample =    1");
  EXPECT_EQ(std::string(print.string1, 100).find("  autocorrelation depths - observed magnetics  "),
            0u);
}

// Equal windows: the only pair is (l, l), every solution falls in the
// first list and nothing crosses; quarne.tmp is emptied all the same, and
// the scratch file holds the window's solutions twice. An even window
// is analysed as the next odd one.
TEST_F(AutocorRun, EqualWindowsWriteNothing) {
  write("quarne.tmp", "a previous run\n");
  run(11, 11, 1.0, 1.0, 1, 0);
  EXPECT_TRUE(exists("quarne.tmp"));
  EXPECT_TRUE(lines("quarne.tmp").empty());
  const std::vector<std::string> tm1 = lines("quarne.tm1");
  ASSERT_FALSE(tm1.empty());
  ASSERT_EQ(tm1.size() % 2, 0u);
  for (size_t k = 0; k < tm1.size() / 2; ++k) EXPECT_EQ(tm1[k], tm1[k + tm1.size() / 2]);
  for (const std::string& l : tm1) {
    ASSERT_EQ(l.size(), 136u);
    EXPECT_EQ(l.substr(90, 11), "  11.000000") << l;
    EXPECT_EQ(l.substr(112), " autocor     mag" + std::string(l.substr(101, 6) == "  1.00" ? " primary" : " secndry"));
  }
  run(10, 10, 1.0, 1.0, 1, 0);
  EXPECT_TRUE(lines("quarne.tmp").empty());
  EXPECT_EQ(lines("quarne.tm1"), tm1);
}

// Subsampling 2: the positions are every second sample, the windows count
// subsampled positions, and the markers of failed tests sit half and one
// whole sample interval above the observation surface.
TEST_F(AutocorRun, SubsamplingTwo) {
  drawn();
  run(7, 29, 0.01, 0.01, 2, 0);
  std::vector<Drawn> items = drawn();
  int half = 0, whole = 0;
  for (const Drawn& d : items) {
    if (d.type != "text" || d.text != "+") continue;
    if (std::fabs(d.uy() - (kalt - 0.5 * kdx)) < 0.011) {
      EXPECT_EQ(d.fill, "red");
      ++half;
    } else if (std::fabs(d.uy() - (kalt - kdx)) < 0.011) {
      EXPECT_EQ(d.fill, "DarkOrange1");
      ++whole;
    } else {
      EXPECT_GT(d.uy(), kalt);  // crossings lie below the surface
    }
  }
  EXPECT_GT(half, 0);
  EXPECT_GT(whole, 0);
  for (const std::string& l : lines("quarne.tm1")) {
    double dist = std::atof(l.substr(24, 12).c_str());
    double steps = dist / (2 * kdx);
    EXPECT_NEAR(steps, std::round(steps), 1e-3) << l;
  }
  // The sheet's primary depth as the double-precision run gives it.
  run(7, 29, 1.0, 1.0, 2, 0);
  autocorref::Run ref = autocorref::run(refprofile(), 2, 7, 29, 1.0, 1.0);
  Near mine = near(records(), " primary"), theirs = near(ref.prim);
  ASSERT_FALSE(theirs.z.empty());
  EXPECT_NEAR(median(mine.z), median(theirs.z), 0.01 * kh);
  EXPECT_NEAR(mean(mine.x), mean(theirs.x), 0.1 * kh);
}

// Each window's solutions, position by position, against the
// double-precision run, near the source where the lags see it (the
// scratch file holds the last pair's two windows). Far from the source the
// apparent depths are large, the autocorrelation is close to 1 and single
// precision moves them by several percent; the secondary convergence is a
// difference of depths of the higher lags, which the lattice reaches
// through cancelling updates.
TEST_F(AutocorRun, WindowSolutionsAgreeWithDoublePrecision) {
  for (int isub : {1, 2}) {
    SCOPED_TRACE(isub);
    run(11, 13, 1.0, 1.0, isub, 0);
    const auto tm1 = lines("quarne.tm1");
    ASSERT_FALSE(tm1.empty());
    autocorref::Window w[2] = {autocorref::window(refprofile(), isub, 11, 1.0, 1.0),
                               autocorref::window(refprofile(), isub, 13, 1.0, 1.0)};
    size_t near = 0, theirs = 0;
    double worstz[2] = {0, 0}, worstv[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
      for (const auto* list : {&w[k].prim, &w[k].sec})
        for (const autocorref::Sol& x : *list) theirs += std::fabs(x.xo - kx0) <= 2 * kh;
    for (const std::string& l : tm1) {
      depth::SolutionRecord r;
      ASSERT_TRUE(depth::solparse(l.c_str(), static_cast<int>(l.size()), r));
      if (std::fabs(r.s.dist - kx0) > 2 * kh) continue;
      ++near;
      const bool primary = r.s.si == 1.0f;
      const autocorref::Window& ww = w[r.s.physprop == 13.0f];
      bool found = false;
      for (const autocorref::Sol& x : primary ? ww.prim : ww.sec)
        if (std::fabs(x.xo - r.s.dist) < 1e-3) {
          found = true;
          worstz[primary] = std::max(worstz[primary], std::fabs(x.D + r.s.elev) / (x.D - kalt));
          worstv[primary] = std::max(worstv[primary], std::fabs(x.v - r.s.function));
        }
      EXPECT_TRUE(found) << l;
    }
    EXPECT_EQ(near, theirs);
    EXPECT_LT(worstz[1], 2e-3);
    EXPECT_LT(worstv[1], 3e-3);
    EXPECT_LT(worstz[0], 3e-3);
    EXPECT_LT(worstv[0], 0.05);
  }
}

// A profile of 2048 positions or more takes a 4096-point transform, so a
// source beyond position 2048 is analysed like any other: its crossings as
// the double-precision run gives them.
TEST_F(Autocor, LongProfileIsAnalysedToItsEnd) {
  const double x0 = 1390.2;  // near sample 2781 of 3000
  sources::cd c = phase(60.0);
  magprofile(3000, kdx, kalt, [&](double x) { return sources::dyke(x, x0, kh, c * 3000.0); });
  run(11, 15, 1.0, 1.0, 1, 0);
  autocorref::Run ref = autocorref::run(refprofile(), 1, 11, 15, 1.0, 1.0);
  std::vector<double> mine, theirs;
  for (const auto& r : records())
    if (std::string(r.s.target) == " primary" && std::fabs(r.s.dist - x0) < 2 * kh)
      mine.push_back(-r.s.elev);
  for (const auto& x : ref.prim)
    if (std::fabs(x.x - x0) < 2 * kh) theirs.push_back(x.depth);
  ASSERT_FALSE(theirs.empty());
  ASSERT_FALSE(mine.empty());
  EXPECT_NEAR(median(mine), median(theirs), 0.005 * (median(theirs) - kalt));
}

// The continued field lies zup above the observation level: the markers of
// failed tests sit above the raised surface, the records carry its tag and
// its pens' colours, and the altitudes are as before afterwards.
TEST_F(AutocorRun, ContinuedFieldIsAnalysedAboveTheSurface) {
  const float zup = 0.75f;
  switch_.icont = 1;
  contdata.nco = kn;
  contdata.zup = zup;
  for (int i = 1; i <= kn; ++i) contdata.co(i) = magdata.a(i);
  angles.continc = 60.0f;
  drawn();
  choose(6);
  dialog(7, 29, 0.01, 0.01, 1, 0);
  callautocordlg();
  int above = 0;
  for (const Drawn& d : drawn()) {
    if (d.type != "text" || d.text != "+") continue;
    if (std::fabs(d.uy() - (kalt - zup - 0.5 * kdx)) < 0.011) {
      EXPECT_EQ(d.fill, "GreenYellow");
      ++above;
    }
    EXPECT_GT(d.uy(), kalt - zup - kdx - 0.011);
  }
  EXPECT_GT(above, 0);
  for (int i = 1; i <= kn; ++i) ASSERT_EQ(magdata.z(i), static_cast<float>(kalt)) << i;
  const auto recs = records();
  ASSERT_FALSE(recs.empty());
  for (const auto& r : recs) EXPECT_EQ(std::string(r.s.source), "  upcont");
  EXPECT_EQ(std::string(print.string1, 100).find("  autocorrelation depths - continued field  "),
            0u);
}

// A profile with fewer positions than a window: no solutions, no
// crossings, nothing drawn.
TEST_F(AutocorRun, ProfileShorterThanTheWindow) {
  for (int isub : {1, 2}) {
    wsreset();
    magprofile(20 * isub, kdx, kalt, [](double x) { return float(100.0 / (1.0 + x * x)); });
    write("quarne.tmp", "a previous run\n");
    drawn();
    run(21, 29, 1.0, 1.0, isub, 1);
    EXPECT_TRUE(lines("quarne.tmp").empty());
    EXPECT_TRUE(lines("quarne.tm1").empty());
    EXPECT_TRUE(drawn().empty());
  }
}

// The depth curves of every window in the foreground colour (white on the
// black canvas), dotted and dash-dot-dot, only when asked for.
TEST_F(AutocorRun, DepthCurves) {
  drawn();
  run(7, 9, 1.0, 1.0, 1, 0);
  for (const Drawn& d : drawn()) EXPECT_NE(d.type, "line");
  run(7, 9, 1.0, 1.0, 1, 1);
  eval("set ::dashes {}; foreach i $::items {if {[lindex $i 1] eq \"line\"} "
       "{lappend ::dashes [lindex $i end-2] [lindex $i end]}}");
  std::string dashes = eval("lsort -unique $::dashes");
  int lines = 0;
  for (const Drawn& d : drawn())
    if (d.type == "line") {
      EXPECT_EQ(d.fill, "white");
      ++lines;
    }
  EXPECT_GT(lines, 100);
  // Two dash patterns besides the fill colour.
  EXPECT_EQ(std::count(dashes.begin(), dashes.end(), ' '), 2) << dashes;
}

// ---- records ---------------------------------------------------------------

struct Collect : depth::AutocorSink {
  std::vector<depth::Solution> scr, sol;
  void scratch(const depth::Solution& s) override { scr.push_back(s); }
  void solution(const depth::Solution& s) override { sol.push_back(s); }
};

std::string render(const depth::Solution& s) {
  char line[depth::solreclen + 1];
  EXPECT_EQ(depth::solformat(line, s), depth::solreclen);
  return line;
}

// Both files byte for byte as gfortran writes the same values with the
// record's format; the button's files are the computation's records.
TEST_F(AutocorRun, RecordsMatchGfortran) {
  magxyz.azmuth = 33.3f;
  run(7, 13, 1.0, 0.5, 1, 0);
  const std::vector<std::string> tmp = lines("quarne.tmp"), tm1 = lines("quarne.tm1");
  depth::AutocorParms q;
  q.ndeg1 = 7;
  q.ndeg2 = 13;
  q.eps1 = 1.0f;
  q.eps2 = 0.5f;
  Collect c;
  ASSERT_EQ(depth::autocor(q, view(), c), depth::AutocorStatus::ok);
  ASSERT_FALSE(c.sol.empty());
  ASSERT_FALSE(c.scr.empty());
  ASSERT_EQ(c.sol.size(), tmp.size());
  ASSERT_EQ(c.scr.size(), tm1.size());

  std::vector<const depth::Solution*> all;
  for (const auto& s : c.sol) all.push_back(&s);
  for (const auto& s : c.scr) all.push_back(&s);
  {
    FILE* f = std::fopen("cases.txt", "w");
    ASSERT_NE(f, nullptr);
    for (const depth::Solution* s : all)
      std::fprintf(f, "%.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %d '%s' '%s' '%s'\n",
                   s->X, s->Y, s->dist, s->elev, s->depth, s->function, s->OMstrike, s->OMdip,
                   s->GMSdip, s->physprop, s->si, s->index, s->method, s->source, s->target);
    std::fclose(f);
  }
  std::string cmd = std::string(QUARNE_DEPTH_REFS) + "/record_oracle cases.txt refs.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const std::vector<std::string> ref = lines("refs.txt");
  ASSERT_EQ(ref.size(), all.size());
  for (size_t k = 0; k < all.size(); ++k) {
    const std::string mine = render(*all[k]);
    EXPECT_EQ(mine, ref[k]) << k;
    EXPECT_EQ(mine, k < tmp.size() ? tmp[k] : tm1[k - tmp.size()]) << k;
  }
  // The crossing records: strike, dips, no property or index, the bright
  // pen, the tags; convergence values in field 6.
  for (const std::string& l : tmp) {
    EXPECT_EQ(l.substr(66, 24), "  -56.70   90.00   90.00") << l;
    EXPECT_EQ(l.substr(90, 22), "   0.000000  0.00 1200") << l;
    EXPECT_EQ(l.substr(46, 10), "     0.000") << l;
    const std::string target = l.substr(128);
    ASSERT_TRUE(target == " primary" || target == " secndry") << l;
    EXPECT_EQ(l.substr(56, 10), target == " primary" ? "     1.000" : "     0.500") << l;
    EXPECT_EQ(l.substr(112, 16), " autocor     mag");
  }
}

// What a field of the record reads back as, computed without the text,
// against rendering and reading the field.
TEST(AutocorRecordRound, AsTheRecordReadsBack) {
  std::vector<float> values = {0.0f,      -0.0f,     0.0005f,  -0.0005f,  0.0004f,   -0.0004f,
                               2.0625f,   -2.0625f,  1.0005f,  123.4565f, 99999.99f, 999999.9f,
                               -99999.9f, 1.0e7f,    -1.0e7f,  9.99995e7f, 1.0e8f,   -1.0e38f,
                               64.3255f,  0.125f,    5.5e-5f};
  unsigned seed = 12345;
  for (int k = 0; k < 20000; ++k) {
    seed = seed * 1103515245u + 12345u;
    float mant = (seed >> 8) / float(1 << 24);
    int e = static_cast<int>((seed >> 3) % 16) - 6;
    values.push_back((seed & 1 ? -1.0f : 1.0f) * mant * std::pow(10.0f, float(e)));
  }
  for (float v : values) {
    for (int w : {10, 12}) {
      char fmt[16], text[40];
      std::snprintf(fmt, sizeof fmt, "(F%d.3)", w);
      fortran::FortranArg a(v);
      ASSERT_EQ(fortran::fortran_format(text, sizeof text, fmt, &a, 1), w);
      // Read back as the record reader does, in the field of the distance.
      std::string line(24, ' ');
      line += std::string(12 - w, ' ') + text;
      depth::SolutionRecord r;
      bool reads = depth::solparse(line.c_str(), static_cast<int>(line.size()), r);
      float got = 0.0f;
      bool ok = depth::solround(v, w, 3, got);
      ASSERT_EQ(ok, reads) << v << " F" << w << ".3 [" << text << "]";
      if (ok) {
        EXPECT_EQ(got, r.s.dist) << v << " F" << w << ".3 [" << text << "]";
        EXPECT_EQ(std::signbit(got), std::signbit(r.s.dist)) << v << " [" << text << "]";
      }
    }
  }
}

// ---- input the run refuses or survives ----------------------------------

TEST_F(AutocorRun, BadValuesAreRefusedWithAMessage) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"a value", [] { magdata.a(100) = std::nanf(""); }},
      {"an infinite value", [] { magdata.a(7) = INFINITY; }},
      {"a distance", [] { magdata.x(kn) = INFINITY; }},
      {"an altitude", [] { magdata.z(3) = std::nanf(""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.spoil();
    write("quarne.tmp", "a previous run\n");
    eval("set ::boxes {}");
    run(7, 29, 1.0, 1.0, 1, 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "The profile holds values that are not numbers: no autocorrelation depths.");
    EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"a previous run"});
    TearDown();
  }
  SetUp();
}

// A constant or straight profile has nothing to analyse: no solutions and
// no message; quarne.tmp is emptied as by any run.
TEST_F(AutocorRun, FlatProfilesGiveNoSolutions) {
  for (double slope : {0.0, 0.25}) {
    wsreset();
    magprofile(kn, kdx, kalt, [slope](double x) { return float(50.0 + slope * x); });
    write("quarne.tmp", "a previous run\n");
    eval("set ::boxes {}");
    run(7, 29, 1.0, 1.0, 1, 1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(lines("quarne.tmp").empty());
    EXPECT_TRUE(lines("quarne.tm1").empty());
  }
}

// Dialog fields: no number keeps the previous value, values outside what
// the files can hold are refused naming the field and its range (the run
// does nothing and the next dialog opens with the previous values), a
// subsampling below 1 is 1; Cancel and "None" do nothing.
TEST_F(AutocorRun, DialogFields) {
  run(9, 27, 0.75, 0.5, 1, 0);
  ASSERT_FALSE(lines("quarne.tmp").empty());
  const std::string good = file("quarne.tmp");
  struct Case {
    const char* n1;
    const char* n2;
    const char* e1;
    const char* e2;
    const char* isub;
    const char* message;  // "" runs
    const char* parms;    // the parameter line of a run
  } cases[] = {
      {"abc", "", "x", "", "?", "",
       "  min,max window =    9   27: primary,secondary converge =     0.750     0.500: subsample =    1"},
      {"9", "27", "1e30", "0.5", "1",
       "Convergence for primary depths must be a number from -99999 to 999999.", ""},
      {"9", "27", "0.75", "-2e5", "1",
       "Convergence for secondary depths must be a number from -99999 to 999999.", ""},
      {"9", "27", "0.75", "0.5", "200000", "Subsampling factor must be a number from -9999 to 99999.",
       ""},
      {"9", "27", "0.75", "0.5", "-3", "",
       "  min,max window =    9   27: primary,secondary converge =     0.750     0.500: subsample =    1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.n1) + " " + c.e1 + " " + c.e2 + " " + c.isub);
    write("quarne.tmp", "a previous run\n");
    eval("set ::boxes {}");
    choose(1);
    dialog(c.n1, c.n2, c.e1, c.e2, c.isub, "0");
    callautocordlg();
    if (*c.message) {
      ASSERT_EQ(boxes().size(), 1u);
      EXPECT_EQ(boxes()[0], c.message);
      EXPECT_EQ(eval("set ::calls"), "2");  // asked again, then cancelled
      EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"a previous run"});
    } else {
      EXPECT_TRUE(boxes().empty());
      EXPECT_EQ(string2(), std::string(c.parms) + std::string(100 - std::strlen(c.parms), ' '));
      EXPECT_EQ(file("quarne.tmp"), good);
    }
    // The next dialog opens with the values of the last run.
    choose(1);
    dialog(9, 27, 0.75, 0.5, 1, 0, 0);
    callautocordlg();
    EXPECT_EQ(eval("set ::opened"), "9 27 0.750000 0.500000 1 0");
  }
  // Cancel and "None" leave quarne.tmp as it is.
  write("quarne.tmp", "a previous run\n");
  choose(1);
  dialog(7, 29, 1.0, 1.0, 1, 0, 0);
  callautocordlg();
  eval("set ::opened {}");
  choose(1, 0);
  callautocordlg();
  EXPECT_EQ(eval("set ::opened"), "");
  EXPECT_EQ(lines("quarne.tmp"), std::vector<std::string>{"a previous run"});
  // An unevenly sampled magnetic profile asks for resampling first.
  switch_.imag = 2;
  eval("set ::boxes {}");
  run(7, 29, 1.0, 1.0, 1, 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], "Resample the profile first using spline.");
}

}  // namespace

namespace {

// Draws one canvas item per marker and curve segment.
struct EveryItem : depth::AutocorSink {
  std::vector<depth::Solution> sol;
  void curve(const float* x, const float* y, int n, int pen) override { line(x, y, n, 0, pen); }
  void marker(float x, float y, int pen) override {
    depth::solsymbol(x, y, '+', pen, depth::autocorsize);
  }
  void solution(const depth::Solution& s) override { sol.push_back(s); }
};

bool onlargestcanvas(const Drawn& d) {
  for (size_t k = 0; k < d.xy.size(); ++k)
    if (d.xy[k] < 0 || d.xy[k] >= (k % 2 ? 1200 : 1600)) return false;
  return true;
}

}  // namespace

// The markers and curve segments of a run fall many to a pixel. The button
// draws the picture that one item each gives, stacking included: the same
// items in the same order, without those that a later identical item
// covers. Every crossing's "+" is on the canvas at its pixel in its colour.
TEST_F(AutocorRun, DrawsWhatCanBeSeen) {
  // Two samples a pixel (a full profile has six on a 640-pixel canvas), 10
  // pixels per km of depth.
  pltsys2.xscain = 0.02f;
  pltsys2.yscain = 0.1f;
  auto commands = [&] {
    std::vector<std::string> out;
    Tcl_Obj* items = Tcl_GetVar2Ex(interp, "items", nullptr, TCL_GLOBAL_ONLY);
    int n = 0;
    Tcl_Obj** list = nullptr;
    if (items != nullptr && Tcl_ListObjGetElements(interp, items, &n, &list) == TCL_OK)
      for (int i = 0; i < n; ++i)
        if (std::string(Tcl_GetString(list[i])).rfind("create ", 0) == 0)
          out.push_back(Tcl_GetString(list[i]));
    return out;
  };
  for (int icplot : {0, 1}) {
    SCOPED_TRACE(icplot);
    drawn();
    run(7, 29, 1.0, 1.0, 1, icplot);
    const std::vector<std::string> shown = commands();
    const std::vector<Drawn> shownitems = drawn();
    ASSERT_EQ(shown.size(), shownitems.size());

    depth::AutocorParms q;
    q.icplot = icplot;
    EveryItem all;
    ASSERT_EQ(depth::autocor(q, view(), all), depth::AutocorStatus::ok);
    const std::vector<std::string> every = commands();
    const std::vector<Drawn> everyitem = drawn();
    ASSERT_EQ(every.size(), everyitem.size());

    std::set<std::string> later;
    std::vector<std::string> want;
    for (size_t k = every.size(); k-- > 0;)
      if (!onlargestcanvas(everyitem[k]) || later.insert(every[k]).second)
        want.push_back(every[k]);
    std::reverse(want.begin(), want.end());
    EXPECT_EQ(shown, want);
    EXPECT_LT(shown.size(), every.size() * 3 / 4);
    if (icplot == 1) {
      EXPECT_GT(std::count_if(shownitems.begin(), shownitems.end(),
                              [](const Drawn& d) { return d.type == "line"; }),
                100);
    }

    const std::vector<std::string> tmp = lines("quarne.tmp");
    ASSERT_FALSE(tmp.empty());
    ASSERT_EQ(all.sol.size(), tmp.size());
    std::set<std::string> pluses;
    for (const Drawn& d : shownitems)
      if (d.type == "text" && d.text == "+" && d.xy.size() == 2)
        pluses.insert(d.fill + " " + std::to_string(int(d.xy[0])) + " " +
                      std::to_string(int(d.xy[1])));
    // The pixel truncated, or either whole pixel a rounding hair away.
    auto pixels = [](double v) {
      std::vector<int> p{static_cast<int>(std::floor(v))};
      if (std::fabs(v - std::round(v)) < 2e-3) p = {int(std::round(v)) - 1, int(std::round(v))};
      return p;
    };
    int missing = 0;
    for (const depth::Solution& s : all.sol) {
      const std::string colour = std::string(s.target) == " primary" ? "red" : "DarkOrange1";
      bool found = false;
      for (int px : pixels(s.dist * 2.0))
        for (int py : pixels(-s.elev * 10.0))
          found = found || pluses.count(colour + " " + std::to_string(px) + " " +
                                        std::to_string(py)) > 0;
      missing += !found;
    }
    EXPECT_EQ(missing, 0);
  }
}
