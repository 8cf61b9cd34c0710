// The fit of densities and susceptibilities against fields computed apart
// from our kernels: prisms long along strike (Nagy's attraction and the
// magnetic field from the potential's second derivatives) standing for the
// two-dimensional bodies. Then the popup button: its dialog, the refusal of
// a value the model file cannot hold, and the applied fit as one undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/calc.h"
#include "model/edit.h"
#include "model/fit.h"
#include "model/history.h"
#include "tests/model/kernel_oracles.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"
#include "workspace/workspace.h"

namespace {

struct Rect {
  float x1, x2, z1, z2;
};
// Three bodies apart from one another, and their true properties.
const Rect kbodies[3] = {{4, 8, 1, 2.5f}, {12, 15, 0.5f, 4}, {20, 27, 2, 3}};
const float krho[3] = {0.1f, -0.2f, 0.3f};
const float ksus[3] = {0.001f, -0.002f, 0.003f};

// Rectangles as clockwise bodies of their own corners; extra bodies after.
ModelSpec build(const std::vector<Rect>& rects) {
  ModelSpec m;
  for (const Rect& r : rects) {
    BodySpec b;
    const float x[4] = {r.x1, r.x2, r.x2, r.x1}, z[4] = {r.z1, r.z1, r.z2, r.z2};
    for (int k = 0; k < 4; ++k) {
      m.x.push_back(x[k]);
      m.z.push_back(z[k]);
      b.corners.push_back(static_cast<int>(m.x.size()));
    }
    m.bodies.push_back(b);
  }
  return m;
}

oracle::Box box(const Rect& r, double half) { return {r.x1, r.x2, -half, half, r.z1, r.z2}; }

class Fit : public ::testing::Test {
 public:
  void SetUp() override { wsreset(); }

  // Stations every 0.25 km from 0 to 32 km at depth z.
  static void stations(float* x, float* z, int& n, float depth) {
    n = 129;
    for (int j = 0; j < n; ++j) {
      x[j] = 0.25f * static_cast<float>(j);
      z[j] = depth;
    }
  }

  // The observed gravity of the three true bodies (infinite strike), plus
  // offset and Gaussian noise of the given fraction of its rms.
  static void gravity(float offset, double noise) {
    stations(grvdata.gx.v, grvdata.gz.v, grvdata.ng, 0.0f);
    std::vector<double> g(grvdata.ng, 0.0);
    double s2 = 0;
    for (int j = 0; j < grvdata.ng; ++j) {
      for (int i = 0; i < 3; ++i)
        g[j] += oracle::box_gz(box(kbodies[i], 1e5), krho[i], grvdata.gx(j + 1), 0.0);
      s2 += g[j] * g[j];
    }
    addnoise(g, std::sqrt(s2 / grvdata.ng) * noise);
    for (int j = 0; j < grvdata.ng; ++j) grvdata.g(j + 1) = static_cast<float>(g[j] + offset);
  }

  // The observed total field of the three true bodies in a field of 50000 nT,
  // inclination 60, declination 5 on a profile of azimuth 90, 0.1 km above
  // the datum; body 2 also carries remanence.
  static void magnetics(double noise) {
    stations(magdata.x.v, magdata.z.v, magdata.n, -0.1f);
    magxyz.ef(1) = 50000.0f;
    magxyz.ef(2) = 60.0f;
    magxyz.ef(3) = 5.0f;
    magxyz.azmuth = 90.0f;
    fielddir();
    const double kd = oracle::pi / 180.0;
    const double ri = 45 * kd, rd = (10 - 90) * kd;
    const double r[3] = {std::cos(ri) * std::cos(rd), std::cos(ri) * std::sin(rd), std::sin(ri)};
    std::vector<double> t(magdata.n, 0.0);
    double s2 = 0;
    for (int j = 0; j < magdata.n; ++j) {
      for (int i = 0; i < 3; ++i) {
        double vm[3], tf[3];
        for (int k = 0; k < 3; ++k) {
          vm[k] = ksus[i] * 50000.0 * magxyz.ev(k + 1) + (i == 1 ? 1e5 * 0.001 * r[k] : 0.0);
          tf[k] = magxyz.tdir(k + 1);
        }
        t[j] += oracle::box_dt(box(kbodies[i], 1000), vm, tf, magdata.x(j + 1), -0.1);
      }
      s2 += t[j] * t[j];
    }
    addnoise(t, std::sqrt(s2 / magdata.n) * noise);
    for (int j = 0; j < magdata.n; ++j) magdata.a(j + 1) = static_cast<float>(t[j]);
  }

