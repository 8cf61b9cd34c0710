// The fields the driver computes from the bodies' properties (density,
// susceptibility, remanence, strike extents) against the closed-form fields
// of the same rectangular prisms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/calc.h"
#include "tests/model/kernel_oracles.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"

namespace {

// Unit vector of inclination inc and declination dec relative to the profile
// (degrees): along the profile, along strike, down.
void direction(double inc, double dec, double v[3]) {
  const double d = oracle::pi / 180.0;
  v[0] = std::cos(inc * d) * std::cos(dec * d);
  v[1] = std::cos(inc * d) * std::sin(dec * d);
  v[2] = std::sin(inc * d);
}

class DriverFields : public ModelTest {};

TEST_F(DriverFields, RemanentFiniteStrikeBodyMatchesThePrism) {
  // The rectangle 3 ... 5 by 1 ... 2 under stations 0.1 above the datum; field
  // 50000 nT, inclination 65, declination 5. Remanent intensity in emu/cm3
  // (100000 nT each), its declination from north like the field's; the prism
  // runs from -|pl1| to |pl1| along strike (1000 when pl1 is 0) whatever pl2.
  struct Case {
    float sus, rem1, rem2, rem3, pl1, pl2, azmuth;
  };
  const Case cases[] = {
      {0.0f, 0.004f, 30.0f, 120.0f, 3.0f, 0.0f, 30.0f},      // along strike, tilted down
      {0.0f, 0.003f, 0.0f, -60.0f, 2.0f, 2.0f, 30.0f},       // horizontal, against strike
      {0.002f, 0.005f, -40.0f, 200.0f, 4.0f, -9.0f, 30.0f},  // reversed, beside the field
      {0.001f, 0.002f, 10.0f, 75.0f, -1.5f, 7.0f, 100.0f},   // negative extent, other azimuth
      {0.0f, 0.002f, 50.0f, 160.0f, 0.0f, 0.0f, 70.0f},      // no extent: 1000 each way
  };
  switch_.imag = 1;
  magdata.n = 41;
  for (int j = 1; j <= magdata.n; ++j) {
    magdata.x(j) = 0.25f * (j - 1);
    magdata.z(j) = -0.1f;
  }
  magxyz.ef(1) = 50000;
  magxyz.ef(2) = 65;
  magxyz.ef(3) = 5;
  parms1.jave = 0;
  for (const Case& c : cases) {
    ModelSpec m;
    m.x = {3, 5, 5, 3};
    m.z = {1, 1, 2, 2};
    BodySpec b;
    b.corners = {1, 2, 3, 4};
    b.sus = c.sus;
    b.pl1 = c.pl1;
    b.pl2 = c.pl2;
    b.rem1 = c.rem1;
    b.rem2 = c.rem2;
    b.rem3 = c.rem3;
    m.bodies = {b};
    setmodel(m);
    magxyz.azmuth = c.azmuth;
    fielddir();
    float rmsg, rmsm, aveg, avem;
    int ierr = -1;
    taldvr(rmsg, rmsm, aveg, avem, calc1.gc, calc1.hc, ierr);
    ASSERT_EQ(ierr, 0);

    double field[3], rem[3], vm[3];
    direction(65.0, 5.0 - c.azmuth, field);
    direction(c.rem2, c.rem3 - c.azmuth, rem);
    for (int k = 0; k < 3; ++k) vm[k] = c.sus * 50000.0 * field[k] + 1e5 * c.rem1 * rem[k];
    const double y = c.pl1 != 0.0f ? std::fabs(c.pl1) : 1000.0;
    const oracle::Box box{3, 5, -y, y, 1, 2};
    std::vector<double> want;
    double peak = 0;
    for (int j = 1; j <= magdata.n; ++j) {
      want.push_back(oracle::box_dt(box, vm, field, magdata.x(j), magdata.z(j)));
      peak = std::max(peak, std::fabs(want.back()));
    }
    ASSERT_GT(peak, 5.0);
    const double tolerance = 1e-5 * peak;  // it reaches 1e-6
    for (int j = 1; j <= magdata.n; ++j)
      EXPECT_NEAR(calc1.hc(j), want[j - 1], tolerance)
          << "rem " << c.rem1 << " " << c.rem2 << " " << c.rem3 << " pl1 " << c.pl1
          << " at " << magdata.x(j);
  }
}

TEST_F(DriverFields, EveryBodyAddsItsPrism) {
  // Two bodies side by side: the first from -6 to 4 along strike (its
  // magnetics from -4 to 4), the second from 0 to 5 only (its magnetics over
  // 1000 each way, pl1 being 0).
  struct Body {
    float x1, x2, z1, z2, rho, sus, pl1, pl2;
  };
  const Body bodies[2] = {{2, 4, 1, 2, 0.3f, 0.001f, 4, -6},
                          {5, 7, 0.5f, 2.5f, -0.2f, 0.002f, 0, 5}};
  ModelSpec m;
  for (const Body& b : bodies) {
    const int k = static_cast<int>(m.x.size());
    m.x.insert(m.x.end(), {b.x1, b.x2, b.x2, b.x1});
    m.z.insert(m.z.end(), {b.z1, b.z1, b.z2, b.z2});
    BodySpec s;
    s.corners = {k + 1, k + 2, k + 3, k + 4};
    s.rho = b.rho;
    s.sus = b.sus;
    s.pl1 = b.pl1;
    s.pl2 = b.pl2;
    m.bodies.push_back(s);
  }
  setmodel(m);
  switch_.igrv = switch_.imag = 1;
  grvdata.ng = magdata.n = 37;
  for (int j = 1; j <= 37; ++j) {
    grvdata.gx(j) = magdata.x(j) = 0.25f * (j - 1);
    grvdata.gz(j) = 0;
    magdata.z(j) = -0.1f;
  }
  magxyz.ef(1) = 50000;
  magxyz.ef(2) = 60;
  magxyz.ef(3) = 20;
  magxyz.azmuth = 80;
  parms1.iave = parms1.jave = 0;
  fielddir();
  float rmsg, rmsm, aveg, avem;
  int ierr = -1;
  taldvr(rmsg, rmsm, aveg, avem, calc1.gc, calc1.hc, ierr);
  ASSERT_EQ(ierr, 0);

  double field[3];
  direction(60.0, 20.0 - 80.0, field);
  std::vector<double> g(37, 0.0), t(37, 0.0);
  for (const Body& b : bodies) {
    const oracle::Box gbox{b.x1, b.x2, std::min(b.pl1, b.pl2), std::max(b.pl1, b.pl2), b.z1, b.z2};
    const double y = b.pl1 != 0.0f ? std::fabs(b.pl1) : 1000.0;
    const oracle::Box mbox{b.x1, b.x2, -y, y, b.z1, b.z2};
    double vm[3];
    for (int k = 0; k < 3; ++k) vm[k] = b.sus * 50000.0 * field[k];
    for (int j = 1; j <= 37; ++j) {
      g[j - 1] += oracle::box_gz(gbox, b.rho, grvdata.gx(j), grvdata.gz(j));
      t[j - 1] += oracle::box_dt(mbox, vm, field, magdata.x(j), magdata.z(j));
    }
  }
  double gpeak = 0, tpeak = 0;
  for (int j = 0; j < 37; ++j) {
    gpeak = std::max(gpeak, std::fabs(g[j]));
    tpeak = std::max(tpeak, std::fabs(t[j]));
  }
  for (int j = 1; j <= 37; ++j) {
    EXPECT_NEAR(calc1.gc(j), g[j - 1], 1e-4 * gpeak) << "gravity at " << grvdata.gx(j);
    EXPECT_NEAR(calc1.hc(j), t[j - 1], 1e-5 * tpeak) << "magnetics at " << magdata.x(j);
  }
}

}  // namespace
