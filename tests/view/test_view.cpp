// Clear, ClrProf, Window and Reset on a real Tk canvas with a filled
// workspace: what each redraw keeps, the ranges of a zoom box, the return to
// the start-up view and the model pen.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/bridge.h"
#include "plot/display.h"
#include "view/operations.h"
#include "plot/tdraw.h"
#include "view/view.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

using canvastest::tcl;
using View = ViewTest;

// Temporary linework as a depth method, a terracing and a calculation leave
// it: a red curve in the profile window, solutions in the section.
void temporarylinework() {
  float x[3] = {5.0f, 10.0f, 20.0f};
  float v[3] = {0.0f, 50.0f, 100.0f};
  float z[3] = {2.0f, 3.0f, 4.0f};
  dplot(kviewcurve, pscale.xmin, pscale.xmax, magdata.amin, magdata.amax);
  curv1(x, v, 3, 1200, 2, "tmp");
  dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax);
  rescale();
  curv(x, z, 3, 1100, 1);
  curv1(grvdata.gx.data(), grvdata.g.data(), grvdata.ng, 300, 2, "gc");
  calc1.icalcd = 1;
}

// A rectangular body of four corners in the section.
void openmodel() {
  const float xb[4] = {10.0f, 20.0f, 20.0f, 10.0f};
  const float zb[4] = {2.0f, 2.0f, 6.0f, 6.0f};
  model.ncor = 4;
  model.nbod = 1;
  model.iopn = 2;
  for (int k = 1; k <= 4; ++k) {
    model1.xb(k) = xb[k - 1];
    model1.zb(k) = zb[k - 1];
    vertx.icrn(k) = k;
  }
  vertx.loca(1) = 0;
  vertx.ncrn(1) = 4;
}

// Segments wholly inside the profile window.
std::vector<Item> upper(const std::vector<Item>& segs) {
  std::vector<Item> out;
  for (const Item& s : segs)
    if (s.coords[1] < 200 && s.coords[3] < 200) out.push_back(s);
  return out;
}

TEST_F(View, ClearKeepsProfilesAltitudesDerivedProfilesAndModelOnly) {
  openmodel();
  clear();
  std::vector<std::string> start = picture();
  temporarylinework();
  ASSERT_NE(picture(), start);
  callcleardlg();
  EXPECT_EQ(picture(), start);
  EXPECT_EQ(calc1.icalcd, 0);
  EXPECT_TRUE(lines("red").empty());
  EXPECT_TRUE(lines("cyan").empty());

  // Observed profiles and altitudes with a diamond at every sample; derived
  // profiles as bare lines, the continued one with its raised altitude.
  EXPECT_EQ(lines("DarkOrange1").size(), 2u * (kn - 1));
  EXPECT_EQ(diamonds("DarkOrange1").size(), 2u * kn);
  EXPECT_EQ(lines("DeepSkyBlue").size(), 2u * (kng - 1));
  EXPECT_EQ(diamonds("DeepSkyBlue").size(), 2u * kng);
  EXPECT_EQ(upper(lines("DeepPink")).size(), kn - 1u);
  EXPECT_EQ(lines("DeepPink").size(), kn - 1u + 4u);  // and the model's outline
  EXPECT_EQ(lines("orange").size(), kng - 1u);
  EXPECT_EQ(lines("purple").size(), kn - 1u);
  EXPECT_EQ(lines("green").size(), 2u * (kn - 1));
  for (const char* c : {"orange", "purple", "green"}) EXPECT_TRUE(diamonds(c).empty());
  EXPECT_EQ(diamonds("DeepPink").size(), 4u);  // the model's corners

  // Each derived curve is scaled to its own range: its extremes touch the
  // top and bottom of the profile window.
  for (const char* c : {"DeepPink", "orange", "purple"}) {
    int top, bottom;
    yspan(upper(lines(c)), top, bottom);
    EXPECT_NEAR(top, 19, 1) << c;
    EXPECT_NEAR(bottom, 182, 1) << c;
  }
  std::vector<Item> green = lines("green");
  std::vector<Item> curve(green.begin(), green.begin() + (kn - 1));
  std::vector<Item> altitude(green.begin() + (kn - 1), green.end());
  int top, bottom;
  yspan(curve, top, bottom);
  EXPECT_NEAR(top, 19, 1);
  EXPECT_NEAR(bottom, 182, 1);
  // The continued altitude stands zup above the observation altitude.
  float zz = -0.1f - kzup;
  float py = (kmodeltop + kmodelheight * (zz - pscale.zmin) /
                              ((pscale.xmax - pscale.xmin) * kmodelheight / kwidth)) * kppi;
  for (const Item& s : altitude) {
    EXPECT_NEAR(s.coords[1], py, 1);
    EXPECT_NEAR(s.coords[3], py, 1);
  }
  // The observation altitudes are the top of the section (a diamond's
  // second vertex lies level with its centre).
  int section = 0;
  for (const Item& d : diamonds("DarkOrange1"))
    if (d.coords[3] > 200) {
      EXPECT_NEAR(d.coords[3], 240, 1);
      ++section;
    }
  EXPECT_EQ(section, kn);
}

