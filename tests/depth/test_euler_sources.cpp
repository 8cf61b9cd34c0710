// Euler deconvolution finds synthetic sources: the total field of a contact,
// a thin dyke and a horizontal cylinder and the gravity of a cylinder, at a
// known position and depth, analysed as the user would through the Euler
// button.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "accuracy.h"
#include "depth/operations.h"
#include "depth_fixture.h"
#include "sources.h"

namespace {

// The source: 8.4 below datum, observed 0.6 above it, 0.5 km sampling.
constexpr double kx0 = 47.3;
constexpr double kzs = 8.4;
constexpr double kalt = -0.6;
constexpr double kh = kzs - kalt;
constexpr int kn = 201;
constexpr double kdx = 0.5;

struct Source {
  const char* name;
  int code;                 // 1 magnetic, 2 gravity
  double si;                // true structural index
  char symbol;              // class of the true index
  const char* target;       // its model tag
  const char* colour;       // the pen's colour
  std::function<float(double)> field;
};

std::vector<Source> sourcecases() {
  const sources::cd c = sources::amplitude(900.0, 35.0);
  return {
      {"contact", 1, 0.0, 'c', " contact", "DarkOrange1",
       [c](double x) { return sources::contact(x, kx0, kh, c); }},
      {"dyke", 1, 1.0, 's', "   sheet", "DarkOrange1",
       [c](double x) { return sources::dyke(x, kx0, kh, c * 10.0); }},
      {"cylinder", 1, 2.0, 'o', "    line", "DarkOrange1",
       [c](double x) { return sources::cylinder(x, kx0, kh, c * 100.0); }},
      // A regional level of 12 mGal: the background term takes it.
      {"gravity cylinder", 2, 1.0, 'o', "    line", "DeepSkyBlue",
       [](double x) { return 12.0f + sources::cylgravity(x, kx0, kh, 20.0); }},
  };
}

class EulerSources : public DepthRun {
 protected:
  void load(const Source& s) {
    if (s.code == 1)
      magprofile(kn, kdx, kalt, s.field);
    else
      grvprofile(kn, kdx, kalt, s.field);
  }

  struct Plotted {
    depth::SolutionRecord r;
    Drawn d;
    double miss;  // distance from the source in the section
  };

  // Runs the button and returns the plotted solutions, nearest first.
  std::vector<Plotted> run(const Source& s, int mdim, int iwin) {
    choose(s.code);
    eulerdialog(mdim, mdim == 3 ? s.si : 0.5, iwin, 0.0);
    calleulerdlg();
    std::vector<depth::SolutionRecord> recs = records();
    std::vector<Drawn> items = drawn();
    EXPECT_EQ(recs.size(), items.size()) << s.name;
    std::vector<Plotted> out;
    for (size_t i = 0; i < recs.size() && i < items.size(); ++i) {
      const depth::Solution& r = recs[i].s;
      double miss = std::hypot(r.dist - kx0, -r.elev - kzs);
      out.push_back({recs[i], items[i], miss});
    }
    std::sort(out.begin(), out.end(),
              [](const Plotted& a, const Plotted& b) { return a.miss < b.miss; });
    return out;
  }
};

TEST_F(EulerSources, SpecifiedIndexFindsTheSourceWithItsSymbol) {
  for (const Source& s : sourcecases()) {
    SCOPED_TRACE(s.name);
    wsreset();
    load(s);
    std::vector<Plotted> p = run(s, 3, 15);
    ASSERT_GE(p.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      const depth::Solution& r = p[k].r.s;
      EXPECT_NEAR(r.dist, kx0, 0.1 * kh);
      EXPECT_NEAR(-r.elev, kzs, 0.1 * kh);      // depth below datum
      EXPECT_NEAR(-r.depth, kh, 0.1 * kh);      // below the observation level
      EXPECT_GT(r.function, 0.0f);              // depth / error
      EXPECT_FLOAT_EQ(r.si, static_cast<float>(s.si));
      EXPECT_STREQ(r.target, s.target);
      EXPECT_EQ(r.index, (s.code == 1 ? 400 : 300) / 100 + 14);
      EXPECT_STREQ(r.method, "   euler");
      EXPECT_STREQ(r.source, s.code == 1 ? "     mag" : "    grav");
      // Map coordinates along the table, strike from the azimuth, no dip.
      EXPECT_NEAR(r.X, 1000 + 2 * r.dist, 2e-3);
      EXPECT_NEAR(r.Y, 500 - r.dist, 2e-3);
      EXPECT_FLOAT_EQ(r.OMstrike, -90.0f);
      EXPECT_EQ(r.OMdip, 0.0f);
      EXPECT_EQ(r.GMSdip, 0.0f);
      EXPECT_EQ(r.physprop, 0.0f);
      // The symbol: its class letter in the pen's colour, at the solution.
      EXPECT_EQ(p[k].d.type, "text");
      EXPECT_EQ(p[k].d.text, std::string(1, s.symbol));
      EXPECT_EQ(p[k].d.fill, s.colour);
      EXPECT_NEAR(p[k].d.ux(), r.dist, 0.011);
      EXPECT_NEAR(p[k].d.uy(), -r.elev, 0.011);
    }
  }
}

// The figures of the accuracy table: the nearest solution to each source,
// with the index specified and solved.
TEST_F(EulerSources, AccuracyOfTheNearestSolution) {
  for (const Source& s : sourcecases()) {
    for (int mdim : {3, 4}) {
      SCOPED_TRACE(std::string(s.name) + (mdim == 3 ? ", index given" : ", index solved"));
      wsreset();
      load(s);
      std::vector<Plotted> p = run(s, mdim, mdim == 3 ? 15 : 21);
      ASSERT_FALSE(p.empty());
      const depth::Solution& r = p[0].r.s;
      accuracy::report({"Euler",
                        std::string(s.name) + (mdim == 3 ? ", index given, window 15"
                                                         : ", index solved, window 21"),
                        kx0, kzs, std::nan(""), r.dist, -r.elev, std::nan(""), r.target});
      EXPECT_NEAR(r.dist, kx0, 0.1 * kh);
      EXPECT_NEAR(-r.elev, kzs, 0.1 * kh);
      EXPECT_STREQ(r.target, s.target);
    }
  }
}

TEST_F(EulerSources, SolvedIndexIsRecovered) {
  for (const Source& s : sourcecases()) {
    SCOPED_TRACE(s.name);
    for (int iwin : {21, 31, 41}) {
      SCOPED_TRACE(iwin);
      wsreset();
      load(s);
      std::vector<Plotted> p = run(s, 4, iwin);
      ASSERT_GE(p.size(), 3u);
      for (int k = 0; k < 3; ++k) {
        const depth::Solution& r = p[k].r.s;
        EXPECT_NEAR(r.dist, kx0, 0.1 * kh);
        EXPECT_NEAR(-r.elev, kzs, 0.1 * kh);
        EXPECT_NEAR(r.si, s.si, 0.3);
        EXPECT_STREQ(r.target, s.target);
        EXPECT_EQ(p[k].d.text, std::string(1, s.symbol));
      }
    }
  }
}

}  // namespace
