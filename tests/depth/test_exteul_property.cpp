// Extended Euler's property estimate on gravity: a thin dipping density sheet
// gives its density contrast times its horizontal width.
#include <cmath>
#include <vector>

#include "gradient_fixture.h"
#include "sheets.h"

namespace {

class ExtEulProperty : public GradientRun {};

TEST_F(ExtEulProperty, DippingDensitySheetGivesContrastTimesWidth) {
  const double rho = 0.3, thick = 0.05, x0 = 47.3, zt = 4.2, alt = -0.3;
  for (double dip : {60.0, 125.0}) {
    SCOPED_TRACE(dip);
    wsreset();
    view();
    field(0.0f, 10.0f, 70.0f);
    grvprofile(201, 0.5, alt, [&](double x) {
      return static_cast<float>(sheets::densitysheet(rho, thick, dip, x, alt, x0, zt));
    });
    choose(2);
    exteuldialog(0, 11, 5.0, 1.0, 1, 0);
    callexteuldlg();
    const std::vector<Found> f = found(x0, zt);
    const Found* best = nearest(f);
    ASSERT_NE(best, nullptr);
    const depth::Solution& s = best->r.s;
    EXPECT_NEAR(s.GMSdip, dip, 2.0);
    // Found to 0.3 %; the window sees the sheet's edge only.
    const double want = rho * thick / std::sin(dip * sheets::kdeg);
    EXPECT_NEAR(s.physprop, want, 5e-3 * want);
  }
}

}  // namespace
