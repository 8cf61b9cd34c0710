// The conventions every depth method shares: the profile table, the
// selection checks, the description lines, map coordinates, dip folding,
// clamps, tags, symbols, dip lines, the redraw, and the adjustments a run
// makes to the workspace for its duration.
#include <cmath>
#include <cstring>
#include <string>

#include "depth/conventions.h"
#include "depth/draw.h"
#include "depth/level.h"
#include "depth/persist.h"
#include "depth_fixture.h"
#include "plot/display.h"
#include "workspace/profiles.h"

namespace {


// The tests fill the global workspace (magdata, grvdata, switch_, angles, magxyz) with small
// synthetic profiles, ask profileof for a Profile that points into it, and pass that Profile to
// the helpers the depth methods share. Results are read back as numbers, as fixed-width text, as
// items on the canvas or as message boxes. Because the helpers act on globals, each test must set
// the switches and limits it relies on before the call. The tests that need no workspace use plain
// TEST instead of this fixture.
class Framework : public DepthRun {
 protected:
  // Every profile present: 5 magnetic and 7 gravity samples.
  void everything() {
    // The two profiles differ in length, spacing, altitude and sign of values, so a Profile that
    // points at the wrong set shows at once: n is 5 on magnetic positions and 7 on gravity ones.
    magprofile(5, 1.0, -1.0, [](double x) { return static_cast<float>(x); });
    grvprofile(7, 2.0, -2.0, [](double x) { return static_cast<float>(-x); });
    // A nonzero switch makes a derived profile available. The one for the continued field is not
    // set here, so code 6 is still refused by depthselect.
    switch_.irmag = switch_.ipmag = switch_.ipgrv = 1;
    magxyz.ef(2) = 63.0f;
    magxyz.ef(3) = -4.0f;
    angles.pmaginc = 51.0f;
    angles.pmagdec = 7.0f;
  }
};

// Addresses are compared, not contents: a Profile must be a view of the workspace arrays, so that
// a change to magdata or grvdata is seen through it. Derived fields lie on the positions of the
// field they come from, so pseudomagnetics (code 4) uses the gravity positions and pseudogravity
// (code 5) the magnetic ones. An inclination of 1.0e38 marks a gravity-type field, which has no
// direction.
TEST_F(Framework, ProfileTable) {
  everything();
  struct Row {
    int code;
    const float* values;
    bool magpos;
    int flag;
    float inc, dec;
    int sheet;
    const char* tag;
    const char* name;
    bool gravity;
  } rows[] = {
      {1, magdata.a.v, true, 1, 63.0f, -4.0f, 400, "     mag", "observed magnetics", false},
      {2, grvdata.g.v, false, 1, 1.0e38f, 0.0f, 300, "    grav", "observed gravity", true},
      {3, rmagdata.ra.v, true, 1, 90.0f, 0.0f, 500, "  rtpmag", "RTP magnetics", false},
      {4, pmagdata.pm.v, false, 1, 51.0f, 7.0f, 600, " psdomag", "pseudomagnetics", false},
      {5, pgrvdata.pg.v, true, 1, 1.0e38f, 0.0f, 100, " psdogrv", "pseudogravity", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    Profile p;
    ASSERT_TRUE(profileof(r.code, p));
    EXPECT_EQ(&p.a(1), r.values);
    EXPECT_EQ(&p.x(1), r.magpos ? magdata.x.v : grvdata.gx.v);
    EXPECT_EQ(&p.z(1), r.magpos ? magdata.z.v : grvdata.gz.v);
    EXPECT_EQ(&p.dm(1), r.magpos ? coords.dm.v : coords.dg.v);
    EXPECT_EQ(&p.xm(1), r.magpos ? coords.xm.v : coords.xg.v);
    EXPECT_EQ(&p.ym(1), r.magpos ? coords.ym.v : coords.yg.v);
    EXPECT_EQ(p.n, r.magpos ? 5 : 7);
    EXPECT_EQ(p.flag, r.flag);
    EXPECT_EQ(p.inc, r.inc);
    EXPECT_EQ(p.dec, r.dec);
    EXPECT_EQ(p.sheetpen, r.sheet);
    // Contact pens lie 800 above the sheet pens, so observed magnetics has 400 and 1200.
    EXPECT_EQ(p.contactpen, r.sheet + 800);
    EXPECT_STREQ(p.tag, r.tag);
    EXPECT_STREQ(p.name, r.name);
    EXPECT_EQ(p.gravitytype, r.gravity);
    EXPECT_EQ(p.zup, 0.0f);
  }
  // The continued field lies on the positions of the profile continued.
  contdata.nco = 5;
  contdata.zup = 2.5f;
  // The switch tells which field was continued: 1, 3 and 5 lie on magnetic positions, the rest on
  // gravity ones, while 2 and 5 are gravity-type. Even 0 succeeds, since profileof only fills the
  // table; depthselect is what refuses an absent field. The count comes from contdata.nco, so it
  // is 5 on the 7 gravity positions too.
  for (int icont = 0; icont <= 5; ++icont) {
    SCOPED_TRACE(icont);
    switch_.icont = icont;
    angles.continc = icont == 2 || icont == 5 ? 1.0e38f : 33.0f;
    angles.contdec = 3.0f;
    Profile p;
    ASSERT_TRUE(profileof(6, p));
    bool mag = icont == 1 || icont == 3 || icont == 5;
    EXPECT_EQ(&p.x(1), mag ? magdata.x.v : grvdata.gx.v);
    EXPECT_EQ(&p.a(1), contdata.co.v);
    EXPECT_EQ(p.n, 5);
    EXPECT_EQ(p.flag, icont);
    EXPECT_EQ(p.inc, angles.continc);
    EXPECT_EQ(p.dec, 3.0f);
    EXPECT_EQ(p.gravitytype, icont == 2 || icont == 5);
    EXPECT_EQ(p.sheetpen, 200);
    EXPECT_STREQ(p.tag, "  upcont");
    EXPECT_STREQ(p.name, "continued field");
    EXPECT_EQ(p.zup, 2.5f);
  }
  Profile p;
  EXPECT_FALSE(profileof(0, p));
  EXPECT_FALSE(profileof(7, p));
}

// A choice of none, or of a profile that does not exist, returns false without a message; only
// uneven sampling brings up a box.
TEST_F(Framework, SelectionChecks) {
  everything();
  Profile p;
  choose(1, 0);
  EXPECT_FALSE(depth::depthselect(p, depth::Sampling::even));
  choose(0);
  EXPECT_FALSE(depth::depthselect(p, depth::Sampling::even));
  choose(6);  // no continued field
  EXPECT_FALSE(depth::depthselect(p, depth::Sampling::even));
  EXPECT_TRUE(boxes().empty());
  choose(3);
  ASSERT_TRUE(depth::depthselect(p, depth::Sampling::even));
  EXPECT_EQ(p.code, 3);
  // Uneven observed profiles: the methods that need even sampling refuse.
  switch_.imag = 2;
  // The value 2 marks a profile as present but unevenly sampled.
  switch_.igrv = 2;
  for (int code : {1, 2}) {
    choose(code);
    EXPECT_FALSE(depth::depthselect(p, depth::Sampling::even));
    choose(code);
    EXPECT_TRUE(depth::depthselect(p, depth::Sampling::any));
  }
  // One box for each of the two refusals; the calls that accept any sampling add none. Reading the
  // boxes does not clear them, so the count must still be 2 at the end.
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[0], "Resample the profile first using spline.");
  // Derived profiles are not checked.
  switch_.ipgrv = 2;
  // The even-sampling check looks at codes 1 and 2 only, so pseudogravity passes with its switch
  // at 2.
  choose(5);
  EXPECT_TRUE(depth::depthselect(p, depth::Sampling::even));
  EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(Framework, DescriptionLines) {
  everything();
  Profile p;
  ASSERT_TRUE(profileof(3, p));
  static const fortran::Format msw(
      "('  window  = ',I3,'  radius = ',F5.1,'%   minimum# = ',I3,'  #sources = ',I3)");
  depth::depthstrings(depth::method::msw, p, msw, 43, 5.0f, 2, 10);
  // The description lines are 100 characters filled with blanks, with no terminator to rely on, so
  // they are compared at full length. The text passed in must not exceed 100 characters.
  auto padded = [](const std::string& s) { return s + std::string(100 - s.size(), ' '); };
  EXPECT_EQ(std::string(print.string1, 100), padded("  multi-source werner depths - RTP magnetics"));
  EXPECT_EQ(std::string(print.string2, 100),
            padded("  window  =  43  radius =   5.0%   minimum# =   2  #sources =  10"));
  static const fortran::Format auto_(
      "('  min,max window =',2I5,': primary,secondary converge =',2F10.3,': subsample =',I5)");
  ASSERT_TRUE(profileof(6, p));
  depth::depthstrings(depth::method::autocor, p, auto_, 7, 29, 0.5f, 0.25f, 1);
  EXPECT_EQ(std::string(print.string1, 100), padded("  autocorrelation depths - continued field"));
  EXPECT_EQ(std::string(print.string2, 100),
            padded("  min,max window =    7   29: primary,secondary converge =     0.500     "
                   "0.250: subsample =    1"));
}

// Interpolation is linear between the neighbouring entries. Distance 15 is halfway from 10 to 20,
// giving easting 110 + 0.5 * 20 = 120. Outside the table the end interval's slope carries on: at
// 60 the northing is -2 - 0.2 * 20 = -6.
TEST(MapCoords, InterpolationAlongTheTable) {
  const float x[4] = {0, 10, 20, 40};
  const float e[4] = {100, 110, 130, 130};
  const float n[4] = {5, 4, 2, -2};
  View1<const float> xv(x, 4), ev(e, 4), nv(n, 4);
  struct Case {
    float d, e, n;
  } cases[] = {
      {5, 105, 4.5f},     {10, 110, 4},       {15, 120, 3},    {30, 130, 0},
      {40, 130, -2},      {-10, 90, 6},       {60, 130, -6},   // beyond the ends: the end intervals
  };
  for (const Case& c : cases) {
    depth::MapPoint p = depth::mapcoords(c.d, 4, xv, xv, ev, nv);
    EXPECT_FLOAT_EQ(p.e, c.e) << c.d;
    EXPECT_FLOAT_EQ(p.n, c.n) << c.d;
  }
  // Distances negated at load: positions -40 ... 0, the table as read
  // falling from 40 to 0.
  const float px[4] = {-40, -20, -10, 0};
  // The interval is found from the negated positions, which increase, though the table itself
  // falls. For -12.5, three quarters of the way from -20 to -10, the easting is 120 - 0.75 * 10 =
  // 112.5.
  const float tdm[4] = {40, 20, 10, 0};
  const float te[4] = {140, 120, 110, 100};
  const float tn[4] = {0, 0, 0, 0};
  for (float d : {-35.0f, -20.0f, -12.5f, -1.0f}) {
    depth::MapPoint p = depth::mapcoords(d, 4, View1<const float>(px, 4),
                                         View1<const float>(tdm, 4), View1<const float>(te, 4),
                                         View1<const float>(tn, 4));
    EXPECT_FLOAT_EQ(p.e, 100 - d) << d;  // the easting at distance -d as read
  }
  // One entry, and two equal distances.
  const float one[1] = {7};
  // With one entry there is no interval to interpolate in, so that entry's coordinates are
  // returned whatever the distance.
  depth::MapPoint p = depth::mapcoords(3, 1, View1<const float>(one, 1),
                                       View1<const float>(one, 1), View1<const float>(one, 1),
                                       View1<const float>(one, 1));
  EXPECT_EQ(p.e, 7);
  const float dup[2] = {5, 5}, de[2] = {1, 2};
  // Equal distances make an interval of zero width, which must not be divided by; the second entry
  // is taken.
  p = depth::mapcoords(5, 2, View1<const float>(dup, 2), View1<const float>(dup, 2),
                       View1<const float>(de, 2), View1<const float>(de, 2));
  EXPECT_EQ(p.e, 2);
  EXPECT_TRUE(std::isfinite(p.n));
}

// The strike is the azimuth less 90, here 105 - 90 = 15. A dip above 90 is folded for OMdip and
// the strike turned by 180: 120 becomes 60 with strike 195. GMSdip keeps the unfolded angle, and
// exactly 90 is not folded.
TEST(Fold, DipsStrikesAndClamps) {
  struct Case {
    float dip, strike, om, gms;
  } cases[] = {{30, 15, 30, 30}, {90, 15, 90, 90}, {120, 195, 60, 120}, {180, 195, 0, 180}};
  for (const Case& c : cases) {
    depth::Dips d = depth::foldip(c.dip, 105.0f);
    EXPECT_EQ(d.OMstrike, c.strike) << c.dip;
    EXPECT_EQ(d.OMdip, c.om) << c.dip;
    EXPECT_EQ(d.GMSdip, c.gms) << c.dip;
  }
  // The limits are not symmetric: depths are held to -99999 ... 9999 and properties to -99 ...
  // 999. Values inside pass through unchanged.
  EXPECT_EQ(depth::clampdepth(1e6f), 9999.0f);
  EXPECT_EQ(depth::clampdepth(-1e6f), -99999.0f);
  EXPECT_EQ(depth::clampdepth(12.5f), 12.5f);
  EXPECT_EQ(depth::clampprop(5000.0f), 999.0f);
  EXPECT_EQ(depth::clampprop(-5000.0f), -99.0f);
  EXPECT_EQ(depth::clampprop(0.0125f), 0.0125f);
}

// The pen's hundreds choose the tag, after taking off 800 for a contact pen; the units do not
// matter, so 201 is still the continued field. In runtarget the second flag moves the target on by
// one class, from contact to sheet and from sheet to line.
TEST(Tags, ByPenAndByRunType) {
  const char* tags[] = {" psdogrv", "  upcont", "    grav", "     mag", "  rtpmag", " psdomag"};
  for (int k = 0; k < 6; ++k) {
    int sheet = 100 * (k + 1);
    EXPECT_STREQ(depth::pentag(sheet), tags[k]);
    EXPECT_STREQ(depth::pentag(sheet + 800), tags[k]);
  }
  EXPECT_STREQ(depth::pentag(201), "  upcont");
  EXPECT_STREQ(depth::runtarget(true, false), "   sheet");
  EXPECT_STREQ(depth::runtarget(true, true), "    line");
  EXPECT_STREQ(depth::runtarget(false, false), " contact");
  EXPECT_STREQ(depth::runtarget(false, true), "   sheet");
}

TEST_F(Framework, SymbolsLabelsAndIndividualSolutions) {
  // Labels run 1 to 9, then A for 10 up to Z for 35; higher cluster numbers all share Z.
  EXPECT_EQ(depth::clusterlabel(9), '9');
  EXPECT_EQ(depth::clusterlabel(10), 'A');
  EXPECT_EQ(depth::clusterlabel(35), 'Z');
  EXPECT_EQ(depth::clusterlabel(36), 'Z');
  EXPECT_EQ(depth::clusterlabel(1), '1');
  // The units digit is replaced by 2, not increased by 2, which is why 201 gives 202.
  EXPECT_EQ(depth::symbolcode(400), 402);
  EXPECT_EQ(depth::symbolcode(1300), 1302);
  EXPECT_EQ(depth::symbolcode(201), 202);  // text mode, not page text
  // The sign of iplotr tells a dark background from a light one. Only the label changes colour
  // with it.
  for (int bg : {10, -10}) {
    SCOPED_TRACE(bg);
    pltsys1.iplotr = bg;
    depth::solsymbol(3.0f, 4.5f, 'c', 1200, 0.08f);
    depth::sollabel(1.0f, 2.0f, 36, 0.08f);
    depth::solindividual(5.0f, 6.0f);
    std::vector<Drawn> d = drawn();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].type, "text");
    EXPECT_EQ(d[0].text, "c");
    EXPECT_EQ(d[0].fill, "red");  // contact pens keep their colours
    EXPECT_DOUBLE_EQ(d[0].ux(), 3.0);
    EXPECT_DOUBLE_EQ(d[0].uy(), 4.5);
    EXPECT_EQ(d[1].text, "Z");
    EXPECT_EQ(d[1].fill, bg > 0 ? "white" : "black");
    EXPECT_EQ(d[2].type, "polygon");  // a diamond around the point
    ASSERT_EQ(d[2].xy.size(), 8u);
    // The canvas has 100 units to one plot unit. Opposite corners are averaged, so the test fixes
    // the diamond's centre at (5, 6) and leaves its size free.
    EXPECT_DOUBLE_EQ((d[2].xy[0] + d[2].xy[4]) / 2, 500.0);
    EXPECT_DOUBLE_EQ((d[2].xy[3] + d[2].xy[7]) / 2, 600.0);
  }
}

