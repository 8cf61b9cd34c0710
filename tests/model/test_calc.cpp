// Forward calculation: inside, planar, the driver taldvr and the Calc button.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/calc.h"
#include "model/inside.h"
#include "model/kernels.h"
#include "model/operations.h"
#include "plot/pixel.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks the forward calculation in layers: point-in-polygon and self-crossing tests on bare
// corner arrays, then the Earth's field in profile components, then the driver and the Calc button
// on whole models. The later tests share the program's global blocks: the fixture sets the scale
// and averaging flags, gravity() and magnetics() load stations, openmodel() brings in a ModelSpec,
// and run() or callcalcdlg() calculates. Results are read back from calc1, the message log, the
// window title and the recorded canvas commands. The views from cv() point into the caller's
// vector, which must outlive them.
View1<const float> cv(const std::vector<float>& v) {
  return View1<const float>(v.data(), static_cast<int>(v.size()));
}

TEST(Inside, CrossingNumberCases) {
  // Square 0 ... 2 by 1 ... 3, clockwise in the section.
  const std::vector<float> x = {0, 2, 2, 0}, z = {1, 1, 3, 3};
  struct Case {
    float xp, zp;
    bool in;
  };
  // The two points just left of the right edge bracket the tolerance: 5e-7 short of x = 2 still
  // counts as on the edge and so outside, 5e-4 short counts as inside.
  const Case cases[] = {
      {1, 2, true},     {3, 2, false},   {-1, 2, false},  {1, 0.5f, false},
      {1, 3.5f, false}, {1.999f, 2.9f, true},
      {0, 2, true},      // on the left edge: that edge lies to the right within 1e-6
      {2, 2, false},     // on the right edge: not inside by it
      {2 - 5e-7f, 2, false},
      {1, 1, false},     // level with the top: the side edges count with their deeper end
      {1, 3, true},      // level with the bottom
      {2 - 5e-4f, 2, true},  // half a metre inside the right edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(inside(4, cv(x), cv(z), c.xp, c.zp), c.in) << c.xp << " " << c.zp;
  // A concave L and a point in its notch.
  const std::vector<float> lx = {0, 1, 1, 3, 3, 0}, lz = {0, 0, 2, 2, 3, 3};
  // (2, 1) lies within the L's bounding box but outside the L, so a test of extents alone would
  // get it wrong.
  EXPECT_FALSE(inside(6, cv(lx), cv(lz), 2, 1));
  EXPECT_TRUE(inside(6, cv(lx), cv(lz), 2, 2.5f));
  EXPECT_TRUE(inside(6, cv(lx), cv(lz), 0.5f, 1));
}

TEST(Planar, SelfIntersection) {
  const std::vector<float> x = {0, 2, 2, 0, 1, 4}, z = {1, 1, 3, 3, 2, 2};
  // The lists hold 1-based corner numbers into x and z, while lint returns positions in the list,
  // not corner numbers. The two differ as soon as a list is out of order.
  auto check = [&](std::vector<int> list, FArray<int, 2>& lint) {
    return planar(static_cast<int>(list.size()), cv(x), cv(z),
                  View1<const int>(list.data(), static_cast<int>(list.size())), lint);
  };
  FArray<int, 2> lint{};
  EXPECT_TRUE(check({1, 2, 3}, lint));
  EXPECT_TRUE(check({1, 2, 3, 4}, lint));
  EXPECT_TRUE(check({1, 2, 3, 5, 4}, lint));  // concave
  EXPECT_TRUE(check({1, 2, 6, 3, 4}, lint));
  // Bow-tie: the sides 1-3 and 2-4 cross.
  EXPECT_FALSE(check({1, 3, 2, 4}, lint));
  // Position 1 is the side from corner 1 to 3 and position 3 the side from corner 2 to 4.
  EXPECT_EQ(lint(1), 1);
  EXPECT_EQ(lint(2), 3);
  // The side from list position 2 crosses the one from position 4.
  EXPECT_FALSE(check({1, 2, 3, 4, 6}, lint));
  // The side from corner 4 at (0, 3) to corner 6 at (4, 2) passes x = 2 at z = 2.5, within side
  // 2-3. The closing side 6-1 also crosses 2-3, at z = 1.5, but the pair expected is the earlier
  // one.
  EXPECT_EQ(lint(1), 2);
  EXPECT_EQ(lint(2), 4);
  // A layer pinching out over 10 km to 2 m: its top and base lines meet
  // 40 m beyond its thin end, outside both.
  const std::vector<float> wx = {0, 10, 10, 0}, wz = {1, 1, 1.002f, 1.5f};
  const std::vector<int> wedge = {1, 2, 3, 4};
  EXPECT_TRUE(planar(4, cv(wx), cv(wz), View1<const int>(wedge.data(), 4), lint));
}

TEST(Fielddir, FieldInProfileCoordinates) {
  wsreset();
  magxyz.ef(1) = 50000;
  magxyz.ef(2) = 60;
  magxyz.ef(3) = 10;
  magxyz.azmuth = 100;  // D' = -90: the horizontal field points against strike
  fielddir();
  // With inclination 60 and D' = 10 - 100 = -90 the components are cos 60 cos(-90) = 0 along the
  // profile, cos 60 sin(-90) = -0.5 along strike and sin 60 = 0.866 down.
  EXPECT_NEAR(magxyz.ev(1), 0.0f, 1e-6f);
  EXPECT_NEAR(magxyz.ev(2), -0.5f, 1e-6f);
  EXPECT_NEAR(magxyz.ev(3), std::sqrt(3.0f) / 2, 1e-6f);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(magxyz.tdir(k), magxyz.ev(k));
}

// Fixture for whole calculations. No stations are loaded by default, so each test chooses gravity,
// magnetics or both, and that choice decides which checks and curves the driver produces.
class Calc : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    pscale.xmin = 0;
    pscale.xmax = 10;
    pscale.zmin = 0;
    pscale.zmax = 5;
    // Both fields float to the observed mean by default. Tests that compare absolute anomalies
    // must clear these flags first.
    parms1.iave = 1;
    parms1.jave = 1;
    setifile("calc.mod");
  }
  // Gravity stations every 0.5 km over 0 ... 10 km at the surface.
  static void gravity(float value = 0) {
    switch_.igrv = 1;
    // 21 stations at 0.5 km span 20 intervals, which is exactly the 10 km window.
    grvdata.ng = 21;
    for (int j = 1; j <= 21; ++j) {
      grvdata.gx(j) = 0.5f * (j - 1);
      grvdata.gz(j) = 0;
      grvdata.g(j) = value;
    }
    grvdata.gmin = -10;
    grvdata.gmax = 10;
  }
  static void magnetics() {
    switch_.imag = 1;
    magdata.n = 41;
    for (int j = 1; j <= 41; ++j) {
      magdata.x(j) = 0.25f * (j - 1);
      // z grows downwards, so these stations are 0.1 km above the surface.
      magdata.z(j) = -0.1f;
      magdata.a(j) = 0;
    }
    magdata.amin = -100;
    magdata.amax = 100;
    magxyz.ef(1) = 50000;
    magxyz.ef(2) = 65;
    magxyz.ef(3) = 5;
    magxyz.azmuth = 30;
  }
  // Runs the driver without the button's drawing and title. fielddir() goes first so that the
  // field components belong to the angles now in magxyz; the curves land in calc1.gc and calc1.hc.
  int run(float& rmsg, float& rmsm, float& aveg, float& avem) {
    fielddir();
    // Neither 0 (success) nor 1 (rejected), so a driver that left ierr unset would fail the tests.
    int ierr = -1;
    taldvr(rmsg, rmsm, aveg, avem, calc1.gc, calc1.hc, ierr);
    return ierr;
  }
  int run() {
    float a, b, c, d;
    return run(a, b, c, d);
  }
  // The talwon anomaly of a polygon at the gravity stations.
  static std::vector<float> talwon_of(const std::vector<float>& x, const std::vector<float>& z,
                                      float rho) {
    // Takes the station positions from grvdata, so gravity() must have been called before.
    std::vector<float> g(grvdata.ng, 0.0f);
    talwon(rho, static_cast<int>(x.size()), cv(x), cv(z), grvdata.ng,
           View1<const float>(grvdata.gx.v, grvdata.ng), View1<const float>(grvdata.gz.v, grvdata.ng),
           View1<float>(g.data(), grvdata.ng));
    return g;
  }
};

