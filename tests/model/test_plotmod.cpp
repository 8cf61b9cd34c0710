// plotmod: the canvas items of the model, drawn and erased.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "model/plotmod.h"
#include "plot/pixel.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"

namespace {

struct Item {
  std::string type;       // line or polygon
  std::string geometry;   // the coordinates
  std::string colour;     // -fill of a line, -outline of a polygon
  std::string fill;       // -fill of a polygon
};

class PlotMod : public ModelTest {
 protected:
  std::vector<Item> items() {
    std::vector<Item> out;
    for (const std::string& c : canvas()) {
      std::istringstream in(c);
      std::string w, create;
      Item it;
      in >> create >> it.type;
      while (in >> w) {
        if (w == "-fill") {
          in >> w;
          (it.type == "line" ? it.colour : it.fill) = w;
        } else if (w == "-outline") {
          in >> it.colour;
        } else {
          it.geometry += w + " ";
        }
      }
      out.push_back(it);
    }
    return out;
  }
  static int count(const std::vector<Item>& v, const std::string& type) {
    return static_cast<int>(std::count_if(v.begin(), v.end(),
                                          [&](const Item& i) { return i.type == type; }));
  }
};

// Two squares side by side sharing the edge 2-5, and a corner of no body.
ModelSpec twosquares() {
  ModelSpec m;
  m.x = {1, 3, 3, 1, 5, 5, 8};
  m.z = {1, 1, 3, 3, 1, 3, 4};
  BodySpec a, b;
  a.corners = {1, 2, 3, 4};
  b.corners = {2, 5, 6, 3};
  m.bodies = {a, b};
  return m;
}

TEST_F(PlotMod, CornersWithoutBodiesShowOnlyDiamonds) {
  ModelSpec m = twosquares();
  m.bodies.clear();
  setmodel(m);
  plotmod();
  const std::vector<Item> v = items();
  ASSERT_EQ(v.size(), 7u);
  EXPECT_EQ(count(v, "polygon"), 7);
  for (const Item& i : v) {
    EXPECT_EQ(i.colour, "DeepPink");
    EXPECT_EQ(i.fill, "black");
  }
}

// The canvas geometry of the segment from corner a to corner b.
std::string seg(int a, int b) {
  std::ostringstream o;
  o << pixelx(model1.xb(a)) << ' ' << pixely(model1.zb(a)) << ' ' << pixelx(model1.xb(b))
    << ' ' << pixely(model1.zb(b)) << ' ';
  return o.str();
}

std::vector<std::string> linegeometry(const std::vector<Item>& v) {
  std::vector<std::string> out;
  for (const Item& i : v)
    if (i.type == "line") out.push_back(i.geometry);
  return out;
}

TEST_F(PlotMod, BodiesAreClosedOutlinesAndEraseLeavesNothing) {
  setmodel(twosquares());
  plotmod();
  const std::vector<Item> drawn = items();
  EXPECT_EQ(count(drawn, "polygon"), 7);  // shared corners once
  EXPECT_EQ(linegeometry(drawn), (std::vector<std::string>{seg(1, 2), seg(2, 3), seg(3, 4),
                                                           seg(4, 1), seg(2, 5), seg(5, 6),
                                                           seg(6, 3), seg(3, 2)}));
  for (const Item& i : drawn) EXPECT_EQ(i.colour, "DeepPink");
  // Each diamond is centred on its corner.
  std::istringstream first(drawn[0].geometry);
  int px = 0;
  first >> px;
  EXPECT_EQ(px, pixelx(model1.xb(1)));

  clearlogs();
  boxcol.icolor = -7;
  plotmod();
  const std::vector<Item> erased = items();
  ASSERT_EQ(erased.size(), drawn.size());
  for (size_t k = 0; k < drawn.size(); ++k) {
    EXPECT_EQ(erased[k].type, drawn[k].type);
    EXPECT_EQ(erased[k].geometry, drawn[k].geometry);
    EXPECT_EQ(erased[k].colour, "black");
  }
}

TEST_F(PlotMod, BodyBeingEnteredIsAnOpenChain) {
  setmodel(twosquares());
  // Corners 4, 3, 7 clicked so far, after the lists of the two bodies.
  model.ibod = 1;
  vertx.loca(3) = 8;
  vertx.ncrn(3) = 3;
  vertx.icrn(9) = 4;
  vertx.icrn(10) = 3;
  vertx.icrn(11) = 7;
  plotmod();
  const std::vector<std::string> l = linegeometry(items());
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[8], seg(4, 3));
  EXPECT_EQ(l[9], seg(3, 7));
}

TEST_F(PlotMod, EntryListOutsideTheArraysIsReportedNotDrawn) {
  setmodel(twosquares());
  model.ibod = 1;
  vertx.loca(3) = 500;
  vertx.ncrn(3) = 2;
  testing::internal::CaptureStdout();
  plotmod();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " is =          501\n");
  EXPECT_EQ(count(items(), "line"), 8);
  vertx.loca(3) = 8;
  vertx.icrn(9) = 713;
  clearlogs();
  testing::internal::CaptureStdout();
  plotmod();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " icrn(is) =          713\n");
  EXPECT_EQ(count(items(), "line"), 8);
}

}  // namespace

#include "plot/view/view.h"

namespace {

TEST_F(PlotMod, RedrawDrawsAnOpenModel) {
  pscale.xmin = 0;
  pscale.xmax = 10;
  pscale.zmin = 0;
  pscale.zmax = 5;
  boxcol.nhor = 640;
  boxcol.nvert = 480;
  plot.vex = 1;
  ModelSpec m = twosquares();
  m.bodies.pop_back();
  setmodel(m);
  model.iopn = 2;
  clear();
  // In the transform the redraw leaves for the model window.
  std::vector<Item> pink;
  for (const Item& i : items())
    if (i.colour == "DeepPink") pink.push_back(i);
  EXPECT_EQ(count(pink, "polygon"), 7);
  EXPECT_EQ(linegeometry(pink), (std::vector<std::string>{seg(1, 2), seg(2, 3), seg(3, 4),
                                                          seg(4, 1)}));
  // Without an open model nothing of it is drawn.
  model.iopn = 0;
  clearlogs();
  clear();
  for (const Item& i : items()) EXPECT_NE(i.colour, "DeepPink");
}

}  // namespace