  static void addnoise(std::vector<double>& v, double sigma) {
    if (sigma == 0) return;
    std::mt19937 gen(18);
    std::normal_distribution<double> d(0.0, sigma);
    for (double& x : v) x += d(gen);
  }

  // Model of the three true shapes with the property zero, and extra bodies.
  static void zeromodel(const std::vector<Rect>& extra = {}) {
    std::vector<Rect> all(kbodies, kbodies + 3);
    all.insert(all.end(), extra.begin(), extra.end());
    setmodel(build(all));
    model.iopn = 2;
  }
};

TEST_F(Fit, GravityRecoversTheDensitiesAndTheMisfitDropsToRounding) {
  for (int datum = 0; datum <= 1; ++datum) {
    SCOPED_TRACE(datum);
    zeromodel();
    gravity(datum ? 5.0f : 0.0f, 0.0);
    parms1.iave = datum;
    FitResult r{};
    fitmodel(FitField::gravity, r);
    ASSERT_EQ(0, r.ierr);
    EXPECT_EQ(3, r.nfit);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(kfitted, r.note(i));
      EXPECT_NEAR(krho[i - 1], r.value(i), 1e-6) << i;
      EXPECT_EQ(0.0f, r.now(i));
    }
    if (datum) {
      EXPECT_NEAR(5.0, r.shift, 1e-3);
    }
    EXPECT_GT(r.rmsbefore, 1.0f);
    // Single-precision kernels against double-precision prisms.
    EXPECT_LT(r.rmsafter, 3e-6f * r.rmsbefore);
    // The workspace is not changed.
    EXPECT_EQ(0.0f, model1.rho(2));
  }
}

TEST_F(Fit, MagneticsRecoversTheSusceptibilitiesBesideRemanence) {
  zeromodel();
  magnetics(0.0);
  model1.rem(2, 1) = 0.001f;
  model1.rem(2, 2) = 45.0f;
  model1.rem(2, 3) = 10.0f;
  FitResult r{};
  fitmodel(FitField::magnetics, r);
  ASSERT_EQ(0, r.ierr);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(ksus[i - 1], r.value(i), 1e-8) << i;
  EXPECT_LT(r.rmsafter, 1e-6f * r.rmsbefore);
}

// With 1 % noise the standard errors are honest: the truth lies within
// three of them, and they are not zero.
TEST_F(Fit, StandardErrorsCoverTheTruthWithNoise) {
  for (int field = 0; field < 2; ++field) {
    SCOPED_TRACE(field);
    zeromodel();
    FitResult r{};
    if (field == 0) {
      gravity(0.0f, 0.01);
      fitmodel(FitField::gravity, r);
    } else {
      magnetics(0.01);
      model1.rem(2, 1) = 0.001f;
      model1.rem(2, 2) = 45.0f;
      model1.rem(2, 3) = 10.0f;
      fitmodel(FitField::magnetics, r);
    }
    ASSERT_EQ(0, r.ierr);
    for (int i = 1; i <= 3; ++i) {
      const float truth = field == 0 ? krho[i - 1] : ksus[i - 1];
      EXPECT_GT(r.err(i), 0.0f) << i;
      EXPECT_LT(r.err(i), 0.01f * std::fabs(truth)) << i;
      EXPECT_LE(std::fabs(r.value(i) - truth), 3.0f * r.err(i)) << i;
    }
    EXPECT_GT(r.rmsafter, 0.005f * r.rmsbefore);
  }
}