// Two squares sharing the edge 2-3 (corners 2 and 3 in both lists).
ModelSpec pair() {
  ModelSpec m;
  m.x = {3, 5, 5, 3, 7, 7};
  m.z = {1, 1, 2, 2, 1, 2};
  BodySpec a, b;
  // Both lists run in the same sense, so the shared edge is traversed 2 to 3 here and 3 to 2 by
  // the second body. With equal densities the pair equals one rectangle, 3 ... 7 by 1 ... 2.
  a.corners = {1, 2, 3, 4};
  a.rho = 0.3f;
  a.sus = 0.001f;
  b.corners = {2, 5, 6, 3};
  b.rho = 0.3f;
  b.sus = 0.001f;
  m.bodies = {a, b};
  return m;
}

TEST_F(Calc, ModelWithoutBodiesFloatsToTheMean) {
  gravity();
  const float g[5] = {1, 2, 3, 4, 5};
  // Cuts the 21 stations down to five with easily checked statistics.
  grvdata.ng = 5;
  for (int j = 1; j <= 5; ++j) grvdata.g(j) = g[j - 1];
  ModelSpec m;
  m.x = {1};
  m.z = {1};
  openmodel(m);
  callcalcdlg();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(calc1.icalc, 1);
  EXPECT_EQ(calc1.icalcd, 1);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(calc1.gc(j), 3.0f);
  const std::string head = "Quarne - gravity rms error, shift = ";
  // The calculated anomaly is zero, so the shift is the mean 3 and the residuals -2 ... 2 give
  // sqrt(10 / 5) = 1.41.
  EXPECT_EQ(title(), head + "     1.41    " + "     3.00    " + std::string(17, ' '));
  parms1.iave = 0;
  callcalcdlg();
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(calc1.gc(j), 0.0f);
  // Without the shift the residuals are the data themselves: sqrt(55 / 5) = 3.32.
  EXPECT_EQ(title(), head + "     3.32    " + "     0.00    " + std::string(17, ' '));
}

