// Terrace button: the profile chosen, its pen, the terraced curves, the
// warning for derived profiles of uneven observed ones, and an untouched
// workspace.
#include <cstring>
#include <string>

#include "handler_fixture.h"
#include "process/operations.h"

namespace handlertest {
namespace {

// Unequal lengths make the segment counts tell magnetic-based curves, 29 segments, from
// gravity-based ones, 21.
constexpr int nmag = 30;
constexpr int ngrv = 22;

float ramp(float x) { return x; }

// Fills the workspace directly instead of pressing the other buttons, then runs the terrace button
// with one scripted selection. Tests change flags between allprofiles() and firstdisplay(), so
// that the press sees them.
class TerraceButton : public HandlerTest {
 protected:
  // Both profiles and every derived one present, each a ramp of its own.
  void allprofiles() {
    magnetic(nmag, 0.0f, 1.0f, ramp);
    gravity(ngrv, 0.0f, 1.0f, ramp);
    for (int i = 1; i <= nmag; ++i) {
      // Reduced-to-pole, pseudogravity and continued values sit on the magnetic positions, so they
      // take that profile's count.
      rmagdata.ra(i) = pgrvdata.pg(i) = contdata.co(i) = magdata.a(i);
    }
    // Pseudomagnetic values sit on the gravity positions and have only ngrv samples.
    for (int i = 1; i <= ngrv; ++i) pmagdata.pm(i) = grvdata.g(i);
    // The limits are copied along with the samples because no button has computed them here.
    rmagdata.rmin = pgrvdata.pgmin = contdata.comin = magdata.amin;
    rmagdata.rmax = pgrvdata.pgmax = contdata.comax = magdata.amax;
    pmagdata.pmmin = grvdata.gmin;
    pmagdata.pmmax = grvdata.gmax;
    switch_.irmag = switch_.ipmag = switch_.ipgrv = 1;
    // Code 1 says that the continuation came from the magnetic profile, so nco has to be nmag.
    switch_.icont = 1;
    contdata.nco = nmag;
  }
  void press(int code) {
    tcl("set ::pick {{" + std::to_string(code) + " 1}}");
    callterracedlg();
  }
};

TEST_F(TerraceButton, EachProfileInItsPenTwiceAndNothingChanges) {
  struct Case {
    int code;
    const char* colour;
    int count;
  } cases[] = {
      {1, "DarkOrange1", nmag}, {2, "DeepSkyBlue", ngrv}, {3, "DeepPink", nmag},
      {4, "orange", ngrv},      {5, "purple", nmag},      {6, "green", nmag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    allprofiles();
    firstdisplay();
    // The copies are taken after firstdisplay(), so only what the press itself changes can make
    // them differ.
    const magdata_t mag = magdata;
    const grvdata_t grv = grvdata;
    const rmagdata_t r = rmagdata;
    const pmagdata_t pm = pmagdata;
    const pgrvdata_t pg = pgrvdata;
    const contdata_t co = contdata;
    const switch_t sw = switch_;
    press(c.code);
    EXPECT_EQ(calls(), std::vector<std::string>{"selectdlg"});
    // The curve is drawn twice in its pen: 2 * 29 = 58 segments for a magnetic-based profile, 2 *
    // 21 = 42 for a gravity-based one.
    EXPECT_EQ(lines(c.colour), 2 * (c.count - 1));
    EXPECT_EQ(std::memcmp(&mag, &magdata, sizeof mag), 0);
    EXPECT_EQ(std::memcmp(&grv, &grvdata, sizeof grv), 0);
    EXPECT_EQ(std::memcmp(&r, &rmagdata, sizeof r), 0);
    EXPECT_EQ(std::memcmp(&pm, &pmagdata, sizeof pm), 0);
    EXPECT_EQ(std::memcmp(&pg, &pgrvdata, sizeof pg), 0);
    EXPECT_EQ(std::memcmp(&co, &contdata, sizeof co), 0);
    EXPECT_EQ(std::memcmp(&sw, &switch_, sizeof sw), 0);
    EXPECT_EQ(title(), "Quarne");
  }
}

TEST_F(TerraceButton, ARampKeepsItsInteriorAndLevelsItsEnds) {
  magnetic(nmag, 0.0f, 1.0f, ramp);
  firstdisplay();
  press(1);
  std::vector<canvastest::Item> curve;
  for (const canvastest::Item& it : canvastest::items())
    if (it.type == "line" && it.fill == "DarkOrange1") curve.push_back(it);
  ASSERT_EQ(curve.size(), 2u * (nmag - 1));
  for (int k = 0; k < 2; ++k) {
    // Items come in drawing order, so the first curve takes entries 0 to 28 and the second starts
    // at 29.
    const canvastest::Item* seg = &curve[k * (nmag - 1)];
    // Ends copy their neighbours: level first and last segments; the
    // interior still rises.
    EXPECT_EQ(seg[0].coords[1], seg[0].coords[3]);
    // Entries 1 and 3 of a segment are the y values of its two ends; nmag - 2 = 28 is the curve's
    // last segment.
    EXPECT_EQ(seg[nmag - 2].coords[1], seg[nmag - 2].coords[3]);
    // Canvas y grows downward, so a rising value has the larger y at its start.
    EXPECT_GT(seg[1].coords[1], seg[1].coords[3]);
  }
}

TEST_F(TerraceButton, NothingForNoneOrAnAbsentProfile) {
  struct Case {
    const char* pick;
    int irmag;
  } cases[] = {{"{0 0}", 1}, {"{3 1}", 0}, {"{0 1}", 1}, {"{7 1}", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    SetUp();
    allprofiles();
    // Clearing the flag is what makes the profile absent; its samples are still in the workspace
    // and must not be drawn.
    switch_.irmag = c.irmag;
    firstdisplay();
    tcl(std::string("set ::pick {") + c.pick + "}");
    callterracedlg();
    EXPECT_TRUE(canvastest::items().empty());
  }
}

// A derived profile is judged by the observed one it came from: 3 and 5 by the magnetic, 4 by the
// gravity. For 6 the source is in icont, so a continuation with code 2 gives no warning when only
// the magnetic profile is uneven. The observed profiles 1 and 2 do not warn even when uneven.
TEST_F(TerraceButton, DerivedProfileOfAnUnevenObservedOneWarnsInTheTitle) {
  const std::string mag = "Warning: results unreliable due to unevenly sampled magnetic profile";
  const std::string grv = "Warning: results unreliable due to unevenly sampled gravity profile";
  struct Case {
    int code, imag, igrv, icont;
    std::string title;
  } cases[] = {
      {3, 2, 1, 1, mag},      {5, 2, 1, 1, mag},      {4, 1, 2, 1, grv},
      {6, 2, 1, 3, mag},      {6, 1, 2, 4, grv},      {6, 2, 1, 2, "Quarne"},
      {1, 2, 2, 1, "Quarne"}, {2, 2, 2, 1, "Quarne"}, {3, 1, 2, 1, "Quarne"},
  };
  for (const Case& c : cases) {
    // Packs both codes into one number for the failure trace: profile 6 with continuation 4 reads
    // 604.
    SCOPED_TRACE(c.code * 100 + c.icont);
    SetUp();
    allprofiles();
    switch_.imag = c.imag;
    switch_.igrv = c.igrv;
    switch_.icont = c.icont;
    // Continuations 2 and 4 lie on the gravity positions, so the count must follow icont.
    contdata.nco = (c.icont == 2 || c.icont == 4) ? ngrv : nmag;
    firstdisplay();
    press(c.code);
    EXPECT_EQ(title(), c.title);
    // The warning does not stop the work; the curves are drawn all the same.
    EXPECT_GT(canvastest::items().size(), 0u);
  }
}

}  // namespace
}  // namespace handlertest
