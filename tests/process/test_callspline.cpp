// Spline button: the profiles resampled in place, the flags, the title, and
// the refusal of positions that turn back.
#include <cstring>
#include <string>

#include "handler_fixture.h"
#include "process/operations.h"

namespace handlertest {
namespace {

using SplineButton = HandlerTest;

// Values equal to the positions give a straight line, which is enough for tests that look only at
// positions, flags and titles.
float identity(float x) { return x; }

// Positions 0, 1, 2, 4, 5 times s, in place: five uneven samples whose even
// interval is 1.25 s.
void uneven(FArray<float, maxpts>& x, FArray<float, maxpts>& d, float s = 1.0f) {
  const float p[5] = {0.0f, 1.0f, 2.0f, 4.0f, 5.0f};
  // The positions and the distances in coords are written together, because the tests expect the
  // button to resample both alike.
  for (int i = 1; i <= 5; ++i) x(i) = d(i) = p[i - 1] * s;
}

TEST_F(SplineButton, TitleForEachCombinationOfProfiles) {
  // Titles as gfortran writes these formats, trailing blanks removed.
  struct Case {
    bool mag, grav;
    float mdx, gdx;
    const char* title;
  } cases[] = {
      {false, false, 0, 0, "Quarne - no resampling required"},
      {true, true, 1.25f, 2.0f,
       "Quarne - magnetic sample interval =   1.25     gravity sample interval =   2.00"},
      {false, true, 0, 0.00125f, "Quarne - gravity sample interval =  1.250E-03"},
      {true, false, 12500.0f, 0, "Quarne - magnetic sample interval =  1.250E+04"},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.mag) {
      magnetic(5, 0.0f, 1.0f, identity, 2);
      // The factor turns the wanted interval into a stretch of the five positions: 12500 / 1.25 =
      // 10000 puts the last one at 50000, and 50000 over 4 steps is 12500 again.
      uneven(magdata.x, coords.dm, c.mdx / 1.25f);
    }
    if (c.grav) {
      gravity(5, 0.0f, 1.0f, identity, 2);
      uneven(grvdata.gx, coords.dg, c.gdx / 1.25f);
    }
    callsplinedlg();
    EXPECT_EQ(title(), c.title);
    // A resampled profile goes from 2, uneven, to 1, even; an absent one stays at 0.
    EXPECT_EQ(switch_.imag, c.mag ? 1 : 0);
    EXPECT_EQ(switch_.igrv, c.grav ? 1 : 0);
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(SplineButton, UnevenMagneticProfileOntoTheEvenGrid) {
  magnetic(5, 0.0f, 1.0f, identity, 2);
  uneven(magdata.x, coords.dm);
  // Has to follow uneven(), since the line is evaluated at the new positions. At x = 4 it gives
  // 13, and at the grid point 3.75 the test expects 12.25.
  for (int i = 1; i <= 5; ++i) magdata.a(i) = 3.0f * magdata.x(i) + 1.0f;
  callsplinedlg();
  const float grid[5] = {0.0f, 1.25f, 2.5f, 3.75f, 5.0f};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(magdata.x(i), grid[i - 1]) << i;
    EXPECT_FLOAT_EQ(coords.dm(i), grid[i - 1]) << i;
    // A straight line stays straight: the spline reproduces it.
    EXPECT_NEAR(magdata.a(i), 3.0f * grid[i - 1] + 1.0f, 1e-5f) << i;
    // The altitude is the same at all stations, so interpolation must not move it.
    EXPECT_FLOAT_EQ(magdata.z(i), -1.0f) << i;
  }
  EXPECT_EQ(switch_.imag, 1);
  EXPECT_EQ(title(), "Quarne - magnetic sample interval =   1.25");
}

TEST_F(SplineButton, PositionsThatTurnBackAreRefusedAndNothingChanges) {
  // Either profile out of order refuses both, before either is touched.
  for (bool badmag : {true, false}) {
    SetUp();
    magnetic(5, 0.0f, 1.0f, identity, 2);
    gravity(5, 0.0f, 1.0f, identity, 2);
    uneven(magdata.x, coords.dm);
    uneven(grvdata.gx, coords.dg);
    // A reference, so the change below goes into the workspace the button reads, not into a copy.
    FArray<float, maxpts>& bad = badmag ? magdata.x : grvdata.gx;
    bad(3) = 0.5f;  // 0, 1, 0.5, 4, 5
    // The copies are taken after the bad position is planted; taken earlier, they would differ
    // from the workspace even if the button did nothing.
    const magdata_t mag = magdata;
    const grvdata_t grv = grvdata;
    const coords_t crd = coords;
    callsplinedlg();
    EXPECT_EQ(std::memcmp(&mag, &magdata, sizeof mag), 0);
    EXPECT_EQ(std::memcmp(&grv, &grvdata, sizeof grv), 0);
    EXPECT_EQ(std::memcmp(&crd, &coords, sizeof crd), 0);
    EXPECT_EQ(switch_.imag, 2);
    EXPECT_EQ(switch_.igrv, 2);
    EXPECT_EQ(title(), "Quarne");
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u);
    // The message must name the profile that is out of order, not merely refuse.
    EXPECT_NE(m[0].find(badmag ? "magnetic" : "gravity"), std::string::npos) << m[0];
  }
}

TEST_F(SplineButton, RepeatedPositionIsRefused) {
  magnetic(4, 0.0f, 1.0f, identity, 2);
  // The positions become 0, 1, 1, 3: they never turn back, but one step is zero, and that is
  // refused as well.
  magdata.x(3) = magdata.x(2);
  callsplinedlg();
  EXPECT_EQ(switch_.imag, 2);
  EXPECT_EQ(messages().size(), 1u);
}

// Falling positions are a valid order as long as they keep falling.
TEST_F(SplineButton, DecreasingPositionsAreResampledDownward) {
  gravity(5, 0.0f, 1.0f, identity, 2);
  const float p[5] = {5.0f, 4.0f, 2.0f, 1.0f, 0.0f};
  for (int i = 1; i <= 5; ++i) grvdata.gx(i) = coords.dg(i) = p[i - 1];
  callsplinedlg();
  // The interval is (0 - 5) / 4 = -1.25, so the third sample lands on 5 - 2.5 = 2.5. The sign is
  // kept in the title too.
  for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(grvdata.gx(i), 5.0f - 1.25f * (i - 1)) << i;
  EXPECT_EQ(switch_.igrv, 1);
  EXPECT_EQ(title(), "Quarne - gravity sample interval =  -1.25");
}

}  // namespace
}  // namespace handlertest