// The length is (18 + 2) / 20 = 1 plot unit, or 100 canvas units. The line starts at the solution
// and runs down the dip, so 150 degrees leans back towards smaller distances: cos 150 = -0.866,
// sin 150 = 0.5.
TEST_F(Framework, DipLinesAreATwentiethOfTheDepthRange) {
  pscale.zmin = -2.0f;
  pscale.zmax = 18.0f;  // lines of length 1
  struct Case {
    float dip, dx, dz;
  } cases[] = {{0, 1, 0}, {90, 0, 1}, {30, 0.8660254f, 0.5f}, {150, -0.8660254f, 0.5f}};
  for (const Case& c : cases) {
    depth::dipline(10.0f, 5.0f, c.dip, 400);
    // Reading the items also empties the list, so each pass sees just its own line.
    std::vector<Drawn> d = drawn();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].type, "line");
    EXPECT_EQ(d[0].fill, "DarkOrange1");
    ASSERT_EQ(d[0].xy.size(), 4u);
    EXPECT_DOUBLE_EQ(d[0].xy[0], 1000.0);
    EXPECT_DOUBLE_EQ(d[0].xy[1], 500.0);
    EXPECT_NEAR(d[0].xy[2], 1000.0 + 100.0 * c.dx, 1.0) << c.dip;
    EXPECT_NEAR(d[0].xy[3], 500.0 + 100.0 * c.dz, 1.0) << c.dip;
  }
}

