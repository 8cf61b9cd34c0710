// Upcont button: profile choice and refusals, blank fields, the directions
// table, the erase of the previous continuation, and a line source continued
// to a new height, against stand-in dialogs.
#include <cmath>
#include <cstring>
#include <string>

#include "fields.h"
#include "handler_fixture.h"
#include "process/operations.h"

namespace handlertest {
namespace {

// Two wavelengths on an offset of 7, so a lost mean or a smoothed short wave shows in the
// continued values.
float wave(float x) { return 40.0f * std::sin(0.2f * x) + 10.0f * std::cos(0.7f * x) + 7.0f; }

// The lengths differ so that nco and the segment counts reveal which positions a continuation was
// put on.
constexpr int nmag = 60;
constexpr int ngrv = 45;

class UpcontButton : public HandlerTest {
 protected:
  void allprofiles();
};

// Both profiles and every derived one present.
void UpcontButton::allprofiles() {
  // Each derived profile is a different multiple of its observed one, so no two on the same
  // positions hold the same values. The field direction, 65 and 7, differs from the pseudomagnetic
  // one, 30 and -20, so a test can see which was taken over.
  magnetic(nmag, 0.0f, 1.0f, wave);
  gravity(ngrv, 0.0f, 1.25f, wave);
  for (int i = 1; i <= nmag; ++i) {
    rmagdata.ra(i) = 2.0f * magdata.a(i);
    pgrvdata.pg(i) = 3.0f * magdata.a(i);
  }
  for (int i = 1; i <= ngrv; ++i) pmagdata.pm(i) = 4.0f * grvdata.g(i);
  switch_.irmag = switch_.ipmag = switch_.ipgrv = 1;
  magxyz.ef(1) = 50000.0f;
  magxyz.ef(2) = 65.0f;
  magxyz.ef(3) = 7.0f;
  angles.pmaginc = 30.0f;
  angles.pmagdec = -20.0f;
}

TEST_F(UpcontButton, ProfilesThatCannotBeContinuedAreRefused) {
  struct Case {
    const char* pick;
    int imag, igrv, irmag, icont;
    bool dialog;
    const char* message;
  } cases[] = {
      {"{0 0}", 1, 1, 1, 0, false, nullptr},           // None
      {"{3 1}", 1, 1, 0, 0, false, nullptr},           // no reduced-to-pole profile yet
      {"{1 1}", 0, 1, 1, 0, false, nullptr},           // no magnetic profile
      {"{6 1}", 1, 1, 1, 1, false, nullptr},           // the continued profile itself
      {"{7 1}", 1, 1, 1, 0, false, nullptr},           // no such code
      {"{1 1}", 2, 1, 1, 0, false, "Resample the profile first using spline."},
      {"{2 1}", 1, 2, 1, 0, false, "Resample the profile first using spline."},
      {"{1 1}", 1, 1, 1, 0, true, nullptr},            // Cancel in the dialog
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    SetUp();
    allprofiles();
    switch_.imag = c.imag;
    switch_.igrv = c.igrv;
    switch_.irmag = c.irmag;
    switch_.icont = c.icont;
    // An existing continuation needs a count that fits its code; without one, nco is 0.
    contdata.nco = c.icont ? nmag : 0;
    firstdisplay();
    // The dialog's answer ends in 0, Cancel. It is scripted for all cases but used only by the
    // last, where the selection is accepted and the dialog opens.
    tcl(std::string("set ::pick {") + c.pick + "}; set ::upans {{2 1 1 0}}");
    const contdata_t before = contdata;
    const angles_t ang = angles;
    callupcontdlg();
    // The selection dialog comes up even when the choice is then refused, so it is expected in all
    // cases.
    std::vector<std::string> expected = {"selectdlg1"};
    if (c.dialog) expected.push_back("upcontdlg");
    EXPECT_EQ(calls(), expected);
    const std::vector<std::string> m = messages();
    EXPECT_EQ(m.size(), c.message ? 1u : 0u);
    if (c.message && !m.empty()) {
      EXPECT_EQ(m[0], c.message);
    }
    EXPECT_EQ(switch_.icont, c.icont);
    // A refusal or Cancel must leave no trace: samples, limits, height and directions are compared
    // byte for byte.
    EXPECT_EQ(std::memcmp(&before, &contdata, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&ang, &angles, sizeof ang), 0);
    EXPECT_TRUE(canvastest::items().empty());
  }
}

TEST_F(UpcontButton, BlankFieldsContinueByNothingWithoutTaper) {
  allprofiles();
  boxcol.icolor = 0;  // as a model erase might have left it
  boxcol.icsw = -1;
  firstdisplay();
  // The distance and both taper fields are blank, and the closing 1 accepts the dialog.
  tcl("set ::pick {{1 1}}; set ::upans {{{} {} {} 1}}");
  callupcontdlg();
  ASSERT_EQ(switch_.icont, 1);
  EXPECT_EQ(contdata.nco, nmag);
  EXPECT_EQ(contdata.zup, 0.0f);
  // Distance 0 and no taper: the profile itself, mean kept.
  for (int i = 1; i <= nmag; ++i) EXPECT_NEAR(contdata.co(i), magdata.a(i), 2e-3f) << i;
  // A continued magnetic profile takes over the inclination and declination of the field.
  EXPECT_EQ(angles.continc, 65.0f);
  EXPECT_EQ(angles.contdec, 7.0f);
  // The test set these to 0 and -1, so the button itself must have put the drawing state back.
  EXPECT_EQ(boxcol.icolor, 500);
  EXPECT_EQ(boxcol.icsw, 1);
  // The curve and the altitude line, green.
  EXPECT_EQ(lines("green"), 2 * (nmag - 1));
  EXPECT_TRUE(messages().empty());
}

// The direction stored depends on the source: the field's for the magnetic profile, 90 and 0 for
// the reduced-to-pole one, the pseudomagnetic direction for 4. Gravity and pseudogravity have none
// and get 1.0e38 as a marker.
TEST_F(UpcontButton, DirectionsPositionsAndRangesPerProfile) {
  struct Case {
    int code;
    float continc, contdec;
    int count;
  } cases[] = {
      {1, 65.0f, 7.0f, nmag},    {2, 1.0e38f, 0.0f, ngrv}, {3, 90.0f, 0.0f, nmag},
      {4, 30.0f, -20.0f, ngrv},  {5, 1.0e38f, 0.0f, nmag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    allprofiles();
    pscale.xmin = 10.0f;
    pscale.xmax = 30.0f;
    firstdisplay();
    tcl("set ::pick {{" + std::to_string(c.code) + " 1}}; set ::upans {{1.5 {} {} 1}}");
    callupcontdlg();
    ASSERT_EQ(switch_.icont, c.code);
    EXPECT_EQ(angles.continc, c.continc);
    EXPECT_EQ(angles.contdec, c.contdec);
    EXPECT_EQ(contdata.nco, c.count);
    EXPECT_EQ(contdata.zup, 1.5f);
    // The count alone picks the positions, which works only because nmag and ngrv differ.
    const float* x = c.count == nmag ? magdata.x.data() : grvdata.gx.data();
    float lo = 1e38f, hi = -1e38f, losav = 1e38f, hisav = -1e38f;
    for (int i = 1; i <= c.count; ++i) {
      const float v = contdata.co(i);
      losav = std::fmin(losav, v);
      hisav = std::fmax(hisav, v);
      // Both view limits count as inside. On the gravity positions, 1.25 apart, 10 and 30 are
      // samples 9 and 25 exactly.
      if (x[i - 1] >= 10.0f && x[i - 1] <= 30.0f) lo = std::fmin(lo, v), hi = std::fmax(hi, v);
    }
    // The limits are samples, not derived values, so they are compared without a tolerance.
    EXPECT_EQ(contdata.comin, lo);
    EXPECT_EQ(contdata.comax, hi);
    EXPECT_EQ(contdata.cominsav, losav);
    EXPECT_EQ(contdata.comaxsav, hisav);
    EXPECT_EQ(lines("green"), 2 * (c.count - 1));
  }
}

TEST_F(UpcontButton, LineSourceContinuedUpwardMatchesTheFieldAtTheNewHeight) {
  // Gravity of a line mass 10 intervals deep, continued 5 intervals up.
  const int n = 400;
  // The source is described in sample intervals and the dialog in profile units: 5 intervals of
  // 0.5 are the 2.5 entered below.
  const float dx = 0.5f;
  const double h = 10.0, x0 = 200.0, d = 5.0;
  // Dividing by dx turns the position into intervals from the source: x = 100 gives 200 - 200 = 0,
  // right above it.
  gravity(n, 0.0f, dx, [&](float x) { return fields::line_mass(x / dx - x0, h); });
  firstdisplay();
  tcl("set ::pick {{2 1}}; set ::upans {{2.5 {} {} 1}}");
  callupcontdlg();
  ASSERT_EQ(switch_.icont, 2);
  double e = 0.0;
  // Only the middle half, i from 100 to 299, is compared, because the profile is cut off at its
  // ends and the continued values there are less exact. i counts from 0, the workspace from 1.
  for (int i = n / 4; i < 3 * n / 4; ++i)
    e = std::fmax(e, std::fabs(contdata.co(i + 1) - fields::line_mass(i - x0, h + d)));
  // The limit scales with 1 / (h + d): 0.01 / 15 is about 0.00067.
  EXPECT_LT(e, 0.01 / (h + d));
}

TEST_F(UpcontButton, NewContinuationErasesThePreviousOne) {
  allprofiles();
  firstdisplay();
  // Two selections and two answers are queued, one for each press.
  tcl("set ::pick {{1 1} {4 1}}; set ::upans {{1 {} {} 1} {-2 1 1 1}}");
  callupcontdlg();
  std::vector<std::vector<int>> first;
  for (const canvastest::Item& it : canvastest::items())
    if (it.type == "line" && it.fill == "green") first.push_back(it.coords);
  ASSERT_EQ(first.size(), 2u * (nmag - 1));
  // Clearing the canvas leaves only the items of the second press to be examined.
  tcl(".f.c delete all");

  callupcontdlg();
  // The old curve and altitude line drawn again in the background colour,
  // point for point, then the new ones in green.
  std::vector<std::vector<int>> erased;
  for (const canvastest::Item& it : canvastest::items())
    if (it.type == "line" && it.fill == "black") erased.push_back(it.coords);
  // Equal coordinates in equal order mean that the erase used the old samples, count and height,
  // not those of the continuation replacing them.
  EXPECT_EQ(erased, first);
  // The new curve and altitude line lie on the gravity positions: 2 * 44 = 88 segments.
  EXPECT_EQ(lines("green"), 2 * (ngrv - 1));
  EXPECT_EQ(switch_.icont, 4);
  EXPECT_EQ(contdata.nco, ngrv);
  EXPECT_EQ(contdata.zup, -2.0f);
  EXPECT_TRUE(messages().empty());
}

TEST_F(UpcontButton, UnrepresentableOrUnspacedResultIsRefusedAndTheOldOneKept) {
  struct Case {
    const char* answer;
    bool samepositions;
  } cases[] = {
      {"{-3000 {} {} 1}", false},  // downward without taper: overflows
      {"{1 {} {} 1}", true},       // first two samples at one distance
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    SetUp();
    allprofiles();
    // Makes the sample interval zero for gravity only; the first press continues the
    // reduced-to-pole profile on the magnetic positions and is not affected.
    if (c.samepositions) grvdata.gx(2) = grvdata.gx(1);
    firstdisplay();
    // The first press succeeds with code 3 and leaves a result to protect. The second uses the
    // case's answer: downward continuation grows the shortest wave by about exp(pi * 3000 / 1.25),
    // far beyond what a float can hold.
    tcl(std::string("set ::pick {{3 1} {2 1}}; set ::upans {{1 {} {} 1} ") + c.answer + "}");
    callupcontdlg();
    ASSERT_EQ(switch_.icont, 3);
    const contdata_t before = contdata;
    tcl(".f.c delete all");
    callupcontdlg();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(switch_.icont, 3);
    // Still the 90 of the reduced-to-pole run; a gravity continuation that had been partly stored
    // would show 1.0e38.
    EXPECT_EQ(angles.continc, 90.0f);
    EXPECT_EQ(std::memcmp(&before, &contdata, sizeof before), 0);
    // The old curve must not be erased either, so the check for a usable result has to come before
    // any drawing.
    EXPECT_TRUE(canvastest::items().empty());
  }
}

}  // namespace
}  // namespace handlertest
