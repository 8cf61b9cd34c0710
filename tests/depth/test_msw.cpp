// Multiple-source Werner deconvolution: its window geometry, root merging
// and residues, the greedy clustering and its records, and the MSW button
// (dialog values, description lines, drawing, the records against gfortran,
// bad input).
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "depth/draw.h"
#include "depth/msw.h"
#include "depth/operations.h"
#include "depth/record.h"
#include "workspace/profiles.h"
#include "msw_fixture.h"
#include "sheets.h"

namespace {

using depth::MswCluster;
using depth::MswParams;
using depth::MswStore;

constexpr double kalt = -0.1;

// A dipping sheet 1.6 below datum at distance 20.3 in a field of inclination 60.
float sheetfield(double x) {
  static const sheets::Field f{60.0, 0.0, 20.0, 50000.0};
  return static_cast<float>(sheets::sheet(f, 0.01, 0.05, 60.0, x, kalt, 20.3, 1.6));
}

// Profile arrays of n samples dx apart, values f, easting 1000 + 2 distance,
// northing 500 - distance.
struct Arrays {
  int n = 0;
  std::vector<float> a, x, z, dm, xm, ym;
  template <class F>
  Arrays(int n_, double dx, F f) : n(n_), a(n_), x(n_), z(n_), dm(n_), xm(n_), ym(n_) {
    for (int i = 0; i < n; ++i) {
      x[i] = dm[i] = static_cast<float>(i * dx);
      z[i] = static_cast<float>(kalt);
      a[i] = f(x[i]);
      xm[i] = 1000.0f + 2.0f * x[i];
      ym[i] = 500.0f - x[i];
    }
  }
  static View1<const float> v(const std::vector<float>& s) {
    return View1<const float>(s.data(), static_cast<int>(s.size()));
  }
  depth::MswResult run(const MswParams& p, Collect& out) const {
    return depth::msw(p, n, v(a), v(x), v(z), v(dm), v(xm), v(ym), out);
  }
  void cluster(const MswParams& p, MswStore& st, Collect& out) const {
    depth::plotave(p, st, n, v(x), v(z), v(dm), v(xm), v(ym), out);
  }
};

MswParams sheetrun(int iwin, int sources) {
  MswParams p;
  p.iwin = iwin;
  p.nn1 = p.nn2 = sources;
  p.einc = 60.0f;
  p.azmuth = 20.0f;
  p.fstrength = 50000.0f;
  p.ipen = 400;
  return p;
}

TEST(MswWindows, StridesAndSpansOfTheWindowLengths) {
  // Window codes 0 ... 4: 22 samples at strides 1 ... 5 (87 at 3, not 4).
  const Arrays s(401, 0.1, sheetfield);
  const int entered[] = {21, 43, 87, 175, 351};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(entered[k]);
    int iwin = entered[k];
    EXPECT_EQ(depth::mswstride(iwin), k + 1);
    EXPECT_EQ(iwin, 21);
    MswParams p = sheetrun(entered[k], 1);
    p.ipltall = true;
    Collect out;
    depth::MswResult r = s.run(p, out);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.skipped, 0);
    // One window per start from 1 to n - 21 stride: a span of 21 strides.
    EXPECT_EQ(r.windows, 401 - 21 * (k + 1));
    EXPECT_EQ(static_cast<int>(out.singles.size()), r.stored);  // one source a window
    EXPECT_FALSE(out.clusters.empty());
  }
}