TEST_F(View, ClrProfForgetsDerivedProfilesForGood) {
  clear();
  callclearprofdlg();
  EXPECT_EQ(switch_.irmag, 0);
  EXPECT_EQ(switch_.ipmag, 0);
  EXPECT_EQ(switch_.ipgrv, 0);
  EXPECT_EQ(switch_.icont, 0);
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* c : {"DeepPink", "orange", "purple", "green"})
      EXPECT_TRUE(lines(c).empty()) << c << " pass " << pass;
    EXPECT_EQ(lines("DarkOrange1").size(), 2u * (kn - 1));
    EXPECT_EQ(lines("DeepSkyBlue").size(), 2u * (kng - 1));
    clear();
  }
}

TEST_F(View, ContinuedProfileLiesOnThePositionsItCameFrom) {
  for (int icont : {1, 2, 3, 4, 5}) {
    SetUp();
    bool gravity = icont == 2 || icont == 4;
    const FArray<float, maxpts>& x = gravity ? grvdata.gx : magdata.x;
    const float altitude = gravity ? 0.0f : -0.1f;
    int n = gravity ? kng : kn;
    switch_.icont = icont;
    contdata.nco = n;
    range(contdata.co.data(), n, contdata.comin, contdata.comax);
    clear();
    std::vector<Item> green = lines("green");
    ASSERT_EQ(green.size(), 2u * (n - 1)) << icont;
    for (int k : {0, n - 2}) {
      EXPECT_NEAR(green[k].coords[0], pixelatx(x(k + 1), 0.0f, 40.0f), 1) << icont;
      EXPECT_NEAR(green[k].coords[2], pixelatx(x(k + 2), 0.0f, 40.0f), 1) << icont;
      const Item& raised = green[n - 1 + k];
      EXPECT_NEAR(raised.coords[0], pixelatx(x(k + 1), 0.0f, 40.0f), 1) << icont;
      float zbottom = pscale.zmin + 40.0f * kmodelheight / kwidth;
      float py = (kmodeltop + kmodelheight * (altitude - kzup - pscale.zmin) /
                                  (zbottom - pscale.zmin)) * kppi;
      EXPECT_NEAR(raised.coords[1], py, 1) << icont;
    }
  }
}

// Texts of the picture at canvas y within a band, by x.
std::vector<Item> textsnear(int y, int tolerance) {
  std::vector<Item> out;
  for (const Item& it : items())
    if (it.type == "text" && std::abs(it.y() - y) <= tolerance) out.push_back(it);
  return out;
}