TEST_F(Calc, TitleOfBothFieldsAndOfMagneticsAlone) {
  gravity(2);
  magnetics();
  openmodel(ModelSpec{});
  parms1.jave = 0;
  for (int j = 1; j <= 41; ++j) magdata.a(j) = 10;
  callcalcdlg();
  // There are no bodies, so gravity, still floating, fits its constant 2 exactly with shift 2,
  // while magnetics with jave off keeps the whole 10 as error and no shift.
  EXPECT_EQ(title(), std::string("Quarne - error, shift: grav =") + "   0.00    " + "   2.00    " +
                         " mag =" + "   10.0    " + "   0.00    ");
  switch_.igrv = 0;
  callcalcdlg();
  EXPECT_EQ(title(), std::string("Quarne - magnetic rms error, shift = ") + "     10.0    " +
                         "     0.00    " + std::string(16, ' '));
}

TEST_F(Calc, BodiesSharingAnEdgeAddUpToTheirUnion) {
  gravity();
  parms1.iave = 0;
  openmodel(pair());
  float rmsg, rmsm, aveg, avem;
  ASSERT_EQ(run(rmsg, rmsm, aveg, avem), 0);
  EXPECT_TRUE(messages().empty());
  const std::vector<float> u = talwon_of({3, 7, 7, 3}, {1, 1, 2, 2}, 0.3f);
  double s2 = 0;
  for (int j = 1; j <= grvdata.ng; ++j) {
    EXPECT_NEAR(calc1.gc(j), u[j - 1], 1e-4f * std::fabs(u[j - 1]) + 1e-5f) << j;
    s2 += calc1.gc(j) * calc1.gc(j);
  }
  EXPECT_EQ(aveg, 0.0f);
  // The observed values are all zero, so the rms error is the rms of the calculated curve itself.
  EXPECT_NEAR(rmsg, std::sqrt(s2 / grvdata.ng), 1e-4 * rmsg);
  EXPECT_EQ(rmsm, 1.0e30f);  // magnetics not loaded
}

TEST_F(Calc, ACornerInsideTheLastBodyRejectsToo) {
  // The same triangle reaching into the first square, the square listed last.
  magnetics();
  ModelSpec m = pair();
  m.x.push_back(4);
  m.z.push_back(1.5f);
  BodySpec c;
  c.corners = {5, 6, 7};
  c.sus = 0.001f;
  // Corner 7 at (4, 1.5) lies in the square 3 ... 5 by 1 ... 2, which now comes after the
  // triangle. A check against earlier bodies alone would miss it.
  m.bodies = {m.bodies[1], c, m.bodies[0]};
  openmodel(m);
  // Only magnetics is loaded, so this rejection does not depend on gravity, unlike the one for a
  // body that crosses itself.
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(messages(), Lines{"Error -- highlighted vertex is inside a body"});
  for (int j = 1; j <= magdata.n; ++j) EXPECT_EQ(calc1.hc(j), 0.0f);
}