TEST(MswWindows, OnlyWindowsOverlappingTheDisplayAreAnalysed) {
  const Arrays s(401, 0.1, sheetfield);
  struct Zoom {
    float lo, hi;
    bool source;  // the sheet at 20.3 is seen
  } zooms[] = {{0.0f, 10.0f, false}, {18.0f, 22.0f, true}, {30.0f, 40.0f, false}};
  for (const Zoom& z : zooms) {
    SCOPED_TRACE(z.lo);
    MswParams p = sheetrun(43, 1);
    p.xmin = z.lo;
    p.xmax = z.hi;
    p.ipltall = true;
    Collect out;
    depth::MswResult r = s.run(p, out);
    int expect = 0;
    for (int ii = 1; ii <= 401 - 42; ++ii)
      if (s.x[ii + 42 - 1] >= z.lo && s.x[ii - 1] <= z.hi) ++expect;
    EXPECT_EQ(r.windows, expect);
    for (auto& q : out.singles) {
      EXPECT_GE(q.first, z.lo - 4.2f - 1e-3f);
      EXPECT_LE(q.first, z.hi + 4.2f + 1e-3f);
    }
    bool near = false;
    for (const MswCluster& c : out.clusters)
      near = near || (std::fabs(c.dist - 20.3f) < 0.3f && std::fabs(c.depth - 1.6f) < 0.2f);
    EXPECT_EQ(near, z.source);
  }
}

TEST(MswWindows, MoreSolutionsThanTheStoreHoldsAreClusteredInTurns) {
  // Ten sources a window on a full profile of sheets: several fillings of
  // the store, each clustered as it fills.
  const Arrays s(4095, 0.05, [](double x) {
    std::complex<double> t = 0.0;
    for (int k = 0; k < 17; ++k)
      t += std::polar(300.0, 0.3 + 0.2 * k) / std::complex<double>(x - (6.0 + 12.0 * k), -1.1);
    return static_cast<float>(t.real());
  });
  MswParams p = sheetrun(21, 10);
  Collect out;
  depth::MswResult r = s.run(p, out);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_GT(r.stored, 2 * depth::mswstorecap);
  long members = 0;
  for (const MswCluster& c : out.clusters) {
    EXPECT_GE(c.count, 2);
    members += c.count;
    const depth::Solution& q = c.record;
    for (float v : {q.X, q.Y, q.dist, q.elev, q.depth, q.OMdip, q.GMSdip, q.physprop})
      EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(c.dip));
  }
  EXPECT_LE(members, r.stored);
  // Every sheet (1 below datum, 1.1 below the sensors) has its cluster.
  for (int k = 0; k < 17; ++k) {
    bool found = false;
    for (const MswCluster& c : out.clusters)
      found = found || (std::fabs(c.dist - (6.0 + 12.0 * k)) < 0.55 &&
                        std::fabs(c.depth - 1.0) < 0.11 && c.count >= 3);
    EXPECT_TRUE(found) << "sheet at " << 6.0 + 12.0 * k;
  }
}

TEST(MswRoots, NearlyEqualRootsMergeWithTheirMultiplicity) {
  // (w - 1)^2 (w + 2) = w^3 - 3 w + 2, its double root split as a solver
  // leaves it, the roots in no order.
  const cfloat b[3] = {0.0f, -3.0f, 2.0f};
  cfloat roots[3] = {{1.01f, 0.0f}, {-2.0f, 0.0f}, {0.99f, 0.0f}};
  cfloat root[3];
  int mult[3];
  ASSERT_EQ(depth::mswmerge(b, 3, roots, root, mult), 2);
  EXPECT_NEAR(root[0].real(), -2.0f, 1e-6);
  EXPECT_EQ(mult[0], 1);
  EXPECT_NEAR(root[1].real(), 1.0f, 1e-6);
  EXPECT_EQ(mult[1], 2);
  // Distinct roots stay apart, sorted by their real parts.
  const cfloat c[2] = {0.0f, 1.0f};  // w^2 + 1
  cfloat r2[2] = {{0.0f, 1.0f}, {0.0f, -1.0f}};
  EXPECT_EQ(depth::mswmerge(c, 2, r2, root, mult), 2);
  EXPECT_EQ(mult[0] + mult[1], 2);
}

