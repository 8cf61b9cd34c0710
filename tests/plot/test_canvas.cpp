// Primitives, page set-up, pens and symbols on a real Tk canvas.
#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "plot/page.h"
#include "plot/pixel.h"
#include "plot/text.h"

namespace canvastest {
namespace {

using Canvas = CanvasTest;

// Page set-up for code, then a window over the whole page with user units =
// page inches (x right from the left edge, y up from the bottom).
void pagewindow(int code) {
  float xbd = 0, ybd = 0;
  const int isl[1] = {1};
  pltset(code, xbd, ybd, isl);
  const float dxp[2] = {0.0f, 10.0f};
  const float dyp[2] = {0.0f, 7.5f};
  // Entry 0 is the window size, entry 2 its offset from the left or bottom edge and entry 3 the
  // page size, all in inches. Size 10 at offset 0 on a page of 10 makes user units equal to
  // inches.
  const float xps[4] = {10.0f, 0.0f, 0.0f, 10.0f};
  const float yps[4] = {7.5f, 0.0f, 0.0f, 7.5f};
  // Starts at 1 so that the check below proves scale cleared it.
  int ier = 1;
  scale(dxp, dyp, xps, yps, ier);
  EXPECT_EQ(ier, 0);
}

TEST_F(Canvas, PageSetUpPerCode) {
  struct Case {
    int code;
    const char* width;
    const char* height;
    const char* bg;
    // Pixels per page inch: the page is 10 inches wide, so 1024 pixels give 102.4.
    float xyppin;
  } cases[] = {
      {10, "640", "480", "black", 64.0f},
      {-12, "1024", "768", "white", 102.4f},
      {15, "1600", "1200", "black", 160.0f},
  };
  for (const Case& c : cases) {
    // One test body runs several cases, so the canvas and plot state are reset by hand before
    // each.
    SetUp();
    float xbd = 0, ybd = 0;
    const int isl[1] = {1};
    pltset(c.code, xbd, ybd, isl);
    EXPECT_EQ(tcl(".f.c cget -width"), c.width) << c.code;
    EXPECT_EQ(tcl(".f.c cget -height"), c.height) << c.code;
    EXPECT_EQ(tcl(".f.c cget -background"), c.bg) << c.code;
    EXPECT_EQ(pltsys1.xyppin, c.xyppin);
    EXPECT_EQ(pltsys1.iplotr, c.code);
    EXPECT_EQ(pltsys1.iu, 1);
    EXPECT_EQ(xbd, 10.0f);
    EXPECT_EQ(ybd, 7.5f);
    // interp() withdraws the main window when it starts, so page set-up has to bring it back.
    EXPECT_EQ(tcl("wm state ."), "normal");
  }
}

TEST_F(Canvas, RejectedCodeLeavesTheCanvasAlone) {
  // An earlier test may have left the window showing, so it is hidden first to make the last check
  // mean something.
  tcl("wm withdraw .");
  // Accepted codes have a magnitude from 10 to 15. 9 and 16 sit just outside that range on each
  // side, with both signs.
  for (int code : {9, -9, 16, -16, 0, 100}) {
    float xbd = -1, ybd = -1;
    const int isl[1] = {1};
    pltset(code, xbd, ybd, isl);
    // The refused code is still recorded, while the page size keeps its -1 and xyppin the zero
    // from SetUp.
    EXPECT_EQ(pltsys1.iplotr, code);
    EXPECT_EQ(xbd, -1.0f);
    EXPECT_EQ(pltsys1.xyppin, 0.0f);
    EXPECT_EQ(tcl(".f.c cget -width"), "640");
    EXPECT_EQ(tcl(".f.c cget -background"), "black");
    EXPECT_EQ(tcl("wm state ."), "withdrawn");
  }
}

TEST_F(Canvas, FrameIsWhiteOnBlackAndBlackOnWhite) {
  for (int code : {10, -12}) {
    SetUp();
    pagewindow(code);
    const float dxp[2] = {0.0f, 1.0f};
    const float xps[4] = {8.6f, 0.0f, 0.9f, 10.0f};
    // The window is 2.55 inches high with its bottom 4.65 inches above the page edge, so its top
    // lies 7.5 - 4.65 - 2.55 = 0.3 inch below the top of the page.
    const float yps[4] = {2.55f, 0.0f, 4.65f, 7.5f};
    int ier = 0;
    // The frame depends on the window in inches and not on the user range, so the same range
    // serves both axes.
    scale(dxp, dxp, xps, yps, ier);
    neatl();
    std::vector<Item> all = items();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].type, "rectangle");
    EXPECT_EQ(all[0].outline, code < 0 ? "black" : "white");
    float s = pltsys1.xyppin;
    // Canvas y runs downward: the top edge at 0.3 inch comes first, then the bottom at 7.5 - 4.65
    // = 2.85 inches.
    EXPECT_EQ(all[0].coords, (std::vector<int>{topixel(0.9f * s), topixel(0.3f * s),
                                               topixel(9.5f * s), topixel(2.85f * s)}));
  }
}

