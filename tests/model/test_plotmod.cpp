// plotmod: the canvas items of the model, drawn and erased.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "model/plotmod.h"
#include "plot/pixel.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"
#include "tests/model/plotmod_fixture.h"

namespace {

// Draws a small two-body model with plotmod and inspects the canvas items it produced. Each test
// loads a model with setmodel, may then alter the shared model, vertx or boxcol state, calls
// plotmod and reads the result through items(). A test that draws twice calls clearlogs in
// between, so that the second reading holds the second drawing alone.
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

TEST_F(PlotMod, BodiesAreClosedOutlinesAndEraseLeavesNothing) {
  setmodel(twosquares());
  plotmod();
  const std::vector<Item> drawn = items();
  EXPECT_EQ(count(drawn, "polygon"), 7);  // shared corners once
  // Four segments for each body, each list closed back to its first corner. The common edge
  // appears twice, as 2-3 and as 3-2.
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
  // This colour value makes the same call repaint every item in black, which is how the model is
  // erased.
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
  // loca is the offset before a list's first entry: 8 puts the third list at icrn(9) to icrn(11).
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
  // The first entry would be at 500 + 1, the index reported below.
  vertx.loca(3) = 500;
  vertx.ncrn(3) = 2;
  testing::internal::CaptureStdout();
  plotmod();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " is =          501\n");
  EXPECT_EQ(count(items(), "line"), 8);
  vertx.loca(3) = 8;
  // Now the list position is valid, but the corner number stored there is not.
  vertx.icrn(9) = 713;
  clearlogs();
  testing::internal::CaptureStdout();
  plotmod();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " icrn(is) =          713\n");
  EXPECT_EQ(count(items(), "line"), 8);
}

}  // namespace
