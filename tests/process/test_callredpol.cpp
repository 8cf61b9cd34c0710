// RedPol, PsdoMag and PsdoGrv buttons: refusals, the field dialogs, flags,
// ranges and the curves drawn, against stand-in dialogs.
#include <cmath>
#include <cstring>
#include <string>

#include "handler_fixture.h"
#include "process/operations.h"

namespace handlertest {
namespace {

using RedpolButton = HandlerTest;

// Field of a buried line source: a smooth anomaly with a non-zero mean.
float bump(float x) { return 100.0f / (1.0f + (x - 20.0f) * (x - 20.0f) / 9.0f) + 5.0f; }

// The two profiles differ in length so that a curve's segment count shows which one it follows: 63
// segments on the magnetic positions, 40 on the gravity ones.
constexpr int nmag = 64;
constexpr int ngrv = 41;

// Indexed by Case::button below, so the order here has to stay in step with the numbers in that
// table.
void (*const buttons[3])() = {callredpoldlg, callpsdmagdlg, callpsdgrvdlg};

TEST_F(RedpolButton, MissingOrUnevenInputDoesNothingOrAsksForSpline) {
  struct Case {
    int button;  // 0 RedPol, 1 PsdoMag, 2 PsdoGrv
    int imag, igrv;
    const char* message;  // nullptr: silent
  } cases[] = {
      {0, 0, 1, nullptr},
      {2, 0, 1, nullptr},
      {1, 1, 0, nullptr},
      {0, 2, 1, "Resample the magnetic profile first using spline."},
      {2, 2, 1, "Resample the magnetic profile first using spline."},
      {1, 1, 2, "Resample the gravity profile first using spline."},
  };
  for (const Case& c : cases) {
    // The fixture is set up again by hand for each case, because the flags, messages and canvas
    // items checked below must come from this press alone.
    SetUp();
    // The last argument is the sampling state: 0 leaves the profile absent, 2 marks it as uneven,
    // which is what brings the spline message.
    magnetic(nmag, 0.0f, 1.0f, bump, c.imag);
    gravity(ngrv, 0.0f, 1.0f, bump, c.igrv);
    // With no field given, RedPol and PsdoGrv would open the field dialog. An empty call list
    // therefore also shows that the profile is checked before the field is asked for.
    magxyz.ef(1) = 0.0f;
    firstdisplay();
    const rmagdata_t r = rmagdata;
    buttons[c.button]();
    EXPECT_TRUE(calls().empty()) << c.button;
    const std::vector<std::string> m = messages();
    if (c.message) {
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0], c.message);
      EXPECT_EQ(tcl("lindex [lindex $::messages 0] 0"), "Quarne");
      EXPECT_EQ(tcl("lindex [lindex $::messages 0] 2"), "info");
      EXPECT_EQ(tcl("lindex [lindex $::messages 0] 4"), "OK");
    } else {
      EXPECT_TRUE(m.empty());
    }
    // One sum covers the three flags, since none of them is expected to be anything but 0 here.
    EXPECT_EQ(switch_.irmag + switch_.ipmag + switch_.ipgrv, 0);
    EXPECT_EQ(std::memcmp(&r, &rmagdata, sizeof r), 0);
    EXPECT_TRUE(canvastest::items().empty()) << c.button;
  }
}

TEST_F(RedpolButton, FieldAskedWhileNotGivenThenReducedAndDrawnInDeepPink) {
  magnetic(nmag, 0.0f, 1.0f, bump);
  firstdisplay();
  // The answer holds the field strength, inclination, declination, profile azimuth and the OK
  // flag. Inclination 90 is the vertical field for which the expected result is known without a
  // filter.
  tcl("set ::magans {{50000 90 0 0 1}}");
  callredpoldlg();
  EXPECT_EQ(calls(), std::vector<std::string>{"magparmsdlg"});
  EXPECT_EQ(magxyz.ef(1), 50000.0f);
  EXPECT_EQ(magxyz.ef(2), 90.0f);
  EXPECT_EQ(switch_.irmag, 1);
  EXPECT_EQ(switch_.ipgrv, 0);
  // At the pole the reduction is the profile less its mean.
  double mean = 0.0;
  // The mean is summed in double so that rounding over 64 floats does not eat into the 2e-3
  // tolerance below.
  for (int i = 1; i <= nmag; ++i) mean += magdata.a(i);
  mean /= nmag;
  float pgpeak = 0.0f;
  for (int i = 1; i <= nmag; ++i) {
    EXPECT_NEAR(rmagdata.ra(i), magdata.a(i) - mean, 2e-3f) << i;
    // The peak starts at 0 and takes absolute values, so a single non-zero sample of either sign
    // is enough to pass the check after the loop.
    pgpeak = std::fmax(pgpeak, std::fabs(pgrvdata.pg(i)));
  }
  EXPECT_GT(pgpeak, 0.0f);  // pseudogravity filled, not drawn
  // A curve of n samples is n - 1 line items, here 63.
  EXPECT_EQ(lines("DeepPink"), nmag - 1);
  EXPECT_EQ(lines("purple"), 0);

  // The field is kept: no dialog the second time.
  tcl("set ::calls {}");
  callredpoldlg();
  EXPECT_TRUE(calls().empty());
  // The second curve is laid over the first without clearing the canvas, hence 126 segments.
  EXPECT_EQ(lines("DeepPink"), 2 * (nmag - 1));
}