TEST_F(View, WindowZoomsToTheBoxAndPutsItsTopAtTheSectionTop) {
  clear();
  const float x0 = pscale.xmin, x1 = pscale.xmax, z0 = pscale.zmin;
  const int ixmin = 200, ixmax = 400, izmin = 300, izmax = 400;
  window(ixmin, ixmax, izmin, izmax);
  float xmin = xatpixel(ixmin, x0, x1);
  float xmax = xatpixel(ixmax, x0, x1);
  float zmin = zatpixel(izmin, x0, x1, z0);
  EXPECT_NEAR(pscale.xmin, xmin, 1e-3f);
  EXPECT_NEAR(pscale.xmax, xmax, 1e-3f);
  EXPECT_NEAR(pscale.zmin, zmin, 1e-3f);
  // The bottom follows from the width and the exaggeration, not the box.
  EXPECT_NEAR(pscale.zmax, pscale.zmin + (pscale.xmax - pscale.xmin) * kmodelheight / kwidth,
              1e-3f);

  // Value ranges over the samples inside the new distance range only.
  auto inside = [&](const FArray<float, maxpts>& x, const FArray<float, maxpts>& v, int n,
                    float& lo, float& hi) {
    lo = range_start;
    hi = -range_start;
    for (int i = 1; i <= n; ++i)
      if (x(i) >= pscale.xmin && x(i) <= pscale.xmax) {
        lo = std::min(lo, v(i));
        hi = std::max(hi, v(i));
      }
  };
  float lo, hi;
  inside(magdata.x, magdata.a, kn, lo, hi);
  EXPECT_EQ(magdata.amin, lo);
  EXPECT_EQ(magdata.amax, hi);
  inside(grvdata.gx, grvdata.g, kng, lo, hi);
  EXPECT_EQ(grvdata.gmin, lo);
  EXPECT_EQ(grvdata.gmax, hi);
  inside(magdata.x, rmagdata.ra, kn, lo, hi);
  EXPECT_EQ(rmagdata.rmin, lo);
  EXPECT_EQ(rmagdata.rmax, hi);
  inside(grvdata.gx, pmagdata.pm, kng, lo, hi);
  EXPECT_EQ(pmagdata.pmmin, lo);
  EXPECT_EQ(pmagdata.pmmax, hi);
  inside(magdata.x, pgrvdata.pg, kn, lo, hi);
  EXPECT_EQ(pgrvdata.pgmin, lo);
  EXPECT_EQ(pgrvdata.pgmax, hi);
  inside(magdata.x, contdata.co, kn, lo, hi);
  EXPECT_EQ(contdata.comin, lo);
  EXPECT_EQ(contdata.comax, hi);

  // On the canvas: a magnetic sample inside the box sits where the new
  // distance range puts it, and the distance axis ends at the box's edges.
  int k = static_cast<int>(std::ceil(pscale.xmin)) + 1;  // sample at x = k - 1
  float px = pixelatx(magdata.x(k), pscale.xmin, pscale.xmax);
  bool found = false;
  for (const Item& d : diamonds("DarkOrange1"))
    if (std::abs(d.coords[1] - 100) < 90 && std::abs(d.coords[0] - px) <= 1.0f) found = true;
  EXPECT_TRUE(found) << "no magnetic diamond at x pixel " << px;
  std::vector<Item> xlabels = textsnear(190, 1);
  ASSERT_GE(xlabels.size(), 2u);
  EXPECT_NEAR(std::atof(xlabels[xlabels.size() - 2].text.c_str()), pscale.xmin, 0.06);
  EXPECT_NEAR(std::atof(xlabels.back().text.c_str()), pscale.xmax, 0.06);
  // The section's vertical axis is labelled with the box's top at its top edge.
  bool top = false;
  for (const Item& t : textsnear(240, 1))
    if (t.x() < 57 && std::fabs(std::atof(t.text.c_str()) - zmin) < 0.06) top = true;
  EXPECT_TRUE(top) << "no label " << zmin << " at the top of the section";
  // Canvas pixel y 240, the top of the section, now maps to the box's top.
  EXPECT_NEAR(plot.dyp(2) - 240.0f * plot.ypix, zmin, 1e-3f);
}

TEST_F(View, ResetReturnsExactlyToTheStartUpRanges) {
  clear();
  std::vector<std::string> start = picture();
  const pscale_t view = pscale;
  window(150, 300, 260, 300);
  window(100, 500, 100, 200);
  ASSERT_NE(pscale.xmin, view.xmin);
  callresetdlg();
  EXPECT_EQ(pscale.xmin, save.xminsav);
  EXPECT_EQ(pscale.xmax, save.xmaxsav);
  EXPECT_EQ(pscale.zmin, save.zminsav);
  EXPECT_EQ(pscale.zmax, view.zmax);
  EXPECT_EQ(magdata.amin, save.aminsav);
  EXPECT_EQ(magdata.amax, save.amaxsav);
  EXPECT_EQ(grvdata.gmin, save.gminsav);
  EXPECT_EQ(grvdata.gmax, save.gmaxsav);
  EXPECT_EQ(rmagdata.rmin, rmagdata.rminsav);
  EXPECT_EQ(rmagdata.rmax, rmagdata.rmaxsav);
  EXPECT_EQ(pmagdata.pmmin, pmagdata.pmminsav);
  EXPECT_EQ(pmagdata.pmmax, pmagdata.pmmaxsav);
  EXPECT_EQ(pgrvdata.pgmin, pgrvdata.pgminsav);
  EXPECT_EQ(pgrvdata.pgmax, pgrvdata.pgmaxsav);
  EXPECT_EQ(contdata.comin, contdata.cominsav);
  EXPECT_EQ(contdata.comax, contdata.comaxsav);
  EXPECT_EQ(picture(), start);
}