TEST(MswRoots, ResiduesOfSimpleAndMultiplePoles) {
  // -R/D with R = 1, D = (w - 1)^2 (w + 2): residues -1/9 ... of 1/D are
  // d/dw (1/(w + 2)) = -1/9 at 1 and 1/9 at -2.
  const cfloat r[3] = {1.0f, 0.0f, 0.0f};
  const cfloat root[2] = {{-2.0f, 0.0f}, {1.0f, 0.0f}};
  const int mult[2] = {1, 2};
  EXPECT_NEAR(std::abs(depth::mswresidue(r, 3, root, mult, 2, 1) - cfloat(1.0f / 9.0f)), 0.0,
              1e-6);
  EXPECT_NEAR(std::abs(depth::mswresidue(r, 3, root, mult, 2, 0) - cfloat(-1.0f / 9.0f)), 0.0,
              1e-6);
  // R = w + 3 over (w - i)(w + i): residue of R/D at i is (i + 3) / (2 i).
  const cfloat r2[2] = {3.0f, 1.0f};
  const cfloat q[2] = {{0.0f, 1.0f}, {0.0f, -1.0f}};
  const int m1[2] = {1, 1};
  cfloat expect = -(cfloat(3.0f, 1.0f) / cfloat(0.0f, 2.0f));
  EXPECT_NEAR(std::abs(depth::mswresidue(r2, 2, q, m1, 2, 0) - expect), 0.0, 1e-6);
}

// A store of solutions at (dist, depth), mid altitude -0.1.
void fill(MswStore& st, const std::vector<cfloat>& w, float ak = 0.5f, float dr = 1.0f) {
  st.nsav = 0;
  for (cfloat p : w) {
    st.wsav[st.nsav] = p;
    st.aksav[st.nsav] = ak;
    st.drsav[st.nsav] = dr;
    st.zavesav[st.nsav] = -0.1f;
    ++st.nsav;
  }
}