TEST_F(Framework, RedrawDrawsTheSectionFrameAgainOverTheSolutions) {
  magprofile(11, 1.0, -1.0, [](double) { return 0.0f; });
  pscale = {0.0f, 10.0f, -1.0f, 4.0f};
  plot.vex = 1.0f;
  boxcol.iplotr = 10;
  boxcol.nhor = 640;
  boxcol.nvert = 480;
  // The section limits and display settings must be in place before this call, and the limits must
  // come out of it unchanged.
  sectionwindow();
  std::vector<Drawn> d = drawn();
  bool frame = false;
  for (const Drawn& i : d) frame = frame || i.type == "rectangle";
  EXPECT_TRUE(frame);
  EXPECT_EQ(pscale.xmin, 0.0f);
  EXPECT_EQ(pscale.xmax, 10.0f);
  EXPECT_GT(plot.xpix, 0.0f);  // the picking transform is set
  // The page transform: the section's left edge sits right of the page's.
  EXPECT_LT(plot.dxp(1), 0.0f);
}

// Both objects change globals when constructed and put them back when they leave scope, so a run
// must keep them alive for as long as it reads the shifted values.
TEST_F(Framework, ContinuedLevelAndContactMarkerAreUndoneExactly) {
  grvprofile(50, 1.0, 0.0, [](double) { return 0.0f; });
  for (int i = 1; i <= 50; ++i) grvdata.gz(i) = -0.1f * i;
  FArray<float, maxpts> before = grvdata.gz;
  switch_.icont = 2;
  contdata.nco = 50;
  contdata.zup = 0.3f;  // (z - 0.3) + 0.3 is not always z in floats
  angles.continc = 1.0e38f;
  Profile p;
  ASSERT_TRUE(profileof(6, p));
  {
    depth::ContinuedLevel level(p);
    depth::ContactMarker marker(p);
    // Altitudes are positive downwards, so raising the level by zup subtracts it.
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(grvdata.gz(i), before(i) - 0.3f);
    // For a gravity-type continued field the 1.0e38 marker gives way to 100 during a contact run,
    // and contactdirection passes that on with declination 0.
    EXPECT_EQ(angles.continc, 100.0f);
    float inc = 0, dec = 1;
    depth::contactdirection(p, inc, dec);
    EXPECT_EQ(inc, 100.0f);
    EXPECT_EQ(dec, 0.0f);
  }
  // The whole array is compared bit by bit, so the altitudes have to come back from a saved copy;
  // adding zup again could differ in the last bit.
  EXPECT_EQ(std::memcmp(before.v, grvdata.gz.v, sizeof before.v), 0);
  EXPECT_EQ(angles.continc, 1.0e38f);
  // Other profiles, and a magnetic-type continued field, are left alone.
  angles.continc = 60.0f;
  switch_.icont = 1;
  magprofile(5, 1.0, -1.0, [](double) { return 0.0f; });
  ASSERT_TRUE(profileof(6, p));
  {
    depth::ContactMarker marker(p);
    EXPECT_EQ(angles.continc, 60.0f);
  }
  ASSERT_TRUE(profileof(1, p));
  {
    depth::ContinuedLevel level(p);
    EXPECT_EQ(magdata.z(1), -1.0f);
  }
}

