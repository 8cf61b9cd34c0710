// The model's canvas items as a test reads them back: type, geometry and
// colours of each item plotmod drew, and the small models the tests draw.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