TEST_F(RedpolButton, CancelledFieldDialogComputesNothing) {
  magnetic(nmag, 0.0f, 1.0f, bump);
  firstdisplay();
  // The strength and inclination are usable values; only the closing 0, Cancel, keeps them from
  // being computed with.
  tcl("set ::magans {{50000 45 0 0 0}}");
  callpsdgrvdlg();
  EXPECT_EQ(switch_.ipgrv, 0);
  EXPECT_EQ(switch_.irmag, 0);
  EXPECT_EQ(pgrvdata.pg(10), 0.0f);
  EXPECT_TRUE(canvastest::items().empty());
}

TEST_F(RedpolButton, PseudogravitySetsOnlyItsOwnFlagAndDrawsInPurple) {
  magnetic(nmag, 0.0f, 1.0f, bump);
  // A strength set beforehand counts as a field already given, which is why no dialog is expected
  // after the press.
  magxyz.ef(1) = 50000.0f;
  magxyz.ef(2) = 90.0f;
  firstdisplay();
  callpsdgrvdlg();
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(switch_.ipgrv, 1);
  EXPECT_EQ(switch_.irmag, 0);
  EXPECT_NE(rmagdata.ra(20), 0.0f);  // rewritten alongside
  EXPECT_EQ(lines("purple"), nmag - 1);
  EXPECT_EQ(lines("DeepPink"), 0);
}

// Two pairs of limits are kept per profile: one over the samples inside the view, one over the
// whole profile. Both are recomputed here from the samples and compared for the reduced and the
// pseudogravity profile after one press.
TEST_F(RedpolButton, RangesInsideTheViewAndOverAllSamples) {
  magnetic(nmag, 0.0f, 1.0f, bump);
  magxyz.ef(1) = 50000.0f;
  magxyz.ef(2) = 60.0f;
  magxyz.ef(3) = 10.0f;
  pscale.xmin = 30.0f;  // the peak at 20 lies outside the view
  pscale.xmax = 50.0f;
  firstdisplay();
  callredpoldlg();
  ASSERT_EQ(switch_.irmag, 1);
  // The limits are copied by value, so the table has to be built after the press. The pointer is
  // to zero-based data, while the workspace arrays count from 1.
  struct Range {
    const float* v;
    float lo, hi, losav, hisav;
  } ranges[] = {
      {rmagdata.ra.data(), rmagdata.rmin, rmagdata.rmax, rmagdata.rminsav, rmagdata.rmaxsav},
      {pgrvdata.pg.data(), pgrvdata.pgmin, pgrvdata.pgmax, pgrvdata.pgminsav,
       pgrvdata.pgmaxsav},
  };
  for (const Range& r : ranges) {
    float lo = 1e38f, hi = -1e38f, losav = 1e38f, hisav = -1e38f;
    for (int i = 1; i <= nmag; ++i) {
      losav = std::fmin(losav, r.v[i - 1]);
      hisav = std::fmax(hisav, r.v[i - 1]);
      // Sample i lies at x = i - 1, so the view from 30 to 50 is samples 31 to 51, both ends
      // included.
      if (i >= 31 && i <= 51) lo = std::fmin(lo, r.v[i - 1]), hi = std::fmax(hi, r.v[i - 1]);
    }
    // Exact comparison holds because a limit is one of the samples itself, not a value worked out
    // from them.
    EXPECT_EQ(r.lo, lo);
    EXPECT_EQ(r.hi, hi);
    EXPECT_EQ(r.losav, losav);
    EXPECT_EQ(r.hisav, hisav);
    // Were the two ranges equally wide, the checks above could not tell a limit over the view from
    // one over all samples.
    EXPECT_LT(r.hi - r.lo, r.hisav - r.losav);
  }
}