TEST_F(Calc, CornerInsideAnotherBodyIsMarkedAndRejects) {
  gravity(1);
  ModelSpec m = pair();
  m.x.push_back(4);  // corner 7 inside the first square
  m.z.push_back(1.5f);
  BodySpec c;
  c.corners = {5, 6, 7};  // a triangle reaching into it
  c.rho = 1;
  m.bodies.push_back(c);
  openmodel(m);
  // Set beforehand so that the zero expected below shows that the failed calculation cleared it.
  calc1.icalc = 1;
  callcalcdlg();
  EXPECT_EQ(messages(), Lines{"Error -- highlighted vertex is inside a body"});
  EXPECT_EQ(calc1.icalc, 0);
  EXPECT_EQ(calc1.icalcd, 0);
  for (int j = 1; j <= grvdata.ng; ++j) EXPECT_EQ(calc1.gc(j), 0.0f);
  // The green diamond centred on corner 7, in the model window.
  int green = 0;
  for (const std::string& c : canvas()) {
    if (c.find("polygon") == std::string::npos || c.find("-outline green") == std::string::npos)
      continue;
    ++green;
    std::istringstream in(c);
    std::string create, type;
    int px = 0;
    in >> create >> type >> px;
    // The first point of the diamond's polygon shares its centre's x, so the first coordinate is
    // enough to tell which corner is marked.
    EXPECT_EQ(px, pixelx(4.0f));
  }
  EXPECT_EQ(green, 1);
  EXPECT_EQ(title(), "");  // the title is not changed
}

TEST_F(Calc, BowTieFailsOnlyWithGravity) {
  ModelSpec m;
  // Each list joins two diagonals: the sides (1, 1)-(3, 2) and (3, 1)-(1, 2) cross at (2, 1.5),
  // and the second body repeats this 5 km further on.
  m.x = {1, 3, 3, 1, 6, 8, 8, 6};
  m.z = {1, 2, 1, 2, 1, 2, 1, 2};
  BodySpec a, b;
  a.corners = {1, 2, 3, 4};
  a.sus = 0.01f;
  b.corners = {5, 6, 7, 8};
  b.sus = 0.01f;
  m.bodies = {a, b};
  openmodel(m);
  magnetics();
  gravity();
  EXPECT_EQ(run(), 1);
  // One message per body: the driver goes on to the second after the first has failed.
  EXPECT_EQ(messages(), (Lines{"error: invalid body", "error: invalid body"}));
  clearlogs();
  switch_.igrv = 0;
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(messages().empty());
  float peak = 0;
  for (int j = 1; j <= magdata.n; ++j) peak = std::max(peak, std::fabs(calc1.hc(j)));
  // Guards against a run that returns 0 without having calculated anything.
  EXPECT_GT(peak, 1.0f);
}

TEST_F(Calc, StrikeExtentsChooseTheKernel) {
  gravity();
  magnetics();
  parms1.iave = parms1.jave = 0;
  ModelSpec m = pair();
  // Leaves the first square alone; corners 5 and 6 remain in the model without a body.
  m.bodies.pop_back();
  openmodel(m);
  // gtest's ASSERT macros need a function returning void, so the curves come back through the
  // references. They are copied because the next run overwrites calc1.
  auto field = [&](float pl1, float pl2, std::vector<float>& g, std::vector<float>& h) {
    model1.pl(1, 1) = pl1;
    model1.pl(1, 2) = pl2;
    ASSERT_EQ(run(), 0);
    g.assign(calc1.gc.v, calc1.gc.v + grvdata.ng);
    h.assign(calc1.hc.v, calc1.hc.v + magdata.n);
  };
  std::vector<float> g0, h0, g1, h1, g5, h5, g6, h6;
  field(0, 0, g0, h0);
  // 10000 km each way is practically endless, so gravity must agree with the run that has no
  // extents.
  field(10000, -10000, g1, h1);
  field(5, -5, g5, h5);
  field(5, -2, g6, h6);
  for (int j = 0; j < grvdata.ng; ++j) {
    EXPECT_NEAR(g1[j], g0[j], 0.01f) << j;  // single-precision rounding of grv2hd
    // The density is positive, so cutting the body off along strike takes away attraction at every
    // station.
    EXPECT_LT(g5[j], g0[j]) << j;
    EXPECT_LT(g6[j], g5[j]) << j;  // only the far side changed
  }
  EXPECT_EQ(h6, h5);  // magnetics use the near side only
  // Shows that the extents reach the magnetics at all; otherwise the equality above would hold
  // trivially.
  EXPECT_NE(h5, h0);
}