TEST_F(Canvas, PenColoursAndDashes) {
  // The hundreds of a pen select the colour and the remainder the dash pattern: 1203 is colour 12,
  // red, with pattern 3, "-.". A negative pen draws in the background colour, so -7 is black on
  // canvas 10 and white on -12.
  struct Case {
    int code, ipn;
    const char* fill;
    const char* dash;
  } cases[] = {
      {10, 1203, "red", "-."},     {10, 1205, "red", ""},        {10, 1200, "red", ""},
      {10, 203, "green", "-."},    {10, -7, "black", ""},        {10, 0, "white", ""},
      {-12, 0, "black", ""},       {-12, 700, "DarkGray", ""},   {-12, 800, "LightGray", ""},
      {-12, 1500, "white", ""},    {-12, -7, "white", ""},       {10, 1504, "black", "-.."},
      {15, 901, "blue", "."},      {15, 1102, "cyan", "-"},      {10, 1206, "red", "_"},
      {10, 1207, "red", "_."},
  };
  for (const Case& c : cases) {
    SetUp();
    pagewindow(c.code);
    const float x[2] = {1.0f, 2.0f};
    const float y[2] = {1.0f, 1.0f};
    // The fourth argument is 0 to start a new polyline and 1 to go on from the saved pen position.
    line(x, y, 2, 0, c.ipn);
    std::vector<Item> all = items();
    ASSERT_EQ(all.size(), 1u) << c.ipn;
    EXPECT_EQ(all[0].type, "line");
    EXPECT_EQ(all[0].fill, c.fill) << c.ipn << " on " << c.code;
    EXPECT_EQ(all[0].dash, c.dash) << c.ipn << " on " << c.code;
  }
}

TEST_F(Canvas, PolylineSegmentsAndContinuation) {
  pagewindow(10);
  const float x[3] = {1.0f, 2.0f, 3.0f};
  const float y[3] = {1.0f, 2.0f, 1.0f};
  line(x, y, 1, 0, 400);  // one point: the pen only moves
  EXPECT_TRUE(items().empty());
  line(x, y, 3, 1, 400);  // same pen, continued: from (1, 1) through all three
  std::vector<Item> all = items();
  // The pen already stands on the first point, so continuing adds a segment of zero length before
  // the two real ones. At 64 pixels per inch, (1, 1) is x = 64 and y = (7.5 - 1) * 64 = 416.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].coords, (std::vector<int>{64, 416, 64, 416}));
  EXPECT_EQ(all[1].coords, (std::vector<int>{64, 416, 128, 352}));
  EXPECT_EQ(all[2].coords, (std::vector<int>{128, 352, 192, 416}));
  const float x2[1] = {4.0f};
  const float y2[1] = {2.0f};
  line(x2, y2, 1, 1, 400);  // joins on at the saved point
  all = items();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[3].coords, (std::vector<int>{192, 416, 256, 352}));
  line(x2, y2, 1, 1, 300);  // another pen does not continue
  EXPECT_EQ(items().size(), 4u);
  // The new pen is remembered although nothing was drawn, because continuation depends on the pen
  // of the previous call.
  EXPECT_EQ(pltsys2.ipnold, 300);
}

TEST_F(Canvas, ScaleMapsRangeOntoWindowEitherWayUp) {
  pagewindow(10);
  const float dxp[2] = {-5.0f, 5.0f};
  const float dyp[2] = {10.0f, 0.0f};  // upside down: a depth section
  const float xps[4] = {8.6f, 0.0f, 0.9f, 10.0f};
  const float yps[4] = {3.55f, 0.0f, 0.2f, 7.5f};
  int ier = 1;
  scale(dxp, dyp, xps, yps, ier);
  // Setting a scale forgets the last pen, so a polyline cannot continue from one window into
  // another.
  EXPECT_EQ(pltsys2.ipnold, 0);
  // The left edge is at 0.9 * 64 = 57.6, cut to 57, and the right edge at (0.9 + 8.6) * 64 = 608.
  EXPECT_EQ(pixelx(-5.0f), 57);
  EXPECT_EQ(pixelx(5.0f), 608);
  // The bottom edge is 7.5 - 0.2 = 7.3 inches from the top of the page, or 467.2 pixels. The top
  // edge is 3.55 inches higher, at 240.
  EXPECT_EQ(pixely(10.0f), 467);  // bottom edge
  EXPECT_EQ(pixely(0.0f), 240);   // top edge
  // Page inches in y are counted from the top, so a depth that grows downward has a positive
  // factor.
  EXPECT_GT(pltsys2.yscain, 0.0f);
  // Left of the page, -0.7 pixels truncate to 0, -1.7 to -1.
  EXPECT_EQ(pixelx(-5.0f - (57.6f + 0.7f) / 64.0f * 10.0f / 8.6f), 0);
  EXPECT_EQ(pixelx(-5.0f - (57.6f + 1.7f) / 64.0f * 10.0f / 8.6f), -1);
}