// Canvas pixel of distance x in the start-up view.
int startpixel(float x) { return static_cast<int>(pixelatx(x, 0.0f, 40.0f)); }

TEST_F(View, BoxesWithoutSpreadShowMinusTenToTen) {
  struct Case {
    const char* what;
    int ixmin, ixmax;
    bool gravity, magnetic;  // whose ranges become -10 ... 10
  } cases[] = {
      // One gravity and one magnetic sample (both at 20 km).
      {"one sample", startpixel(19.5f), startpixel(20.5f), true, true},
      // Beyond the last sample of both profiles.
      {"outside", startpixel(40.2f), startpixel(41.0f), true, true},
      // Two magnetic samples (25, 26) but one gravity sample (26).
      {"one gravity sample", startpixel(24.6f), startpixel(26.4f), true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    clear();
    window(c.ixmin, c.ixmax, 260, 300);
    auto ten = [&](float lo, float hi, bool expected, const char* name) {
      EXPECT_EQ(lo == -10.0f && hi == 10.0f, expected) << c.what << ": " << name << " " << lo
                                                       << " " << hi;
    };
    ten(grvdata.gmin, grvdata.gmax, c.gravity, "gravity");
    ten(pmagdata.pmmin, pmagdata.pmmax, c.gravity, "pseudomagnetic");
    ten(magdata.amin, magdata.amax, c.magnetic, "magnetic");
    ten(rmagdata.rmin, rmagdata.rmax, c.magnetic, "reduced to pole");
    ten(pgrvdata.pgmin, pgrvdata.pgmax, c.magnetic, "pseudogravity");
    // The profile window's vertical axis, set up for gravity, ends at -10 and 10.
    if (c.gravity) {
      bool low = false, high = false;
      for (const Item& t : items()) {
        if (t.type != "text" || t.x() > 57) continue;
        if (t.text == "-10" && std::abs(t.y() - 182) <= 1) low = true;
        if (t.text == "10" && std::abs(t.y() - 19) <= 1) high = true;
      }
      EXPECT_TRUE(low && high) << c.what;
    }
  }
}

TEST_F(View, FlatDerivedStretchInABoxIsWidened) {
  for (int i = 1; i <= kng; ++i) pmagdata.pm(i) = 7.0f;
  clear();
  window(200, 400, 260, 300);
  EXPECT_EQ(pmagdata.pmmin, -3.0f);
  EXPECT_EQ(pmagdata.pmmax, 17.0f);
  // The flat curve runs through the middle of the profile window.
  for (const Item& s : lines("orange")) {
    EXPECT_NEAR(s.coords[1], 101, 1);
    EXPECT_NEAR(s.coords[3], 101, 1);
  }
}

TEST_F(View, BoxWithoutWidthLeavesTheView) {
  clear();
  std::vector<std::string> start = picture();
  const pscale_t view = pscale;
  window(300, 300, 260, 300);
  window(400, 200, 260, 300);
  EXPECT_EQ(pscale.xmin, view.xmin);
  EXPECT_EQ(pscale.xmax, view.xmax);
  EXPECT_EQ(picture(), start);
}

// The rubber band's variables are shared with every dialog, so a box can be
// read back holding whatever a nested operation's dialog left there: the
// integer limits give a view of finite numbers, not an overflow.
TEST_F(View, BoxAtTheIntegerLimitsGivesAFiniteView) {
  clear();
  const float x0 = pscale.xmin, x1 = pscale.xmax, z0 = pscale.zmin;
  window(200, 400, INT_MIN, INT_MAX);
  EXPECT_NEAR(pscale.xmin, xatpixel(200, x0, x1), 1e-3f);
  EXPECT_TRUE(std::isfinite(pscale.zmin) && std::isfinite(pscale.zmax));
  EXPECT_NEAR(pscale.zmin, zatpixel(INT_MIN, x0, x1, z0), 1e-5f * std::fabs(pscale.zmin));
}

// Stand-ins for the rubber band: the box's coordinates as the canvas reports
// them, in the order BoxEnd assigns them (r1 r3 r2 r4), or a failed wait.
class WindowDialog : public View {
 protected:
  void SetUp() override {
    View::SetUp();
    Tcl_CreateCommand(canvastest::interp(), "GvResults", ET_COMMAND_GvResults, nullptr, nullptr);
  }
  void TearDown() override { tcl("catch {rename BoxInit {}}"); }
};

TEST_F(WindowDialog, BoxFromTheRubberBandZooms) {
  clear();
  tcl("proc BoxInit {} { lassign {200.0 300.0 400.5 400.0} "
      "::gvResult1 ::gvResult3 ::gvResult2 ::gvResult4 }");
  callwindowdlg();
  const pscale_t zoomed = pscale;
  std::vector<std::string> shown = picture();
  SetUp();
  clear();
  window(200, 400, 300, 400);
  EXPECT_EQ(zoomed.xmin, pscale.xmin);
  EXPECT_EQ(zoomed.xmax, pscale.xmax);
  EXPECT_EQ(zoomed.zmin, pscale.zmin);
  EXPECT_EQ(shown, picture());
}

TEST_F(WindowDialog, FailedWaitLeavesTheView) {
  clear();
  std::vector<std::string> start = picture();
  const pscale_t view = pscale;
  tcl("proc BoxInit {} { error {the main window is gone} }");
  callwindowdlg();
  EXPECT_EQ(pscale.xmin, view.xmin);
  EXPECT_EQ(pscale.xmax, view.xmax);
  EXPECT_EQ(picture(), start);
}

TEST_F(View, ClearDrawsTheModelInDeepPinkWindowAndResetKeepItsPen) {
  openmodel();
  switch_.irmag = 0;  // the reduced-to-pole curve is DeepPink too
  tdraw(1);
  clear();
  EXPECT_EQ(boxcol.icolor, 500);
  EXPECT_EQ(diamonds("DeepPink").size(), 4u);  // one per corner
  EXPECT_EQ(lines("DeepPink").size(), 4u);     // the closed outline

  // Window and Reset draw the model with whatever pen it has: here the
  // erasing pen (the background colour), then the foreground colour.
  tdraw(1);
  window(200, 400, 260, 300);
  EXPECT_EQ(boxcol.icolor, -7);
  EXPECT_TRUE(diamonds("DeepPink").empty());
  EXPECT_TRUE(lines("DeepPink").empty());
  EXPECT_EQ(lines("black").size(), 4u);
  tdraw(0);
  reset();
  EXPECT_EQ(boxcol.icolor, 0);
  EXPECT_TRUE(lines("DeepPink").empty());
  EXPECT_EQ(diamonds("white").size(), 4u);

  // A closed model is not drawn, and Clear leaves its pen alone.
  model.iopn = 0;
  tdraw(1);
  clear();
  EXPECT_EQ(boxcol.icolor, -7);
  EXPECT_TRUE(diamonds("white").empty());
  EXPECT_TRUE(lines("black").empty());
}

TEST(Tdraw, SetsTheModelDrawingMode) {
  struct Case {
    int iop, icolor, wantcolor, wantsw;
  } cases[] = {
      {1, 500, -7, -1}, {1, 0, -7, -1},  {2, 0, -7, -1},   {2, 500, 0, 1},
      {2, -7, 0, 1},    {0, -7, 0, 1},   {3, 500, 0, 1},   {-1, -7, 0, 1},
  };
  for (const Case& c : cases) {
    boxcol.icolor = c.icolor;
    boxcol.icsw = 99;
    tdraw(c.iop);
    EXPECT_EQ(boxcol.icolor, c.wantcolor) << c.iop << " " << c.icolor;
    EXPECT_EQ(boxcol.icsw, c.wantsw) << c.iop << " " << c.icolor;
  }
}

TEST_F(View, OverlayFilesThatCannotBeOpenedEndTheRedrawQuietly) {
  clear();
  std::vector<std::string> start = picture();
  const char* missing = "no such geology file [x] $y.txt";
  std::memcpy(switch_.gfile, missing, std::strlen(missing));
  std::memcpy(switch_.sfile, missing, std::strlen(missing));
  clear();
  EXPECT_EQ(picture(), start);
  // Fields never filled (NUL bytes) count as empty, as blank ones do.
  std::memset(switch_.gfile, 0, 80);
  std::memset(switch_.sfile, 0, 80);
  clear();
  EXPECT_EQ(picture(), start);
}

}  // namespace
}  // namespace viewtest