TEST_F(Framework, ContactValuesAreTheHorizontalDerivative) {
  // A cubic has the natural spline's slope away from the ends; a straight
  // line's slope is exact everywhere.
  magprofile(40, 0.5, 0.0, [](double x) { return static_cast<float>(3.0 * x - 7.0); });
  Profile p;
  ASSERT_TRUE(profileof(1, p));
  ASSERT_TRUE(depth::contactvalues(p));
  // The Profile is redirected to the scratch array work2, so a method reads the derivative through
  // p.a as if it were the field. The values last only until work2 is used again.
  EXPECT_EQ(&p.a(1), &work2.real(0, maxpts)(1));
  for (int i = 1; i <= 40; ++i) EXPECT_NEAR(p.a(i), 3.0f, 1e-4f) << i;
  EXPECT_EQ(magdata.a(1), -7.0f);  // the profile itself is unchanged
  magprofile(1, 0.5, 0.0, [](double) { return 1.0f; });
  ASSERT_TRUE(profileof(1, p));
  // One sample has no slope: the call fails and p.a still points at the profile.
  EXPECT_FALSE(depth::contactvalues(p));
  EXPECT_EQ(&p.a(1), magdata.a.v);
}

TEST_F(Framework, FieldParametersAreAskedForOnlyWhenMissing) {
  everything();
  // This replaces the dialog with one that counts its calls and fills in the results at once; the
  // fifth result is the button, 1 for OK and 0 for Cancel.
  eval("proc magparmsdlg {} {incr ::asked; set ::gvResult1 52000; set ::gvResult2 65;"
       " set ::gvResult3 3; set ::gvResult4 30; set ::gvResult5 $::answer}");
  eval("set ::asked 0; set ::answer 0");
  Profile p;
  ASSERT_TRUE(profileof(1, p));
  // A field strength of 0 means the parameters are not known yet.
  magxyz.ef(1) = 0.0f;
  EXPECT_FALSE(depth::depthfield(p));  // Cancel
  // The dialog had set its results even so; on Cancel they must not reach the workspace.
  EXPECT_EQ(magxyz.ef(1), 0.0f);
  eval("set ::answer 1");
  EXPECT_TRUE(depth::depthfield(p));
  EXPECT_EQ(magxyz.ef(1), 52000.0f);
  EXPECT_EQ(magxyz.ef(2), 65.0f);
  EXPECT_EQ(magxyz.azmuth, 30.0f);
  // The Profile was filled before the dialog, so its own inclination and declination have to be
  // updated along with magxyz.
  EXPECT_EQ(p.inc, 65.0f);
  EXPECT_EQ(p.dec, 3.0f);
  EXPECT_TRUE(depth::depthfield(p));  // known now
  ASSERT_TRUE(profileof(2, p));
  magxyz.ef(1) = 0.0f;
  EXPECT_TRUE(depth::depthfield(p));  // not the magnetic profile
  // Two calls in all, the cancelled one and the accepted one: known parameters and the gravity
  // profile ask nothing.
  EXPECT_EQ(eval("set ::asked"), "2");
}

// A method's kept values: defaults on first use only.
struct kept {
  int key;
  float v;
  // This is tested on each call of persistent, not just the first, so the key must never be 0
  // while the values are to be kept.
  static bool unused(const kept& k) { return k.key == 0; }
  static void defaults(kept& k) { k = {2, 5.0f}; }
};

TEST(Persistent, DefaultsOnFirstUseThenTheLastValues) {
  // The reference is to the one stored object of this type, so what is written through it is what
  // the next call returns.
  kept& a = depth::persistent<kept>();
  EXPECT_EQ(a.key, 2);
  EXPECT_EQ(a.v, 5.0f);
  a.v = 9.0f;
  EXPECT_EQ(depth::persistent<kept>().v, 9.0f);
  a.key = 0;  // a key back at 0 means first use again
  EXPECT_EQ(depth::persistent<kept>().v, 5.0f);
}

}  // namespace