TEST_F(Canvas, SymbolsInEveryShapeAndTheirErasure) {
  pagewindow(10);
  const float x[2] = {1.0f, 2.0f};
  const float y[2] = {1.0f, 1.0f};
  const int diamond[1] = {2};
  // A null text selects symbols. Code 1201 is colour 12 in mode 1, where one symbol number serves
  // every point.
  vchar(x, y, nullptr, diamond, 2, 1201, 0.25f, 0.0f, 0.0f, 0.0f);  // h = 8 pixels
  vchar(x, y, nullptr, diamond, 2, -6, 0.25f, 0.0f, 0.0f, 0.0f);
  std::vector<Item> all = items();
  ASSERT_EQ(all.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(all[k].type, "polygon");
    EXPECT_EQ(all[k].outline, k < 2 ? "red" : "black");
    EXPECT_EQ(all[k].fill, "black");
  }
  // The corners run bottom, right, top, left around the centre (64, 416), each 8 pixels away.
  EXPECT_EQ(all[0].coords, (std::vector<int>{64, 424, 72, 416, 64, 408, 56, 416}));
  // Erasing draws the same outline again in the background colour, so it must hit the same pixels.
  // The old item stays on the canvas.
  EXPECT_EQ(all[1].coords, all[3].coords);

  SetUp();
  pagewindow(-10);
  const int each[2] = {1, 3};  // mode 0: a symbol number per point
  vchar(x, y, nullptr, each, 2, 900, 0.25f, 0.0f, 0.0f, 0.0f);
  const int small[1] = {13};
  vchar(x, y, nullptr, small, 1, 1105, 0.25f, 0.0f, 0.0f, 0.0f);  // mode 5: small diamond
  vchar(x, y, nullptr, small, 1, 1104, 0.25f, 0.0f, 0.0f, 0.0f);  // mode 4: none
  const int unknown[1] = {7};
  vchar(x, y, nullptr, unknown, 2, 1101, 0.25f, 0.0f, 0.0f, 0.0f);
  vchar(x, y, nullptr, diamond, 2, 1108, 0.25f, 0.0f, 0.0f, 0.0f);  // mode 8
  all = items();
  // Two symbols come from the per-point call and one from the small diamond. Mode 4, the unknown
  // number 7 and mode 8 add nothing.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].type, "rectangle");
  EXPECT_EQ(all[0].outline, "blue");
  EXPECT_EQ(all[0].coords, (std::vector<int>{56, 408, 72, 424}));
  EXPECT_EQ(all[1].type, "oval");
  EXPECT_EQ(all[1].coords, (std::vector<int>{120, 408, 136, 424}));
  EXPECT_EQ(all[2].type, "polygon");
  EXPECT_EQ(all[2].outline, "cyan");
  EXPECT_EQ(all[2].fill, "white");  // the background colour
  EXPECT_EQ(all[2].coords, (std::vector<int>{64, 418, 66, 416, 64, 414, 62, 416}));

  // on white, symbol and text colours 0/15 and 7/8 swap like pens
  tcl(".f.c delete all");
  const int square[1] = {1};
  const int centre[1] = {0};
  // Code 1 is colour 0 in mode 1. The next three calls use colours 7, 8 and 15 in the same mode.
  vchar(x, y, nullptr, square, 1, 1, 0.25f, 0.0f, 0.0f, 0.0f);
  vchar(x, y, nullptr, square, 1, 701, 0.25f, 0.0f, 0.0f, 0.0f);
  vchar(x, y, nullptr, square, 1, 801, 0.25f, 0.0f, 0.0f, 0.0f);
  vchar(x, y, nullptr, square, 1, 1501, 0.25f, 0.0f, 0.0f, 0.0f);
  vchar(x, y, "label", centre, 5, 2, 0.12f, 0.0f, 0.0f, 0.0f);
  all = items();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].outline, "black");
  EXPECT_EQ(all[1].outline, "DarkGray");
  EXPECT_EQ(all[2].outline, "LightGray");
  EXPECT_EQ(all[3].outline, "white");
  EXPECT_EQ(all[4].fill, "black");
}