TEST(MswClusters, LabelsCountsAndLoneSolutions) {
  static MswStore st;
  const Arrays s(101, 0.1, [](double) { return 0.0f; });
  MswParams p = sheetrun(21, 2);
  p.minclus = 1;
  struct Case {
    int members;
    char label;
  } cases[] = {{2, '2'}, {9, '9'}, {10, 'A'}, {35, 'Z'}, {36, 'Z'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    std::vector<cfloat> w;
    for (int k = 0; k < c.members; ++k) w.push_back({5.0f + 0.001f * k, 2.0f});
    fill(st, w);
    Collect out;
    s.cluster(p, st, out);
    ASSERT_EQ(out.clusters.size(), 1u);
    EXPECT_EQ(out.clusters[0].count, c.members);
    EXPECT_EQ(out.clusters[0].label, c.label);
    EXPECT_EQ(out.clusters[0].record.function, static_cast<float>(c.members));
    EXPECT_EQ(st.nsav, 0);
  }
  // A lone solution is never a cluster, even with a minimum size of 1; the
  // last seed stays first in the store for a refill.
  fill(st, {{5.0f, 2.0f}, {9.0f, 2.0f}});
  Collect out;
  s.cluster(p, st, out);
  EXPECT_TRUE(out.clusters.empty());
  EXPECT_EQ(st.nsav, 1);
  EXPECT_EQ(st.wsav[0], cfloat(9.0f, 2.0f));
  // The minimum size counts members up to 35.
  p.minclus = 36;
  std::vector<cfloat> many(40, cfloat(5.0f, 2.0f));
  fill(st, many);
  Collect none;
  s.cluster(p, st, none);
  EXPECT_TRUE(none.clusters.empty());
}

TEST(MswClusters, MembersLieWithinTheRadiusOfTheMovingMean) {
  static MswStore st;
  const Arrays s(101, 0.1, [](double) { return 0.0f; });
  MswParams p = sheetrun(21, 2);
  p.eps = 5.0f;
  // Depth 2 below the mid altitude -0.1: the radius is 0.105. (5.11, 2)
  // lies outside it, (5.1, 2) inside; then the mean (5.05, 2) reaches
  // (5.15, 2). The pass is not repeated, so (5.11, 2), though near the
  // final mean, is left on its own.
  fill(st, {{5.0f, 2.0f}, {8.0f, 2.0f}, {5.11f, 2.0f}, {5.1f, 2.0f}, {5.15f, 2.0f},
            {8.05f, 2.0f}});
  Collect out;
  s.cluster(p, st, out);
  ASSERT_EQ(out.clusters.size(), 2u);
  EXPECT_EQ(out.clusters[0].count, 3);
  EXPECT_NEAR(out.clusters[0].dist, (5.0f + 5.1f + 5.15f) / 3.0f, 1e-5);
  EXPECT_EQ(out.clusters[1].count, 2);  // (8, 2) and (8.05, 2)
  EXPECT_NEAR(out.clusters[1].dist, 8.025f, 1e-5);
  EXPECT_EQ(st.nsav, 1);
  EXPECT_EQ(st.wsav[0], cfloat(5.11f, 2.0f));
}

TEST(MswClusters, RecordFieldsByPenAndClamps) {
  static MswStore st;
  const Arrays s(101, 0.1, [](double) { return 0.0f; });
  struct Case {
    int pen;
    const char* source;
    const char* target;
    float si;
    bool dipline;
  } cases[] = {{100, " psdogrv", "    line", 1, false}, {300, "    grav", "    line", 1, false},
               {200, "  upcont", "   sheet", 1, true},  {400, "     mag", "   sheet", 1, true},
               {500, "  rtpmag", "   sheet", 1, true},  {600, " psdomag", "   sheet", 1, true},
               {900, " psdogrv", "   sheet", 0, true},  {1000, "  upcont", " contact", 0, true},
               {1100, "    grav", "   sheet", 0, true}, {1200, "     mag", " contact", 0, true},
               {1300, "  rtpmag", " contact", 0, true}, {1400, " psdomag", " contact", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pen);
    MswParams p = sheetrun(21, 2);
    p.ipen = c.pen;
    p.azmuth = 30.0f;
    const float dip = 2.0f;  // radians: 114.6 degrees, folded
    fill(st, {{5.0f, 2.0f}, {5.0f, 2.0f}, {5.0f, 2.0f}}, 0.25f, dip);
    Collect out;
    s.cluster(p, st, out);
    ASSERT_EQ(out.clusters.size(), 1u);
    const depth::Solution& r = out.clusters[0].record;
    EXPECT_NEAR(r.X, 1010.0f, 1e-3);
    EXPECT_NEAR(r.Y, 495.0f, 1e-3);
    EXPECT_EQ(r.dist, 5.0f);
    EXPECT_EQ(r.elev, -2.0f);
    EXPECT_NEAR(r.depth, -2.1f, 1e-6);  // altitude - depth below datum
    EXPECT_EQ(r.function, 3.0f);
    EXPECT_NEAR(r.GMSdip, 114.5916f, 1e-3);
    EXPECT_NEAR(r.OMdip, 180.0f - 114.5916f, 1e-3);
    EXPECT_EQ(r.OMstrike, 120.0f);
    EXPECT_EQ(r.physprop, 0.25f);
    EXPECT_EQ(r.si, c.si);
    EXPECT_EQ(r.index, c.pen);
    EXPECT_STREQ(r.method, "     msw");
    EXPECT_STREQ(r.source, c.source);
    EXPECT_STREQ(r.target, c.target);
    EXPECT_EQ(out.clusters[0].dipline, c.dipline);
  }
  // Clamps, and no value that is not a number.
  const float inf = std::numeric_limits<float>::infinity();
  struct Clamp {
    float depth, prop;
    float elev, below, physprop;
  } clamps[] = {{20000.0f, inf, -9999.0f, -9999.0f, 999.0f},
                {-200000.0f, -inf, 99999.0f, 99999.0f, -99.0f},
                {2.0f, std::nanf(""), -2.0f, -2.1f, 0.0f},
                {2.0f, 1500.0f, -2.0f, -2.1f, 999.0f}};
  for (const Clamp& c : clamps) {
    SCOPED_TRACE(c.depth);
    MswParams p = sheetrun(21, 2);
    p.eps = 1.0e3f;
    fill(st, {{5.0f, c.depth}, {5.0f, c.depth}}, c.prop);
    Collect out;
    s.cluster(p, st, out);
    ASSERT_EQ(out.clusters.size(), 1u);
    const depth::Solution& r = out.clusters[0].record;
    EXPECT_EQ(r.elev, c.elev);
    EXPECT_NEAR(r.depth, c.below, 1e-5);
    EXPECT_EQ(r.physprop, c.physprop);
  }
}

// ---------------------------------------------------------------- the button

class Msw : public MswButton {
 protected:
  void sheetprofile(int n = 401) {
    magprofile(n, 0.1, kalt, [](double x) { return sheetfield(x); });
    magxyz.ef(1) = 50000.0f;
    magxyz.ef(2) = 60.0f;
    magxyz.ef(3) = 0.0f;
    magxyz.azmuth = 20.0f;
    view(0.0f, 40.0f);
  }
  // Items of the run before the section's axes are drawn again (in the
  // foreground colour): the labels, the dip lines in the run's colour and the
  // diamonds.
  std::vector<Drawn> solutions(const std::string& colour) {
    std::vector<Drawn> out;
    for (const Drawn& d : drawn()) {
      if (d.type == "line" && d.fill != colour) break;
      out.push_back(d);
    }
    return out;
  }
};

TEST_F(Msw, FirstUseOpensTheDialogWithTheDefaults) {
  // A fresh process: the values kept from earlier runs must not be there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        sheetprofile();
        choose(1);
        mswdialog(0, 5.0, 2, 2, 0, 0, 0);
        callmswdlg();
        std::fprintf(stderr, "opened {%s}", eval("set ::opened").c_str());
        TearDown();  // the child's own working directory
        std::exit(0);
      },
      testing::ExitedWithCode(0), "opened \\{0 5.000000 2 2 0 0\\}");
}