// Bodies that cannot be fitted are named and keep their values; the others
// are fitted all the same.
TEST_F(Fit, BodiesAboveTheStationsDependentOrWithoutFieldAreLeftOut) {
  struct Case {
    const char* what;
    Rect extra;
    bool same_as_2;  // corners of body 2 again
    int note;
  };
  const Case cases[] = {
      {"above the stations", {28, 30, -2, -1}, false, kabove},
      {"partly above", {28, 30, -0.5f, 1}, false, kabove},
      {"identical to body 2", {}, true, kdependent},
      {"body 2 moved by a metre", {12.001f, 15.001f, 0.5f, 4}, false, kdependent},
      {"no area", {28, 30, 2, 2}, false, kzero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zeromodel({c.extra});
    if (c.same_as_2)
      for (int k = 1; k <= 4; ++k) vertx.icrn(12 + k) = 4 + k;
    model1.rho(4) = 0.7f;
    gravity(0.0f, 0.0);
    // Body 4 as it is is part of the observed field.
    const Rect r4 = c.same_as_2 ? kbodies[1] : c.extra;
    for (int j = 1; j <= grvdata.ng; ++j)
      grvdata.g(j) += static_cast<float>(oracle::box_gz(box(r4, 1e5), 0.7, grvdata.gx(j), 0.0));
    FitResult r{};
    fitmodel(FitField::gravity, r);
    ASSERT_EQ(0, r.ierr);
    EXPECT_EQ(c.note, r.note(4));
    EXPECT_EQ(0.7f, r.value(4));
    EXPECT_EQ(0.0f, r.err(4));
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(krho[i - 1], r.value(i), 1e-6) << i;
  }
}

TEST_F(Fit, NothingToFit) {
  zeromodel();
  FitResult r{};
  grvdata.ng = 0;
  fitmodel(FitField::gravity, r);
  EXPECT_EQ(1, r.ierr);
  // Every body above the stations: nothing is fitted.
  gravity(0.0f, 0.0);
  for (int j = 1; j <= grvdata.ng; ++j) grvdata.gz(j) = 10.0f;
  fitmodel(FitField::gravity, r);
  EXPECT_EQ(2, r.ierr);
  EXPECT_EQ(r.rmsbefore, r.rmsafter);
}

}  // namespace

// ------------------------------------------------------- the popup buttons

namespace {

class FitButton : public ModelTest {
 protected:
  // One rectangle of density 0 (file form) and the gravity of the same
  // body with density truth over it.
  void SetUp() override {
    ModelTest::SetUp();
    eval(R"(
      set ::fitshown {}
      set ::fitanswer 1
      proc FitDialog {title text canapply} { lappend ::fitshown $text; return $::fitanswer }
    )");
    setifile("fit.mod");
    openmodel(build({kbodies[0]}));
    model.iopn = 2;
    histreset();
    switch_.igrv = 1;
    parms1.iave = 0;
  }
  void observe(float truth) {
    Fit::stations(grvdata.gx.v, grvdata.gz.v, grvdata.ng, 0.0f);
    for (int j = 1; j <= grvdata.ng; ++j)
      grvdata.g(j) =
          static_cast<float>(oracle::box_gz(box(kbodies[0], 1e5), truth, grvdata.gx(j), 0.0));
    grvdata.gmin = -5.0f;
    grvdata.gmax = 5.0f;
  }
};

TEST_F(FitButton, OkAppliesOneUndoableStepCancelAndRefusalsChangeNothing) {
  const std::string bod = read("quarne.bod");
  // Cancel.
  observe(0.4f);
  eval("set ::fitanswer 0");
  callfitgravdlg();
  EXPECT_EQ(1, std::stoi(eval("llength $::fitshown")));
  EXPECT_EQ(0.0f, model1.rho(1));
  EXPECT_EQ(0, histundos());
  // A density the file's field cannot hold: refused before the dialog.
  observe(-12.0f);
  eval("set ::fitanswer 1; set ::fitshown {}");
  callfitgravdlg();
  EXPECT_EQ(messages(), std::vector<std::string>{"body 1: Density Contrast must lie in -9.999 to "
                                                 "99.999; the fit is not applied"});
  EXPECT_EQ("0", eval("llength $::fitshown"));
  EXPECT_EQ(0.0f, model1.rho(1));
  EXPECT_EQ(bod, read("quarne.bod"));
  // OK.
  observe(0.4f);
  callfitgravdlg();
  EXPECT_NEAR(0.4f, model1.rho(1), 1e-6);
  EXPECT_NE(std::string::npos, read("quarne.bod").find("  0.400 "));
  EXPECT_EQ(3, model.iopn);
  EXPECT_EQ(1, histundos());
  EXPECT_EQ(1, calc1.icalc);  // Calc ran
  callundodlg();
  EXPECT_EQ(0.0f, model1.rho(1));
  EXPECT_EQ(bod, read("quarne.bod"));
  EXPECT_EQ(2, model.iopn);
  const std::string t = title();
  EXPECT_EQ("Quarne - undone: Fit densities", t.substr(0, t.find_last_not_of(' ') + 1));
}

}  // namespace