TEST_F(Canvas, TextAnchorsColoursStylesAndOffsets) {
  pagewindow(10);
  const float x[1] = {2.0f};
  const float y[1] = {3.0f};
  // Text takes its anchor from this argument instead of a symbol number: -1 is the left end, 0 the
  // centre and 1 the right end.
  const int w[1] = {-1}, c[1] = {0}, e[1] = {1};
  // Code 302 is colour 3 in mode 2, text at a user position. (2, 3) lands at x = 128 and y = (7.5
  // - 3) * 64 = 288.
  vchar(x, y, "Depth", w, 5, 302, 0.12f, 0.0f, 0.0f, 0.0f);
  vchar(x, y, "Depth", e, 5, 302, 0.12f, 0.0f, 0.0f, 0.0f);
  vchar(x, y, "Depth", c, 5, 1206, 0.12f, 0.0f, 0.5f, 0.25f);  // italic, moved right and up
  vchar(x, y, "Page", c, 4, 3, 0.12f, 0.0f, 0.5f, 0.25f);       // page position, from the bottom
  vchar(x, y, "Page", c, 4, 1307, 0.12f, 30.0f, 0.0f, 0.0f);    // italic, theta ignored
  vchar(x, y, "Depth", c, 3, -5, 0.12f, 0.0f, 0.0f, 0.0f);      // a(1:3), erased colour
  vchar(x, y, "tilted", w, 6, 302, 0.12f, 30.0f, 0.0f, 0.0f);   // rotated, not centred: none
  std::vector<Item> all = items();
  // Seven calls but six items, as the tilted text is not drawn.
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].anchor, "w");
  EXPECT_EQ(all[0].fill, "DeepSkyBlue");
  // The size is the letter height in pixels, cut to a whole number: 0.12 * 64 = 7.68 gives 7.
  EXPECT_EQ(all[0].font, "Helvetica 7 normal");
  EXPECT_EQ(all[0].coords, (std::vector<int>{128, 288}));
  EXPECT_EQ(all[1].anchor, "e");
  EXPECT_EQ(all[2].anchor, "center");
  EXPECT_EQ(all[2].fill, "red");
  EXPECT_EQ(all[2].font, "Helvetica 7 italic");
  // The offsets are in inches, to the right and up: x = 2.5 * 64 = 160 and y = (7.5 - 3.25) * 64 =
  // 272.
  EXPECT_EQ(all[2].coords, (std::vector<int>{160, 272}));
  EXPECT_EQ(all[3].text, "Page");
  EXPECT_EQ(all[3].fill, "white");
  EXPECT_EQ(all[3].coords, (std::vector<int>{160, 272}));  // (2 + 0.5, 7.5 - 3 - 0.25) in
  EXPECT_EQ(all[4].fill, "magenta");
  EXPECT_EQ(all[4].font, "Helvetica 7 italic");
  EXPECT_EQ(all[4].coords, (std::vector<int>{128, 288}));
  EXPECT_EQ(all[5].text, "Dep");
  EXPECT_EQ(all[5].fill, "black");
}

TEST_F(Canvas, FontSizeScalesWithTheCanvas) {
  const float x[1] = {1.0f};
  const int c[1] = {0};
  // The same 0.12 inch is 7.68 pixels at code 10 and 19.2 at code 15, cut to 7 and 19.
  struct Case {
    int code;
    const char* font;
  } cases[] = {{10, "Helvetica 7 normal"}, {15, "Helvetica 19 normal"}};
  for (const Case& k : cases) {
    SetUp();
    pagewindow(k.code);
    vchar(x, x, "Distance", c, 8, 302, 0.12f, 0.0f, 0.0f, 0.0f);
    std::vector<Item> all = items();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].font, k.font);
  }
}