TEST_F(Msw, LastValuesAndDescriptionLines) {
  sheetprofile();
  choose(1);
  mswdialog(1, 7.5, 3, 1, 1, 0);
  callmswdlg();
  EXPECT_EQ(std::string(print.string1, 100),
            std::string("  multi-source werner depths - observed magnetics").append(51, ' '));
  EXPECT_EQ(std::string(print.string2, 100),
            std::string("  window  =  43  radius =   7.5%   minimum# =   3  #sources =   1")
                .append(35, ' '));
  EXPECT_EQ(title(), "Quarne");
  EXPECT_FALSE(records().empty());
  mswdialog(2, 5.0, 2, 2, 0, 0, 0);  // Cancel
  callmswdlg();
  EXPECT_EQ(eval("set ::opened"), "1 7.500000 3 1 1 0");
}

TEST_F(Msw, RecordsAreGfortransAndTheComputationsOwn) {
  sheetprofile();
  choose(1);
  mswdialog(0, 5.0, 2, 2, 1, 0);
  callmswdlg();
  std::vector<std::string> written = lines("quarne.tmp");
  ASSERT_FALSE(written.empty());

  // The computation alone, with the button's parameters, finds the same.
  MswParams p = sheetrun(21, 2);
  p.azmuth = magxyz.azmuth;
  p.xmin = pscale.xmin;
  p.xmax = pscale.xmax;
  Collect out;
  depth::msw(p, magdata.n, View1<const float>(magdata.a.v, magdata.n),
             View1<const float>(magdata.x.v, magdata.n),
             View1<const float>(magdata.z.v, magdata.n),
             View1<const float>(coords.dm.v, magdata.n),
             View1<const float>(coords.xm.v, magdata.n),
             View1<const float>(coords.ym.v, magdata.n), out);
  ASSERT_EQ(out.clusters.size(), written.size());

  // gfortran writes the same values with the record's format.
  {
    std::ofstream f("cases.txt");
    f.precision(9);
    for (const MswCluster& c : out.clusters) {
      const depth::Solution& r = c.record;
      f << r.X << ' ' << r.Y << ' ' << r.dist << ' ' << r.elev << ' ' << r.depth << ' '
        << r.function << ' ' << r.OMstrike << ' ' << r.OMdip << ' ' << r.GMSdip << ' '
        << r.physprop << ' ' << r.si << ' ' << r.index << " '" << r.method << "' '" << r.source
        << "' '" << r.target << "'\n";
    }
  }
  std::string cmd = std::string(QUARNE_DEPTH_REFS) + "/record_oracle cases.txt ref.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(lines("ref.txt"), written);
}

