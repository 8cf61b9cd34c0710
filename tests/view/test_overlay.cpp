// Geology overlays: the two line readers, and what plotgeo and plotsect draw
// on a real canvas through the redraw (Clear) and the geology routine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plot/display.h"
#include "plot/pixel.h"
#include "plot/pltsys.h"
#include "view/overlay.h"
#include "view/view.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

std::string text5(const char* t) { return std::string(t, 5); }

TEST(GeoLine, ReadsTheFixedColumnsOrRefusesTheLine) {
  struct Case {
    const char* line;
    bool ok;
    const char *label, *den, *sus;
    float x1, x2;
  } cases[] = {
      {"Qal  2.67 .001     12.5      14.25", true, "Qal  ", "2.67 ", ".001 ", 12.5f, 14.25f},
      // Texts are taken as written, Tcl characters included.
      {"[$]{\\\"x\"}a      3.0       3.0", true, "[$]{\\", "\"x\"}a", "     ", 3.0f, 3.0f},
      // No decimal point: the last four digits are decimals; blanks are ignored.
      {"fault" "          " "    123456" " 1 2 3 4  ", true, "fault", "     ", "     ", 12.3456f, 0.1234f},
      // A short line reads as padded with blanks: zero distances.
      {"ab", true, "ab   ", "     ", "     ", 0.0f, 0.0f},
      {"", true, "     ", "     ", "     ", 0.0f, 0.0f},
      {"Qal  2.67 .001     12.5       abc", false, "", "", "", 0, 0},
      {"Qal  2.67 .001     1x.5      14.25", false, "", "", "", 0, 0},
      {"Qal  2.67 .001          NaN   1.0", false, "", "", "", 0, 0},
      {"Qal  2.67 .001     1.0  Infinity", false, "", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    GeoRecord r;
    std::memset(&r, 'Z', sizeof r);
    bool ok = geoline(c.line, static_cast<int>(std::strlen(c.line)), r);
    EXPECT_EQ(ok, c.ok) << c.line;
    if (!ok) {
      EXPECT_EQ(text5(r.label), "ZZZZZ") << "unchanged after " << c.line;
      continue;
    }
    EXPECT_EQ(text5(r.label), c.label) << c.line;
    EXPECT_EQ(text5(r.den), c.den) << c.line;
    EXPECT_EQ(text5(r.sus), c.sus) << c.line;
    EXPECT_FLOAT_EQ(r.x1, c.x1) << c.line;
    EXPECT_FLOAT_EQ(r.x2, c.x2) << c.line;
  }
}

TEST(SectLine, ThreeNumbersMakeAPoint) {
  struct Case {
    const char* line;
    SectLine got;
    float x, z, f;
  } cases[] = {
      {"12.5 3.25 1", ksectpoint, 12.5f, 3.25f, 1.0f},
      {"  12.5,3.25,\t2  ", ksectpoint, 12.5f, 3.25f, 2.0f},
      {"1 2 3 4 extra", ksectpoint, 1.0f, 2.0f, 3.0f},
      {"-1.5e1 2d0 7", ksectpoint, -15.0f, 2.0f, 7.0f},
      {"", ksectblank, 0, 0, 0},
      {" \t ", ksectblank, 0, 0, 0},
      {"1 2", ksectbad, 0, 0, 0},
      {"1 two 3", ksectbad, 0, 0, 0},
      {"nan 1 1", ksectbad, 0, 0, 0},
      {"1 1e99 1", ksectbad, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SectPoint p{-9, -9, -9};
    SectLine got = sectline(c.line, static_cast<int>(std::strlen(c.line)), p);
    EXPECT_EQ(got, c.got) << c.line;
    if (got == ksectpoint) {
      EXPECT_FLOAT_EQ(p.x, c.x) << c.line;
      EXPECT_FLOAT_EQ(p.z, c.z) << c.line;
      EXPECT_FLOAT_EQ(p.flag, c.f) << c.line;
    } else {
      EXPECT_FLOAT_EQ(p.x, -9) << "unchanged after " << c.line;
    }
  }
}

// Overlay files in a directory of the test's own.
class Overlay : public ViewTest {
 protected:
  std::string dir;
  void SetUp() override {
    ViewTest::SetUp();
    char t[] = "/tmp/quarne-overlay-XXXXXX";
    ASSERT_NE(mkdtemp(t), nullptr);
    dir = t;
    pscale.xmin = 10.0f;
    pscale.xmax = 30.0f;
    pscale.zmin = 0.0f;
    pscale.zmax = 5.0f;
    saveview();
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string write(const char* name, const std::string& text) {
    std::string path = dir + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
  }
  static void name(char (&field)[80], const std::string& path) {
    std::memset(field, ' ', 80);
    std::memcpy(field, path.data(), path.size());
  }
  // Names the files (blank for "") and redraws.
  void show(const std::string& geo, const std::string& sect) {
    name(switch_.gfile, geo);
    name(switch_.sfile, sect);
    clear();
  }
};

// Texts in one colour drawn after the first `after` items (the overlays come
// last in the redraw).
std::vector<Item> texts(const std::string& colour, size_t after) {
  std::vector<Item> all = items();
  std::vector<Item> out;
  for (size_t k = after; k < all.size(); ++k)
    if (all[k].type == "text" && all[k].fill == colour) out.push_back(all[k]);
  return out;
}

std::string segment(const Item& it) {
  std::string s;
  for (int c : it.coords) s += std::to_string(c) + " ";
  return s;
}
std::string segment(float x1, float z1, float x2, float z2) {
  return std::to_string(pixelx(x1)) + " " + std::to_string(pixely(z1)) + " " +
         std::to_string(pixelx(x2)) + " " + std::to_string(pixely(z2)) + " ";
}

TEST_F(Overlay, GeologyLinesAndLabelsInTheSection) {
  show("", "");
  size_t before = items().size();
  std::string geo = write("a.geo",
                          "left  2.0  1.0       1.0       5.0\n"     // left of the view: skipped
                          "edge 2.67 .002       8.0      12.0\r\n"   // straddles the left edge
                          "dyke  3.0 .05       20.0      20.0\n"     // a single line
                          "right                31.0      35.0\n");  // right of the view: skipped
  show(geo, "");
  std::vector<Item> gray = lines("LightGray");
  ASSERT_EQ(gray.size(), 4u);
  // From 0.3 inch below the page top down to the section bottom.
  int top = static_cast<int>(std::lround(0.3f * pltsys1.xyppin));
  int bottom = pixely(pscale.zmax);
  const float xs[4] = {8.0f, 12.0f, 20.0f, 20.0f};
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(gray[k].coords.size(), 4u);
    EXPECT_EQ(gray[k].coords[0], pixelx(xs[k])) << k;
    EXPECT_EQ(gray[k].coords[2], pixelx(xs[k])) << k;
    EXPECT_NEAR(gray[k].coords[1], top, 1) << k;
    EXPECT_EQ(gray[k].coords[3], bottom) << k;
    EXPECT_EQ(gray[k].dash, "") << k;
  }
  // The label stands letter by letter on a vertical line at the middle, the
  // density above it in DeepSkyBlue and the susceptibility below in orange.
  std::vector<Item> white = texts("white", before);
  std::string label;
  for (const Item& it : white)
    if (it.x() == pixelx(10.0f)) label += it.text;
  EXPECT_EQ(label, "edge");  // the fifth letter, a blank, is an empty text
  std::vector<Item> den = texts("DeepSkyBlue", before);
  std::vector<Item> sus = texts("DarkOrange1", before);
  ASSERT_EQ(den.size(), 2u);
  ASSERT_EQ(sus.size(), 2u);
  EXPECT_EQ(den[0].text, "2.67 ");
  EXPECT_EQ(sus[0].text, ".002 ");
  EXPECT_EQ(den[1].text, "3.0 ");  // leading blanks do not show
  EXPECT_EQ(den[0].x(), pixelx(10.0f));
  EXPECT_EQ(sus[1].x(), pixelx(20.0f));
  EXPECT_EQ(den[0].anchor, "center");
  // yl + dyp(2)/8 and yl - dyp(2)/8 around the label's middle.
  float yl = (pscale.zmax + plot.dyp(2) - 0.3f * plot.yscale) / 2.0f + 0.4f * plot.yscale;
  EXPECT_NEAR(den[0].y(), pixely(yl + plot.dyp(2) / 8.0f), 1);
  EXPECT_NEAR(sus[0].y(), pixely(yl - plot.dyp(2) / 8.0f), 1);
}

TEST_F(Overlay, CrossSectionPolylinesFollowTheFlags) {
  std::string sect = write("a.sec",
                           "11 1 1\n12 2 1\n13 1.5 1\n"
                           "20 3 2\n25 4 2\n");
  show("", sect);
  std::vector<Item> gray = lines("LightGray");
  ASSERT_EQ(gray.size(), 3u);
  EXPECT_EQ(segment(gray[0]), segment(11, 1, 12, 2));
  EXPECT_EQ(segment(gray[1]), segment(12, 2, 13, 1.5f));
  EXPECT_EQ(segment(gray[2]), segment(20, 3, 25, 4));

  // One point alone draws nothing.
  write("a.sec", "15 2 1\n");
  clear();
  EXPECT_TRUE(lines("LightGray").empty());
}

TEST_F(Overlay, AMalformedLineEndsThatFileKeepingWhatWasDrawn) {
  std::string geo = write("bad.geo",
                          "one                  15.0      15.0\n"
                          "two                  1x.0      16.0\n"
                          "three                17.0      17.0\n");
  std::string sect = write("bad.sec", "11 1 1\n12 2 1\n13 x 1\n14 4 1\n");
  show(geo, sect);
  std::vector<Item> gray = lines("LightGray");
  ASSERT_EQ(gray.size(), 3u);
  EXPECT_EQ(gray[0].x(), pixelx(15.0f));
  EXPECT_EQ(gray[1].x(), pixelx(15.0f));
  EXPECT_EQ(segment(gray[2]), segment(11, 1, 12, 2));
}

TEST_F(Overlay, AGeologyFileThatCannotBeOpenedLeavesTheSectionDrawn) {
  std::string sect = write("a.sec", "11 1 1\n12 2 1\n");
  char gf[80], sf[80];
  name(gf, dir + "/missing [x] $y.geo");
  name(sf, sect);
  EXPECT_EQ(geology(gf, sf), kgeofail);
  EXPECT_EQ(lines("LightGray").size(), 1u);
  EXPECT_EQ(std::string(switch_.gfile, 80), std::string(gf, 80)) << "the name stays stored";
  clear();
  EXPECT_EQ(lines("LightGray").size(), 1u) << "and the redraw draws the section too";
  name(sf, dir + "/missing.sec");
  EXPECT_EQ(geology(gf, sf), kgeofail | ksectfail);
  // Blank names and a Clear remove both overlays.
  name(gf, "");
  name(sf, "");
  EXPECT_EQ(geology(gf, sf), 0);
  write("a.geo", "x                    15.0      15.0\n");
  clear();
  EXPECT_TRUE(lines("LightGray").empty());
}

TEST_F(Overlay, TheGeologyButtonDrawsInTheSectionWhateverWasDrawnLast) {
  std::string geo = write("a.geo", "x                    15.0      15.0\n");
  std::string sect = write("a.sec", "11 1 1\n12 2 1\n");
  show(geo, sect);
  std::vector<std::string> atclear;
  for (const Item& it : lines("LightGray")) atclear.push_back(segment(it));
  ASSERT_EQ(atclear.size(), 3u);
  // A derived profile drawn last (RedPol, Upcont) leaves the profile
  // window's transform in force.
  show("", "");
  dplot(kviewcurve, pscale.xmin, pscale.xmax, magdata.amin, magdata.amax);
  char gf[80], sf[80];
  name(gf, geo);
  name(sf, sect);
  EXPECT_EQ(geology(gf, sf), 0);
  std::vector<std::string> now;
  for (const Item& it : lines("LightGray")) now.push_back(segment(it));
  EXPECT_EQ(now, atclear);
}

}  // namespace
}  // namespace viewtest
