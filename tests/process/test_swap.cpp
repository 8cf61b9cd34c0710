// Swap button against a stand-in confirmation: the exchange of observed and
// calculated profiles with their ranges, its confirmation by a second press,
// the derived profiles it forgets, and the restore by a second swap.
#include <cmath>
#include <string>
#include <vector>

#include "handler_fixture.h"
#include "process/operations.h"

namespace handlertest {
namespace {

float wave(float x) { return 30.0f * std::sin(0.3f * x) + 5.0f; }

constexpr int nmag = 50;
constexpr int ngrv = 40;
// The request in the title's 79-character field.
const std::string asking = [] {
  std::string t = "Quarne - click on swap again to swap observed and calculated profiles";
  return t + std::string(79 - t.size(), ' ');
}();

class SwapButton : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    tcl("proc swapdlg {} { lappend ::calls swapdlg; standin_answer ::swapans 2 }");
  }
  // Both profiles with calculated ones beside them, and every derived one.
  void profiles() {
    magnetic(nmag, 0.0f, 1.0f, wave);
    gravity(ngrv, 0.0f, 1.25f, wave);
    for (int i = 1; i <= nmag; ++i) calc1.hc(i) = 100.0f + 0.5f * i;
    for (int i = 1; i <= ngrv; ++i) calc1.gc(i) = -2.0f * i;
    calc1.icalc = 1;
    switch_.irmag = switch_.ipmag = switch_.ipgrv = 1;
    switch_.icont = 2;
    contdata.nco = ngrv;
    firstdisplay();
  }
  // Presses Swap; answer is the confirmation's {x y}: y = -1 a second press.
  void press(const char* answer) {
    tcl(std::string("set ::calls {}; set ::messages {}; set ::swapans {{") + answer + "}}");
    callswapdlg();
  }
  static std::vector<float> values(const FArray<float, maxpts>& a, int n) {
    return std::vector<float>(a.data(), a.data() + n);
  }
};

TEST_F(SwapButton, ConfirmedSwapExchangesAndASecondOneRestores) {
  profiles();
  const std::vector<float> g = values(grvdata.g, ngrv), a = values(magdata.a, nmag);
  const std::vector<float> gc = values(calc1.gc, ngrv), hc = values(calc1.hc, nmag);
  // Half the profile in view: the plain ranges cover what is in it.
  pscale.xmin = 0.0f;
  pscale.xmax = 24.5f;
  press("0 -1");
  EXPECT_EQ(calls(), std::vector<std::string>{"swapdlg"});
  EXPECT_EQ(values(grvdata.g, ngrv), gc);
  EXPECT_EQ(values(magdata.a, nmag), hc);
  EXPECT_EQ(values(calc1.gc, ngrv), g);
  EXPECT_EQ(values(calc1.hc, nmag), a);
  EXPECT_EQ(calc1.icalc, 2);
  EXPECT_EQ(switch_.irmag + switch_.ipmag + switch_.ipgrv + switch_.icont, 0);
  EXPECT_FLOAT_EQ(magdata.amin, 100.5f);
  EXPECT_FLOAT_EQ(magdata.amax, 100.0f + 0.5f * 25);  // x = 24 is the last in view
  EXPECT_FLOAT_EQ(save.aminsav, 100.5f);
  EXPECT_FLOAT_EQ(save.amaxsav, 125.0f);
  EXPECT_FLOAT_EQ(grvdata.gmin, -2.0f * 20);          // x = 23.75
  EXPECT_FLOAT_EQ(grvdata.gmax, -2.0f);
  EXPECT_FLOAT_EQ(save.gminsav, -80.0f);
  EXPECT_FLOAT_EQ(save.gmaxsav, -2.0f);
  EXPECT_EQ(title(), "Quarne");
  // The redraw shows the swapped profiles as the observed ones.
  EXPECT_GT(lines("DarkOrange1"), 0);
  EXPECT_GT(lines("DeepSkyBlue"), 0);

  press("0 -1");
  EXPECT_EQ(values(grvdata.g, ngrv), g);
  EXPECT_EQ(values(magdata.a, nmag), a);
  EXPECT_EQ(values(calc1.gc, ngrv), gc);
  EXPECT_EQ(values(calc1.hc, nmag), hc);
  EXPECT_EQ(calc1.icalc, 1);
  EXPECT_EQ(switch_.irmag + switch_.ipmag + switch_.ipgrv + switch_.icont, 0);
}

TEST_F(SwapButton, AClickInsteadOfTheSecondPressSwapsNothing) {
  profiles();
  const std::vector<float> g = values(grvdata.g, ngrv);
  press("120 80");
  EXPECT_EQ(values(grvdata.g, ngrv), g);
  EXPECT_EQ(calc1.icalc, 1);
  EXPECT_EQ(switch_.irmag, 1);
  EXPECT_EQ(title(), asking);
}

TEST_F(SwapButton, NothingToSwapWith) {
  profiles();
  calc1.icalc = 0;
  press("0 -1");
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(messages(),
            std::vector<std::string>{"no calculated profiles to swap with observed profiles"});
  EXPECT_EQ(switch_.irmag, 1);
}

TEST_F(SwapButton, OnlyTheProfilesThatArePresentAndAFlatRange) {
  // A magnetic profile only; its calculated profile is constant.
  magnetic(nmag, 0.0f, 1.0f, wave);
  for (int i = 1; i <= nmag; ++i) calc1.hc(i) = 7.0f;
  for (int i = 1; i <= ngrv; ++i) calc1.gc(i) = 99.0f;
  for (int i = 1; i <= ngrv; ++i) grvdata.g(i) = -1.0f;
  calc1.icalc = 1;
  firstdisplay();
  press("0 -1");
  for (int i = 1; i <= nmag; ++i) ASSERT_EQ(magdata.a(i), 7.0f);
  EXPECT_EQ(magdata.amin, -3.0f);
  EXPECT_EQ(magdata.amax, 17.0f);
  for (int i = 1; i <= ngrv; ++i) ASSERT_EQ(calc1.gc(i), 99.0f);
  EXPECT_EQ(grvdata.g(1), -1.0f);
}

}  // namespace
}  // namespace handlertest