TEST_F(Msw, LabelsDipLinesAndIndividualSolutionsOnTheCanvas) {
  struct Case {
    int code, isheet;
    const char* colour;  // of the run's pen
    bool diplines;
  } cases[] = {{1, 1, "DarkOrange1", true}, {1, 0, "red", true},
               {2, 1, "DeepSkyBlue", false}, {2, 0, "cyan", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.isheet));
    wsreset();
    sheetprofile();  // the view and the field
    static const sheets::Field f{60.0, 0.0, 20.0, 50000.0};
    auto field = [&c](double x) {
      if (c.code == 1 && c.isheet == 1) return sheetfield(x);
      if (c.code == 1) return static_cast<float>(sheets::contact(f, 0.01, 60.0, x, kalt, 20.3, 1.6));
      if (c.isheet == 1) return static_cast<float>(sheets::linemass(0.5, x, kalt, 20.3, 1.6));
      return static_cast<float>(sheets::densitysheet(0.3, 0.05, 60.0, x, kalt, 20.3, 1.6));
    };
    if (c.code == 1)
      magprofile(401, 0.1, kalt, field);
    else
      grvprofile(401, 0.1, kalt, field);
    choose(c.code);
    mswdialog(0, 5.0, 2, 1, c.isheet, 1);
    callmswdlg();
    std::vector<depth::SolutionRecord> recs = records();
    ASSERT_FALSE(recs.empty());
    std::vector<Drawn> items = solutions(c.colour);
    size_t labels = 0, lines = 0, diamonds = 0;
    for (const Drawn& d : items) {
      if (d.type == "text") {
        ASSERT_LT(labels, recs.size());
        const depth::Solution& r = recs[labels].s;
        EXPECT_EQ(d.text, std::string(1, depth::clusterlabel(static_cast<int>(r.function))));
        EXPECT_EQ(d.fill, "white");  // the foreground of the black canvas
        EXPECT_NEAR(d.ux(), r.dist, 0.011);
        EXPECT_NEAR(d.uy(), -r.elev, 0.011);
        ++labels;
      } else if (d.type == "line" && d.fill == c.colour) {
        ++lines;
      } else if (d.type == "polygon") {
        ++diamonds;
      }
    }
    EXPECT_EQ(labels, recs.size());
    EXPECT_EQ(lines, c.diplines ? recs.size() : 0u);
    EXPECT_GT(diamonds, recs.size());  // every single solution, before clustering
  }
}

TEST_F(Msw, ContinuedGravityContactRunKeepsTheStoredMarkerAndLevel) {
  grvprofile(401, 0.1, kalt, [](double x) {
    return static_cast<float>(sheets::densitysheet(0.3, 0.05, 60.0, x, kalt, 20.3, 1.6));
  });
  for (int i = 1; i <= 401; ++i) contdata.co(i) = grvdata.g(i);
  contdata.nco = 401;
  contdata.zup = 0.0f;
  switch_.icont = 2;
  angles.continc = gravity_marker;
  view(0.0f, 40.0f);
  choose(6);
  mswdialog(0, 5.0, 2, 1, 0, 0);
  callmswdlg();
  std::vector<depth::SolutionRecord> recs = records();
  ASSERT_FALSE(recs.empty());
  for (const depth::SolutionRecord& r : recs) {
    EXPECT_EQ(r.s.index, 1000);
    EXPECT_STREQ(r.s.source, "  upcont");
    EXPECT_STREQ(r.s.target, " contact");
    EXPECT_EQ(r.s.si, 0.0f);
  }
  EXPECT_EQ(angles.continc, gravity_marker);
  EXPECT_EQ(grvdata.gz(200), static_cast<float>(kalt));
}

