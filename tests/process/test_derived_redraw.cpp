// What a handler leaves in the workspace is what the redraw draws: after
// Clear each derived curve lies exactly where the handler drew it.
#include <cmath>
#include <string>
#include <vector>

#include "handler_fixture.h"
#include "view/view.h"
#include "process/operations.h"

namespace handlertest {
namespace {

using DerivedRedraw = HandlerTest;

float dipole(float x) {
  const float d = x - 30.0f;
  return 500.0f * (d * d - 16.0f) / ((d * d + 16.0f) * (d * d + 16.0f)) + 3.0f;
}

std::vector<std::vector<int>> drawn(const std::string& colour) {
  std::vector<std::vector<int>> out;
  for (const canvastest::Item& it : canvastest::items())
    if (it.type == "line" && it.fill == colour) out.push_back(it.coords);
  return out;
}

TEST_F(DerivedRedraw, ClearDrawsEachCurveWhereItsButtonDrewIt) {
  struct Case {
    void (*button)();
    const char* answers;  // the stand-in queues
    const char* colour;
  } cases[] = {
      // PsdoMag before Upcont, which continues the pseudomagnetic profile.
      {callpsdmagdlg, "set ::pmagans {{70 5 20 1}}", "orange"},
      {callpsdgrvdlg, "", "purple"},
      {callredpoldlg, "", "DeepPink"},
      {callupcontdlg, "set ::pick {{4 1}}; set ::upans {{-1.5 1 2 1}}", "green"},
  };
  magnetic(61, 0.0f, 1.0f, dipole);
  gravity(49, 0.0f, 1.25f, dipole);
  magxyz.ef(1) = 50000.0f;
  magxyz.ef(2) = 55.0f;
  magxyz.ef(3) = 8.0f;
  magxyz.azmuth = 20.0f;
  pscale.xmin = 10.0f;  // a zoomed view: the ranges cover part of each curve
  pscale.xmax = 50.0f;
  firstdisplay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    tcl(".f.c delete all");
    if (*c.answers) tcl(c.answers);
    c.button();
    const std::vector<std::vector<int>> byhandler = drawn(c.colour);
    ASSERT_FALSE(byhandler.empty());
    clear();
    EXPECT_EQ(drawn(c.colour), byhandler);
  }
}

}  // namespace
}  // namespace handlertest