TEST_F(Calc, RemanenceAlongTheFieldActsAsInducedMagnetisation) {
  magnetics();
  parms1.jave = 0;
  ModelSpec m = pair();
  m.bodies.pop_back();
  openmodel(m);
  ASSERT_EQ(run(), 0);
  const std::vector<float> induced(calc1.hc.v, calc1.hc.v + magdata.n);
  model1.sus(1) = 0;
  // The induced magnetisation is 0.001 * 50000 = 50 nT; at 100000 nT per emu/cm3 that is 0.0005.
  // With the field's own inclination 65 and declination 5 below, the two magnetisations are the
  // same vector.
  model1.rem(1, 1) = 0.001f * 50000 / 100000;  // emu/cm3
  model1.rem(1, 2) = 65;
  model1.rem(1, 3) = 5;
  ASSERT_EQ(run(), 0);
  float peak = 0;
  for (int j = 1; j <= magdata.n; ++j) {
    peak = std::max(peak, std::fabs(induced[j - 1]));
    EXPECT_NEAR(calc1.hc(j), induced[j - 1], 1e-4f * std::fabs(induced[j - 1]) + 1e-4f) << j;
  }
  // Two zero curves would also agree, so the anomaly has to be noticeable.
  EXPECT_GT(peak, 1.0f);
}

TEST_F(Calc, SecondCalcErasesTheFirstCurves) {
  gravity(0.5f);
  openmodel(pair());
  callcalcdlg();
  const std::vector<std::string> first = canvas();
  // The calculated curve: the DeepSkyBlue lines after the observed curve's
  // lines and diamonds.
  std::vector<std::string> calc;
  bool diamonds = false;
  for (const std::string& c : first) {
    // The first polygon is a station diamond, which ends the observed curve's lines; blue lines
    // before it are not collected.
    if (c.find("create polygon") == 0) diamonds = true;
    if (diamonds && c.find("create line") == 0 && c.find("DeepSkyBlue") != std::string::npos)
      calc.push_back(c.substr(0, c.find(" -fill")));
  }
  ASSERT_EQ(calc.size(), static_cast<size_t>(grvdata.ng - 1));
  clearlogs();
  callcalcdlg();
  std::vector<std::string> erased;
  for (const std::string& c : canvas()) {
    if (c.find("create line") != 0) continue;
    // Stops at the first line in another colour, so the erasing has to come before anything is
    // redrawn.
    if (c.find("-fill black") == std::string::npos) break;
    erased.push_back(c.substr(0, c.find(" -fill")));
  }
  EXPECT_EQ(erased, calc);
  EXPECT_EQ(boxcol.icolor, 500);
  // A calculation that fails still erases what was drawn.
  clearlogs();
  // The side from (3, 2) to the moved corner (6, 1) passes x = 5 at z = 1.33, through the side
  // 2-3. Gravity is loaded, so the body is rejected.
  model1.xb(1) = 6;  // the first square now crosses itself
  callcalcdlg();
  EXPECT_EQ(calc1.icalcd, 0);
  int black = 0;
  for (const std::string& c : canvas())
    if (c.find("create line") == 0 && c.find("-fill black") != std::string::npos) ++black;
  // 21 stations give 20 segments: the calculated curve is erased and the observed one is left
  // alone.
  EXPECT_EQ(black, grvdata.ng - 1);
}

TEST_F(Calc, RefusalsAndTheFieldDialog) {
  magnetics();
  callcalcdlg();
  EXPECT_EQ(messages(), Lines{"open a model file first using newmod or editmod"});
  openmodel(pair());
  clearlogs();
  // A zero field intensity makes the button ask for the field first. The Tcl dialog is replaced by
  // a stub whose gvResult5 says whether it was accepted (1) or cancelled (0).
  magxyz.ef(1) = 0;
  eval("proc magparmsdlg {} { lappend ::dialogs magparmsdlg; set ::gvResult5 0 }");
  callcalcdlg();
  EXPECT_EQ(calc1.icalc, 0);
  // The log was cleared after the model was opened, so an empty canvas means that the cancelled
  // calculation drew nothing.
  EXPECT_TRUE(canvas().empty());
  eval("proc magparmsdlg {} { set ::gvResult1 48000; set ::gvResult2 70; set ::gvResult3 -3;"
       " set ::gvResult4 90; set ::gvResult5 1 }");
  callcalcdlg();
  EXPECT_EQ(magxyz.ef(1), 48000.0f);
  EXPECT_EQ(magxyz.azmuth, 90.0f);
  // Declination -3 less azimuth 90 gives -93 degrees, so the component along strike is cos 70
  // sin(-93) = -0.342. The dialog's values have therefore passed through fielddir().
  EXPECT_NEAR(magxyz.ev(2), std::cos(70 * 3.14159265f / 180) * std::sin(-93 * 3.14159265f / 180),
              1e-6f);
  EXPECT_EQ(calc1.icalc, 1);
}

}  // namespace