TEST_F(Msw, BadProfilesGiveNoSolutionsAndNoCrash) {
  const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    int n;
    int at;       // sample given the bad value, 0: none
    float value;  // its value, or the whole profile's when at = 0 ... see below
    bool constant;
    const char* title;
  } cases[] = {
      {"NaN", 401, 200, nan, false, "Quarne - Error: the profile holds values that are not numbers"},
      {"Inf", 401, 1, inf, false, "Quarne - Error: the profile holds values that are not numbers"},
      {"constant", 401, 0, 0.0f, true, "Quarne"},
      {"shorter than a window", 21, 0, 0.0f, false, "Quarne"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wsreset();
    sheetprofile(c.n);
    if (c.constant)
      for (int i = 1; i <= c.n; ++i) magdata.a(i) = 42.0f;
    if (c.at > 0) magdata.a(c.at) = c.value;
    std::remove("quarne.tmp");
    choose(1);
    mswdialog(0, 5.0, 2, 2, 1, 1);
    callmswdlg();
    EXPECT_FALSE(exists("quarne.tmp") && !lines("quarne.tmp").empty());
    EXPECT_EQ(title(), c.title);
    for (const Drawn& d : drawn())
      for (double v : d.xy) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST_F(Msw, DialogValuesOutOfRangeAreAskedAgainNamingTheField) {
  struct Case {
    std::string iwcode, eps, minclus, ndeg, isheet, ipltall;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"5", "5", "2", "2", "1", "0", "Window length must be a number from 0 to 4."},
      {"-1", "5", "2", "2", "1", "0", "Window length must be a number from 0 to 4."},
      {"0", "-0.5", "2", "2", "1", "0",
       "Clustering radius as a percent of depth must be a number from 0 to 999.9."},
      {"0", "1000", "2", "2", "1", "0",
       "Clustering radius as a percent of depth must be a number from 0 to 999.9."},
      {"0", "5", "0", "2", "1", "0",
       "Minimum number of solutions in a cluster must be a number from 1 to 999."},
      {"0", "5", "1000", "2", "1", "0",
       "Minimum number of solutions in a cluster must be a number from 1 to 999."},
      {"0", "5", "2", "0", "1", "0", "Number of sources must be a number from 1 to 10."},
      {"0", "5", "2", "11", "1", "0", "Number of sources must be a number from 1 to 10."},
      {"0", "5", "2", "2", "2", "0", "Solution type must be a number from 0 to 1."},
      {"0", "5", "2", "2", "1", "-1", "Plot individual solutions? must be a number from 0 to 1."},
      // Not a number: the value the dialog opened with stays.
      {"x", "five", "two", "", "?", "no", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "not a number");
    sheetprofile();
    choose(1);
    mswdialog(1, 7.5, 3, 1, 1, 0);  // an accepted run first
    callmswdlg();
    std::remove("quarne.tmp");
    eval("set ::boxes {}");
    // The case's answer, then Cancel when the dialog opens again.
    mswdialog(c.iwcode, c.eps, c.minclus, c.ndeg, c.isheet, c.ipltall);
    eval("rename mswdlg answer; set ::asked 0; proc mswdlg {} {"
         "if {[incr ::asked] == 1} {answer} else {"
         "set ::opened [list $::gvResult1 $::gvResult2 $::gvResult3 $::gvResult4 "
         "$::gvResult6 $::gvResult7]; set ::gvResult8 0}}");
    callmswdlg();
    std::vector<std::string> b = boxes();
    if (c.message) {
      ASSERT_EQ(b.size(), 1u);
      EXPECT_EQ(b[0], c.message);
      EXPECT_FALSE(exists("quarne.tmp"));
      // Opened again with the accepted run's values, not the refused ones.
      EXPECT_EQ(eval("set ::asked"), "2");
      EXPECT_EQ(eval("set ::opened"), "1 7.500000 3 1 1 0");
    } else {
      EXPECT_TRUE(b.empty());
      EXPECT_EQ(eval("set ::asked"), "1");
      EXPECT_FALSE(records().empty());
    }
    eval("rename answer {}");
  }
}

}  // namespace