TEST_F(RedpolButton, HorizontalFieldAcrossTheProfileIsRefusedAndAskedAgain) {
  magnetic(nmag, 0.0f, 1.0f, bump);
  magxyz.ef(1) = 50000.0f;  // given: no dialog would come otherwise
  magxyz.ef(2) = 0.0f;
  magxyz.ef(3) = 0.0f;
  // Inclination 0 and declination 0 against azimuth 90 give a horizontal field at right angles to
  // the profile, with no part in the profile's vertical plane.
  magxyz.azmuth = 90.0f;
  firstdisplay();
  // First corrected answer still undefined, then a defined one.
  tcl("set ::magans {{50000 0 90 180 1} {50000 45 0 90 1}}");
  callredpoldlg();
  // The stored field is refused first, which opens the dialog. Its first answer has declination 90
  // against azimuth 180, again a right angle, so a second message and dialog follow. Inclination
  // 45 is then accepted.
  EXPECT_EQ(calls(), (std::vector<std::string>{"magparmsdlg", "magparmsdlg"}));
  const std::vector<std::string> m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].find("undefined"), std::string::npos) << m[0];
  EXPECT_EQ(switch_.irmag, 1);
  EXPECT_EQ(magxyz.ef(2), 45.0f);

  // Cancel after the refusal: nothing computed.
  SetUp();
  magnetic(nmag, 0.0f, 1.0f, bump);
  magxyz.ef(1) = 50000.0f;
  magxyz.azmuth = 90.0f;
  firstdisplay();
  // The one message expected belongs to the stored field; the blank answer ends in Cancel and adds
  // none.
  tcl("set ::magans {{{} {} {} {} 0}}");
  callpsdgrvdlg();
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(switch_.ipgrv, 0);
  EXPECT_EQ(pgrvdata.pg(10), 0.0f);
  EXPECT_TRUE(canvastest::items().empty());
}

// The two answers differ from the field and from each other, so presets taken from an earlier
// answer would show up in the second call.
TEST_F(RedpolButton, PseudomagneticDialogEveryTimePresetFromTheField) {
  magnetic(nmag, 0.0f, 1.0f, bump);
  gravity(ngrv, 0.0f, 1.5f, bump);
  magxyz.ef(1) = 50000.0f;
  magxyz.ef(2) = 62.5f;
  magxyz.ef(3) = -3.0f;
  magxyz.azmuth = 30.0f;
  firstdisplay();
  tcl("set ::pmagans {{90 0 30 1} {45 10 30 1}}");
  callpsdmagdlg();
  callpsdmagdlg();
  // Both times the dialog opens on the field's direction.
  const std::vector<std::string> c = calls();
  ASSERT_EQ(c.size(), 2u);
  for (const std::string& call : c) {
    // Drops the dialog's name from the recorded call and leaves the three presets: inclination,
    // declination and azimuth.
    const std::vector<std::string> seen = list("lrange {" + call + "} 1 end");
    ASSERT_EQ(seen.size(), 3u);
    // Compared as numbers, so that the way Tcl writes 62.5 does not matter.
    EXPECT_EQ(std::stof(seen[0]), 62.5f);
    EXPECT_EQ(std::stof(seen[1]), -3.0f);
    EXPECT_EQ(std::stof(seen[2]), 30.0f);
  }
  // The second answer has replaced the first one, 90 and 0, in the stored direction.
  EXPECT_EQ(angles.pmaginc, 45.0f);
  EXPECT_EQ(angles.pmagdec, 10.0f);
  EXPECT_EQ(switch_.ipmag, 1);
  EXPECT_EQ(switch_.irmag + switch_.ipgrv, 0);
  // Both curves stay until the next redraw, each on the gravity positions.
  EXPECT_EQ(lines("orange"), 2 * (ngrv - 1));
}

TEST_F(RedpolButton, PseudomagneticRefusalsAndCancel) {
  struct Case {
    const char* answer;
    size_t messages;
  } cases[] = {
      {"{0 0 90 1}", 1},   // horizontal and across the profile
      {"{90 0 0 0}", 0},   // Cancel
  };
  for (const Case& c : cases) {
    SetUp();
    gravity(ngrv, 0.0f, 1.0f, bump);
    firstdisplay();
    tcl(std::string("set ::pmagans {") + c.answer + "}");
    callpsdmagdlg();
    // A direction that cannot be used brings one message, while Cancel is silent; both must leave
    // the flag, the samples and the canvas as they were.
    EXPECT_EQ(messages().size(), c.messages) << c.answer;
    EXPECT_EQ(switch_.ipmag, 0);
    EXPECT_EQ(pmagdata.pm(5), 0.0f);
    EXPECT_EQ(lines("orange"), 0);
  }
}

}  // namespace
}  // namespace handlertest