TEST_F(Canvas, VerticalTitleIsUprightLettersTopToBottom) {
  pagewindow(10);
  const float x[1] = {2.0f};
  const float y[1] = {4.0f};
  const int c[1] = {0};
  // At 90 degrees a centred text becomes one canvas item per letter, each upright, instead of one
  // rotated item.
  vchar(x, y, "Amplitude", c, 9, 402, 0.12f, 90.0f, 0.0f, 0.0f);
  std::vector<Item> all = items();
  ASSERT_EQ(all.size(), 9u);
  const std::string word = "Amplitude";
  int sum = 0;
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(all[k].type, "text");
    EXPECT_EQ(all[k].text, word.substr(k, 1));
    EXPECT_EQ(all[k].anchor, "center");
    EXPECT_EQ(all[k].fill, "DarkOrange1");
    EXPECT_NEAR(all[k].x(), 128, 1);
    if (k > 0) {
      // Canvas y grows downward, so a rising y means that the word reads from top to bottom.
      EXPECT_GT(all[k].y(), all[k - 1].y());
    }
    sum += all[k].y();
  }
  // The point is at (7.5 - 4) * 64 = 224, and the mean of the letter positions has to match it
  // within a pixel.
  EXPECT_NEAR(sum / 9.0, 224.0, 1.0);  // centred on the point
  // letter pitch: 9/8 of the letter height
  EXPECT_NEAR(all[8].y() - all[0].y(), 8 * 9.0 / 8.0 * 0.12 * 64, 1.0);
}

TEST_F(Canvas, RotatedSingleLetterStandsOnThePoint) {
  pagewindow(10);
  const float x[1] = {2.0f};
  const float y[1] = {4.0f};
  const int c[1] = {0};
  // With one letter there is nothing to spread, so it must sit exactly on the point, without half
  // a pitch of shift.
  vchar(x, y, "Z", c, 1, 302, 0.12f, 90.0f, 0.0f, 0.0f);
  std::vector<Item> all = items();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].text, "Z");
  EXPECT_EQ(all[0].coords, (std::vector<int>{128, 224}));
}

TEST_F(Canvas, LabelTextsAppearExactlyAsWritten) {
  pagewindow(10);
  const float x[1] = {2.0f};
  const int w[1] = {-1};
  // These strings hold characters that Tcl acts on: brackets, dollar signs, braces, backslashes,
  // quotes and semicolons. If a label were evaluated as part of a script, its text would change or
  // the command would fail.
  const std::string texts[] = {
      "a[exit]$b{c}.mag", "}{ unbalanced {", "back\\slash \\n \\", "\"quoted\" [list $x]",
      "tail blanks  ", "$::env(HOME) [exec ls]", "semi;colon # hash",
  };
  for (const std::string& t : texts)
    vchar(x, x, t.c_str(), w, static_cast<int>(t.size()), 2, 0.12f, 0.0f, 0.0f, 0.0f);
  std::vector<Item> all = items();
  ASSERT_EQ(all.size(), std::size(texts));
  // Items come back in creation order, so label k belongs to texts[k].
  for (size_t k = 0; k < all.size(); ++k) EXPECT_EQ(all[k].text, texts[k]);
  // leading blanks are dropped, trailing ones kept
  SetUp();
  pagewindow(10);
  // The count of 7 covers the three leading blanks as well, so dropping them must not cost any
  // letters at the end.
  vchar(x, x, "   lead", w, 7, 2, 0.12f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(items().at(0).text, "lead");
}

TEST_F(Canvas, TextLengthIsBoundedByCountNulAndCapacity) {
  pagewindow(10);
  const float x[1] = {2.0f};
  const int c[1] = {0};
  std::string longer(150, 'x');
  vchar(x, x, longer.c_str(), c, 150, 2, 0.12f, 0.0f, 0.0f, 0.0f);
  vchar(x, x, "ab", c, 40, 2, 0.12f, 0.0f, 0.0f, 0.0f);  // stops at the NUL
  vchar(x, x, "ab", c, 0, 2, 0.12f, 0.0f, 0.0f, 0.0f);   // nothing
  vchar(x, x, nullptr, c, 5, 2, 0.12f, 0.0f, 0.0f, 0.0f);
  std::vector<Item> all = items();
  // Only the first two calls leave an item: a count of zero and a null text draw nothing.
  ASSERT_EQ(all.size(), 2u);
  // The count asks for 150 characters, but a label is cut at kvcharmax.
  EXPECT_EQ(all[0].text, std::string(kvcharmax, 'x'));
  EXPECT_EQ(all[1].text, "ab");
}

TEST_F(Canvas, SetmodDeletesEverything) {
  pagewindow(10);
  const float x[2] = {1.0f, 2.0f};
  line(x, x, 2, 0, 0);
  neatl();
  // One segment and one frame, so the check for an empty canvas below cannot pass by accident.
  EXPECT_EQ(items().size(), 2u);
  setmod();
  // endpt follows the clearing to show that it adds no item of its own.
  endpt();
  EXPECT_TRUE(items().empty());
}

}  // namespace
}  // namespace canvastest
