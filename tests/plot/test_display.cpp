// Axes and the profile display on a real Tk canvas: window boxes, ticks and
// labels, titles, curves, the vertical exaggeration and rescale.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "plot/axes.h"
#include "plot/display.h"
#include "plot/page.h"
#include "plot/pixel.h"

namespace canvastest {
namespace {

using Display = CanvasTest;

// Canvas code as the start-up routine sets it, and the page set-up that the
// first full display makes.
void canvas(int code) {
  boxcol.iplotr = code;
  float xbd = 0, ybd = 0;
  const int isl[1] = {1};
  pltset(code, xbd, ybd, isl);
  // The sign only selects the background, so the size is looked up by magnitude. That must be 10
  // to 15, or the index a - 10 leaves the table.
  int a = std::abs(code);
  const int widths[6] = {640, 800, 1024, 1152, 1280, 1600};
  boxcol.nhor = widths[a - 10];
  // Height is three quarters of the width, which divides evenly for each entry: 1024 gives 768.
  boxcol.nvert = widths[a - 10] * 3 / 4;
  plot.vex = 1.0f;
}

// The items keep their creation order, so tests can compare whole label sequences.
std::vector<Item> texts() { return oftype(items(), "text"); }

std::vector<std::string> textsof(const std::vector<Item>& all) {
  std::vector<std::string> out;
  for (const Item& it : all) out.push_back(it.text);
  return out;
}

TEST_F(Display, WindowBoxesScaleWithTheCanvas) {
  struct Case {
    int code;
    std::vector<int> profile, model;
  } cases[] = {
      {10, {57, 19, 608, 182}, {57, 240, 608, 467}},
      {-10, {57, 19, 608, 182}, {57, 240, 608, 467}},
      {15, {144, 48, 1520, 456}, {144, 600, 1520, 1168}},
  };
  for (const Case& c : cases) {
    SetUp();
    canvas(c.code);
    // A variable rather than a constant, because dplot takes its last argument by reference and
    // the model view writes to it.
    float amax = 50.0f;
    dplot(kviewprofile, 0.0f, 100.0f, -50.0f, amax);
    std::vector<Item> all = items();
    ASSERT_FALSE(all.empty());
    // dplot draws the frame after the axes and titles, so it is the last item on the canvas.
    EXPECT_EQ(all.back().type, "rectangle");
    EXPECT_EQ(all.back().coords, c.profile) << c.code;
    EXPECT_EQ(all.back().outline, c.code < 0 ? "black" : "white");
    float zmax = 0.0f;
    // The model view is added to the same canvas without clearing, so the last item is now its own
    // frame. At code 15 it starts at 0.9 * 160 = 144 and ends at 9.5 * 160 = 1520.
    dplot(kviewmodel, 0.0f, 100.0f, -1.0f, zmax);
    all = items();
    EXPECT_EQ(all.back().type, "rectangle");
    EXPECT_EQ(all.back().coords, c.model) << c.code;
  }
}

TEST_F(Display, XaxisExampleTicksAndLabels) {
  canvas(10);
  float zmax = 1.0f;
  // The curve view sets the window without drawing, so the items counted below come from xaxis
  // alone.
  dplot(kviewcurve, -2.5f, 3.0f, 0.0f, zmax);
  const float dxp[2] = {-2.5f, 3.0f};
  const float dyp[2] = {0.0f, 1.0f};
  // A major tick and a label come at every second multiple of the spacing, that is at multiples of
  // 2.
  int ip = 2;
  xaxis(dxp, dyp, 1.0f, ip, 0.12f, "(f6.2)", 6);
  std::vector<Item> all = items();
  std::vector<Item> lines = oftype(all, "line");
  // minor ticks at -2 ... 3 on both edges, then major ticks at -2, 0, 2
  ASSERT_EQ(lines.size(), 18u);
  const float minor[6] = {-2, -1, 0, 1, 2, 3};
  const float major[3] = {-2, 0, 2};
  int bottom = pixely(0.0f), top = pixely(1.0f);
  // x positions exact; lengths 0.06 and 0.12 inch (3.84 and 7.68 pixels) inward
  auto check = [&](const Item& b, const Item& t, float v, int len) {
    int px = pixelx(v);
    EXPECT_EQ(b.coords[0], px);
    EXPECT_EQ(b.coords[2], px);
    EXPECT_EQ(b.coords[1], bottom);
    EXPECT_NEAR(bottom - b.coords[3], len, 1) << v;
    EXPECT_EQ(t.coords[0], px);
    EXPECT_EQ(t.coords[1], top);
    EXPECT_NEAR(t.coords[3] - top, len, 1) << v;
    EXPECT_EQ(b.fill, "white");
    EXPECT_EQ(b.dash, "");
  };
  // Lines come in pairs, bottom then top, and the minor ticks precede the major ones. That puts
  // the major pairs at index 12 and up.
  for (int k = 0; k < 6; ++k) check(lines[2 * k], lines[2 * k + 1], minor[k], 4);
  for (int k = 0; k < 3; ++k) check(lines[12 + 2 * k], lines[13 + 2 * k], major[k], 7);
  std::vector<Item> labels = oftype(all, "text");
  ASSERT_EQ(labels.size(), 5u);
  // The labels at the major ticks come first, then the two range ends. The ends are labelled even
  // where no tick falls, as at -2.50.
  EXPECT_EQ(textsof(labels), (std::vector<std::string>{"-2.00", "0.00", "2.00", "-2.50", "3.00"}));
  const float at[5] = {-2, 0, 2, -2.5f, 3};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(labels[k].x(), pixelx(at[k]));
    // The labels stand 0.12 inch below the axis, since page inches in y are counted from the top.
    EXPECT_EQ(labels[k].y(), topixel((0.0f * pltsys2.yscain + 0.12f + pltsys2.yoffin) * 64.0f));
    EXPECT_EQ(labels[k].anchor, "center");
    EXPECT_EQ(labels[k].fill, "white");
    EXPECT_EQ(labels[k].font, "Helvetica 7 normal");
  }
}

TEST_F(Display, AxisSpacingRaisedAndEndLabelsOnly) {
  canvas(10);
  float zmax = 10.0f;
  dplot(kviewcurve, 0.0f, 10.0f, 0.0f, zmax);
  const float dxp[2] = {0.0f, 10.0f};
  const float dyp[2] = {0.0f, 10.0f};
  // Zero would give no label interval, so xaxis replaces it with 1. ip is therefore a variable
  // that the call may change.
  int ip = 0;
  xaxis(dxp, dyp, 5.0f, ip, 0.12f, "(f6.1)", 6);
  EXPECT_EQ(ip, 1);  // the caller's variable is raised
  // With ip raised to 1, the values 0, 5 and 10 are each both minor and major: 3 * 2 + 3 * 2 = 12
  // lines.
  EXPECT_EQ(oftype(items(), "line").size(), 12u);
  SetUp();
  canvas(10);
  dplot(kviewcurve, 0.0f, 10.0f, 0.0f, zmax);
  ip = 2;
  // A spacing of zero means no ticks, but the two range ends are still labelled.
  xaxis(dxp, dyp, 0.0f, ip, 0.12f, "(f6.1)", 6);
  std::vector<Item> all = items();
  EXPECT_TRUE(oftype(all, "line").empty());
  EXPECT_EQ(textsof(all), (std::vector<std::string>{"0.0", "10.0"}));
  SetUp();
  canvas(10);
  dplot(kviewcurve, 0.0f, 10.0f, 0.0f, zmax);
  // Zero characters switches all labels off and keeps the ticks. ip is still 2, so 0, 5 and 10 are
  // minor but only 0 and 10 major: 6 + 4 = 10 lines.
  xaxis(dxp, dyp, 5.0f, ip, 0.12f, "(f6.1)", 0);  // ticks only: 0, 5, 10 and 0, 10
  all = items();
  EXPECT_TRUE(oftype(all, "text").empty());
  EXPECT_EQ(oftype(all, "line").size(), 10u);
}

TEST_F(Display, YaxisTicksTheSameWhicheverWayTheRangeRuns) {
  for (bool reversed : {true, false}) {
    SetUp();
    canvas(10);
    // The first element belongs to the bottom edge, so the reversed case puts 10 at the bottom,
    // like a depth axis.
    const float dyp[2] = {reversed ? 10.0f : 0.0f, reversed ? 0.0f : 10.0f};
    float zmax = dyp[1];
    dplot(kviewcurve, 0.0f, 1.0f, dyp[0], zmax);
    const float dxp[2] = {0.0f, 1.0f};
    int ip = 2;
    yaxis(dyp, dxp, 1.0f, ip, 0.12f, "(f6.1)", 6);
    std::vector<Item> all = items();
    std::vector<Item> lines = oftype(all, "line");
    // Eleven minor and six major ticks, on the left and right edges.
    ASSERT_EQ(lines.size(), 11u * 2 + 6 * 2);
    int left = pixelx(0.0f), right = pixelx(1.0f);
    for (int k = 0; k <= 10; ++k) {  // minor ticks from 0 up to 10, inward
      const Item& l = lines[2 * k];
      const Item& r = lines[2 * k + 1];
      EXPECT_EQ(l.coords[1], pixely(static_cast<float>(k))) << reversed;
      EXPECT_EQ(l.coords[0], left);
      EXPECT_NEAR(l.coords[2] - left, 4, 1);
      EXPECT_EQ(r.coords[0], right);
      EXPECT_NEAR(right - r.coords[2], 4, 1);
    }
    // Major ticks start at index 22, after the eleven minor pairs.
    for (int k = 0; k <= 5; ++k) EXPECT_NEAR(lines[22 + 2 * k].coords[2] - left, 7, 1);
    std::vector<Item> labels = oftype(all, "text");
    // The tick labels rise from 0 to 10 in both directions. Only the two end labels follow the
    // order of dyp.
    std::vector<std::string> want = {"0.0", "2.0", "4.0", "6.0", "8.0", "10.0", "0.0", "10.0"};
    if (reversed) std::swap(want[6], want[7]);  // the ends: dyp(1), then dyp(2)
    EXPECT_EQ(textsof(labels), want);
    // labels stand left of the axis: centred (6 - 1) x 0.12 / 2 inch to the left
    EXPECT_EQ(labels[0].x(), topixel((0.0f * pltsys2.xscain - 0.3f + pltsys2.xoffin) * 64.0f));
    EXPECT_EQ(labels[1].y(), pixely(2.0f));
  }
}

TEST_F(Display, LabelsTakeTheFirstCharactersOfTheEditField) {
  struct Case {
    // del is the tick spacing and ip is 2 below, so labels fall on multiples of 2 * del. For 1.0e5
    // to 5.0e5 these are 200000 and 400000, followed by the two ends.
    float lo, hi, del;
    const char* fmt;
    std::vector<std::string> want;  // the major ticks, then the two ends
  } cases[] = {
      // the zero before the point goes when the field would overflow
      {-0.004f, 0.004f, 0.002f, "(f6.4)", {"-.0040", "0.0000", "0.0040", "-.0040", "0.0040"}},
      // "(f7.0)" shown as 6 characters: no point; too wide: asterisks
      {1.0e5f, 5.0e5f, 1.0e5f, "(f7.0)", {"200000", "400000", "100000", "500000"}},
      {-0.0f, 10.0f, 5.0f, "(f6.1)", {"0.0", "10.0", "0.0", "10.0"}},  // no -0
  };
  for (const Case& c : cases) {
    SetUp();
    canvas(10);
    float zmax = 1.0f;
    dplot(kviewcurve, c.lo, c.hi, 0.0f, zmax);
    const float dxp[2] = {c.lo, c.hi};
    const float dyp[2] = {0.0f, 1.0f};
    int ip = 2;
    xaxis(dxp, dyp, c.del, ip, 0.12f, c.fmt, 6);
    EXPECT_EQ(textsof(texts()), c.want) << c.fmt;
  }
  SetUp();
  canvas(10);
  float zmax = 1.0f;
  dplot(kviewcurve, 0.0f, 1.0f, 0.0f, zmax);
  const float dxp[2] = {-12345.0f, 1.0e6f};
  const float dyp[2] = {0.0f, 1.0f};
  int ip = 1;
  xaxis(dxp, dyp, 0.0f, ip, 0.12f, "(f7.0)", 6);
  // "-12345." just fills seven characters and loses its point when cut to six. "1000000." needs
  // eight, so the field turns to asterisks before it is cut.
  EXPECT_EQ(textsof(texts()), (std::vector<std::string>{"-12345", "******"}));
}

TEST_F(Display, ProfileAxesLabelsAndTitles) {
  canvas(10);
  float amax = 50.0f;
  dplot(kviewprofile, 0.0f, 100.0f, -50.0f, amax);
  std::vector<Item> all = texts();
  std::vector<std::string> t = textsof(all);
  // distance axis (r = 41.3): ticks every 5, labels every 10, "(f7.0)", no point
  for (const char* want : {"10", "20", "90", "100"})
    EXPECT_NE(std::find(t.begin(), t.end(), want), t.end()) << want;
  // A whole number in "(f7.0)" ends in a point, which has to disappear when only six characters
  // are shown.
  for (const std::string& s : t) EXPECT_EQ(s.find('.'), std::string::npos) << s;
  // all is captured by reference, so after it is refilled further down the same lambda searches
  // the new items.
  auto at = [&](const std::string& s) {
    return std::find_if(all.begin(), all.end(), [&](const Item& it) { return it.text == s; });
  };
  auto distance = at("Distance");
  ASSERT_NE(distance, all.end());
  EXPECT_EQ(distance->fill, "DeepSkyBlue");
  // Halfway between the window edges, and 0.54 inch below the bottom edge on the next line.
  EXPECT_NEAR(distance->x(), (57.6 + 608) / 2, 1);
  EXPECT_NEAR(distance->y(), 182.4 + 0.54 * 64, 1);
  // "Amplitude" in DarkOrange1 with no gravity profile, nine letters
  auto a = at("A");
  ASSERT_NE(a, all.end());
  EXPECT_EQ(a->fill, "DarkOrange1");
  EXPECT_NEAR(a->x(), 57.6 - 0.58 * 64, 1);
  std::string word;
  // The title is stored as one item per letter, so it is put together again from the run of
  // one-character texts that starts at "A".
  for (auto it = a; it != all.end() && it->text.size() == 1; ++it) word += it->text;
  EXPECT_EQ(word, "Amplitude");

  SetUp();
  canvas(10);
  // With the gravity switch on, the title of the vertical axis changes colour. It is set after
  // SetUp, which clears the workspace.
  switch_.igrv = 1;
  dplot(kviewprofile, 0.0f, 100.0f, -50.0f, amax);
  all = texts();
  EXPECT_EQ(at("A")->fill, "DeepSkyBlue");
}

TEST_F(Display, ModelWindowTitleAndTicksOnlyDistanceAxis) {
  canvas(10);
  float zmax = 0.0f;
  dplot(kviewmodel, 0.0f, 100.0f, 0.0f, zmax);
  std::vector<Item> all = texts();
  std::string word;
  for (const Item& it : all)
    if (it.text.size() == 1 && std::isalpha(static_cast<unsigned char>(it.text[0]))) {
      // One-character texts that are letters belong to the vertical title. The isalpha test keeps
      // a one-digit label such as "0" out of the word.
      word += it.text;
      EXPECT_EQ(it.fill, "DeepSkyBlue");
    } else {
      // A number at or beyond the left window edge would mean that the distance axis was labelled
      // in this view as well.
      EXPECT_LT(it.x(), 57);  // only the depth axis is labelled, left of the window
    }
  EXPECT_EQ(word, "Elevation");
}

TEST_F(Display, RightEdgeRoundsUpToThousandths) {
  canvas(10);
  float amax = 1.0f;
  dplot(kviewprofile, 0.0f, 12.3456f, 0.0f, amax);
  // 12.3456 goes up to the next thousandth, 12.346, in both the profile and the model view.
  EXPECT_NEAR(plot.dxp(2), 12.346f, 2e-6f);
  float zmax = 0.0f;
  dplot(kviewmodel, 0.0f, 12.3456f, 0.0f, zmax);
  EXPECT_NEAR(plot.dxp(2), 12.346f, 2e-6f);
  EXPECT_EQ(plot.dxp(1), 0.0f);
  dplot(kviewcurve, 0.0f, 100.0f, 0.0f, amax);
  // A value that is already whole is moved up too, so 100 becomes about 100.001 and not 100.
  EXPECT_GT(plot.dxp(2), 100.0f);
  EXPECT_LE(plot.dxp(2), 100.0011f);
}

TEST_F(Display, VerticalExaggerationScalesTheDepthRange) {
  canvas(10);
  float z1 = 0.0f, z2 = 0.0f;
  plot.vex = 1.0f;
  dplot(kviewmodel, 0.0f, 100.0f, -2.0f, z1);
  // At exaggeration 1 the depth range is the distance range times window height over width: 100 *
  // 3.55 / 8.6 = 41.28. From the top at -2 the bottom is at 39.28, and dplot returns it through
  // its last argument.
  EXPECT_NEAR(z1, -2.0f + 100.0f * 3.55f / 8.6f, 1e-4f);
  EXPECT_EQ(plot.dyp(1), z1);
  EXPECT_EQ(plot.dyp(2), -2.0f);
  // User units per inch, here about 11.63. yscale has the same size but a negative sign, because
  // depth grows downward.
  EXPECT_NEAR(plot.xscale, 100.001f / 8.6f, 1e-3f);
  EXPECT_NEAR(plot.yscale, -(z1 + 2.0f) / 3.55f, 1e-4f);
  plot.vex = 2.0f;
  dplot(kviewmodel, 0.0f, 100.0f, -2.0f, z2);
  // Doubling the exaggeration halves the depth range, from 41.28 to 20.64, with the top held at
  // -2.
  EXPECT_NEAR(z2 + 2.0f, (z1 + 2.0f) / 2.0f, 1e-4f);
  // the section keeps its aspect: a distance unit is vex depth units tall
  EXPECT_NEAR(-plot.yscale * 2.0f, plot.xscale, 1e-3f);
  plot.vex = 0.0f;  // not positive: counts as 1
  dplot(kviewmodel, 0.0f, 100.0f, -2.0f, z2);
  EXPECT_FLOAT_EQ(z2, z1);
}

TEST_F(Display, CurveViewDrawsNothing) {
  canvas(10);
  float amax = 5.0f;
  dplot(kviewcurve, 0.0f, 10.0f, -5.0f, amax);
  EXPECT_TRUE(items().empty());
  // The window is in force although nothing was drawn, so a curve can be placed in it straight
  // away.
  EXPECT_EQ(pixelx(0.0f), 57);
  EXPECT_EQ(pixely(-5.0f), 182);
  EXPECT_EQ(pixely(5.0f), 19);
  dplot(7, 0.0f, 10.0f, -5.0f, amax);  // no such view
  EXPECT_TRUE(items().empty());
}

TEST_F(Display, CurvesWithAndWithoutSymbols) {
  canvas(10);
  float amax = 5.0f;
  dplot(kviewcurve, 0.0f, 10.0f, -5.0f, amax);
  const float x[4] = {1, 2, 3, 4};
  const float y[4] = {0, 1, -1, 2};
  // curv draws the line with the given pen and the symbols with that code plus 1, so 400 leads to
  // 401: the same colour with one symbol for all points.
  curv(x, y, 4, 400, 2);
  std::vector<Item> all = items();
  // Four points make three segments, followed by four diamonds.
  ASSERT_EQ(all.size(), 7u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(all[k].type, "line");
  for (int k = 3; k < 7; ++k) {
    EXPECT_EQ(all[k].type, "polygon");
    EXPECT_EQ(all[k].outline, "DarkOrange1");
    EXPECT_EQ(all[k].fill, "black");
    int px = pixelx(x[k - 3]), py = pixely(y[k - 3]);
    EXPECT_EQ(all[k].coords, (std::vector<int>{px, py + 1, px + 1, py, px, py - 1, px - 1, py}));
  }
  curv(x, y, 4, -7, 2);  // erased together with its symbols
  all = items();
  // Erasing adds seven more items in the background colour and deletes none of the first seven.
  ASSERT_EQ(all.size(), 14u);
  // Items 7 to 9 are lines and carry their colour in fill. The diamonds after them carry it in the
  // outline.
  for (int k = 7; k < 14; ++k) EXPECT_EQ(k < 10 ? all[k].fill : all[k].outline, "black");
  tcl(".f.c delete all");
  curv(x, y, 4, 401, 2);  // code 402 is a text mode: no symbols
  curv(x, y, 4, 403, 2);  // 404: symbol of each point
  curv1(x, y, 4, 500, 2, "co");
  all = items();
  // Three segments from each of the three calls. Only four diamonds appear in all, and the "co"
  // given to curv1 is not drawn as text.
  EXPECT_EQ(oftype(all, "line").size(), 9u);
  EXPECT_EQ(oftype(all, "polygon").size(), 4u);
  EXPECT_TRUE(oftype(all, "text").empty());
}

TEST_F(Display, Curv2ShiftsWithoutTouchingTheData) {
  canvas(10);
  float zmax = 0.0f;
  dplot(kviewmodel, 0.0f, 600.0f, 0.0f, zmax);
  std::vector<float> x(600), y(600);
  for (int i = 0; i < 600; ++i) {
    x[i] = static_cast<float>(i);
    y[i] = 0.1f * static_cast<float>(i % 7) + 0.3f;
  }
  // A copy to prove that the shift is applied on the way to the canvas and not written back into
  // the caller's array.
  const std::vector<float> y0 = y;
  curv2(x.data(), y.data(), 0.7f, 600, 200);
  EXPECT_EQ(y, y0);
  std::vector<Item> lines;
  // The model view has already drawn its ticks as lines, so the curve is picked out by its pen
  // colour: 200 is green.
  for (const Item& it : oftype(items(), "line"))
    if (it.fill == "green") lines.push_back(it);
  ASSERT_EQ(lines.size(), 599u);
  for (int i = 0; i < 599; ++i) {
    if (i > 0) {
      // Each segment must start where the previous one ended, so a gap anywhere along the 600
      // points would show.
      EXPECT_EQ(lines[i].coords[0], lines[i - 1].coords[2]);
      EXPECT_EQ(lines[i].coords[1], lines[i - 1].coords[3]);
    }
    EXPECT_EQ(lines[i].coords[3], pixely(y[i + 1] - 0.7f));
  }
}

TEST_F(Display, RescaleKeepsPixelsAndMapsThemBack) {
  for (int code : {10, 15}) {
    SetUp();
    canvas(code);
    float zmax = 0.0f;
    dplot(kviewmodel, 10.0f, 50.0f, -1.0f, zmax);
    const float xs[3] = {10.0f, 31.0f, 50.0f};
    const float zs[3] = {-1.0f, 2.0f, zmax};
    int px[3], py[3];
    for (int k = 0; k < 3; ++k) {
      // Positions are recorded before rescale, which changes the user range but should leave
      // points where they are.
      px[k] = pixelx(xs[k]);
      py[k] = pixely(zs[k]);
    }
    rescale();
    // Pixels per inch, as the page is 10 inches wide: 64 at code 10 and 160 at code 15.
    float s = static_cast<float>(boxcol.nhor) / 10.0f;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(pixelx(xs[k]), px[k], 1) << code;
      EXPECT_NEAR(pixely(zs[k]), py[k], 1) << code;
      // canvas pixel back to user units
      float ux = plot.dxp(1) + static_cast<float>(px[k]) * plot.xpix;
      // Pixel 0 is the top edge, where dyp(2) applies. ypix is negative in this view, so
      // subtracting makes depth grow down the canvas.
      float uz = plot.dyp(2) - static_cast<float>(py[k]) * plot.ypix;
      // A pixel position has lost its fraction, which can be nearly a whole pixel, so the way back
      // is allowed 1.5 pixels.
      EXPECT_NEAR(ux, xs[k], 1.5f * std::fabs(plot.xpix)) << code;
      EXPECT_NEAR(uz, zs[k], 1.5f * std::fabs(plot.ypix)) << code;
    }
    EXPECT_NEAR(plot.xpix, plot.xscale / s, 1e-6f);
    EXPECT_NEAR(plot.ypix, plot.yscale / s, 1e-6f);
    // After rescale the range covers the full 10 by 7.5 inch page instead of the window. Here
    // xscale is 40.001 / 8.6 = 4.65 units per inch, so the page spans about 46.5 units.
    EXPECT_NEAR(plot.dxp(2) - plot.dxp(1), plot.xscale * 10.0f, 1e-3f);
    EXPECT_NEAR(plot.dyp(2) - plot.dyp(1), plot.yscale * 7.5f, 1e-3f);
  }
}

}  // namespace
}  // namespace canvastest
