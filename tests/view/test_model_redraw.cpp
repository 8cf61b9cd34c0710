// The redraw draws an open model (and nothing of a closed one).
#include <gtest/gtest.h>

#include "tests/model/plotmod_fixture.h"
#include "view/view.h"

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
