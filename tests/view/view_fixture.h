// A workspace as the start-up routine leaves it, with every derived profile
// present, on the real canvas of the plot tests; and read-backs of the
// picture by item class.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "view/view.h"
#include "tests/plot/canvas_fixture.h"
#include "workspace/workspace.h"

namespace viewtest {

using canvastest::Item;
using canvastest::items;

// Magnetic samples every 1 km over 0 ... 40 km, gravity every 2 km.
constexpr int kn = 41;
constexpr int kng = 21;
constexpr float kzup = 0.5f;

inline void range(const float* v, int n, float& lo, float& hi) {
  lo = range_start;
  hi = -range_start;
  for (int i = 0; i < n; ++i) {
    lo = std::min(lo, v[i]);
    hi = std::max(hi, v[i]);
  }
}

// Fields over a horizontal cylinder (a bell over its axis), on a trend.
inline float bell(float x, float x0, float w) {
  float u = (x - x0) / w;
  return 1.0f / (1.0f + u * u);
}

inline void fillworkspace() {
  canvastest::colourpage();
  parms1.vex = 1.0f;

  magdata.n = kn;
  for (int i = 1; i <= kn; ++i) {
    float x = static_cast<float>(i - 1);
    magdata.x(i) = x;
    magdata.z(i) = -0.1f;
    magdata.a(i) = 120.0f * bell(x, 15.0f, 3.0f) - 40.0f * bell(x, 30.0f, 2.0f) + 0.5f * x;
    coords.dm(i) = x;
    rmagdata.ra(i) = 150.0f * bell(x, 15.0f, 2.5f) + 3.0f;
    pgrvdata.pg(i) = 6.0f * bell(x, 15.0f, 4.0f) - 1.0f;
    contdata.co(i) = 80.0f * bell(x, 15.0f, 4.0f) - 20.0f * bell(x, 30.0f, 3.0f);
  }
  grvdata.ng = kng;
  for (int i = 1; i <= kng; ++i) {
    float x = 2.0f * static_cast<float>(i - 1);
    grvdata.gx(i) = x;
    grvdata.gz(i) = 0.0f;
    grvdata.g(i) = 5.0f * bell(x, 24.0f, 5.0f) + 0.1f * x;
    coords.dg(i) = x;
    pmagdata.pm(i) = 60.0f * bell(x, 24.0f, 4.0f) - 10.0f;
  }
  contdata.nco = kn;
  contdata.zup = kzup;

  range(magdata.a.data(), kn, magdata.amin, magdata.amax);
  range(grvdata.g.data(), kng, grvdata.gmin, grvdata.gmax);
  range(rmagdata.ra.data(), kn, rmagdata.rmin, rmagdata.rmax);
  range(pmagdata.pm.data(), kng, pmagdata.pmmin, pmagdata.pmmax);
  range(pgrvdata.pg.data(), kn, pgrvdata.pgmin, pgrvdata.pgmax);
  range(contdata.co.data(), kn, contdata.comin, contdata.comax);
  rmagdata.rminsav = rmagdata.rmin;
  rmagdata.rmaxsav = rmagdata.rmax;
  pmagdata.pmminsav = pmagdata.pmmin;
  pmagdata.pmmaxsav = pmagdata.pmmax;
  pgrvdata.pgminsav = pgrvdata.pgmin;
  pgrvdata.pgmaxsav = pgrvdata.pgmax;
  contdata.cominsav = contdata.comin;
  contdata.comaxsav = contdata.comax;

  switch_.imag = 1;
  switch_.igrv = 1;
  switch_.irmag = 1;
  switch_.ipmag = 1;
  switch_.ipgrv = 1;
  switch_.icont = 1;
  std::fill(switch_.gfile, switch_.gfile + 80, ' ');
  std::fill(switch_.sfile, switch_.sfile + 80, ' ');

  pscale.xmin = 0.0f;
  pscale.xmax = 40.0f;
  pscale.zmin = -0.1f;
  pscale.zmax = 0.0f;
  saveview();
}

// The whole picture as text, item by item in creation order.
inline std::vector<std::string> picture() {
  std::vector<std::string> out;
  for (const Item& it : items()) {
    std::string s = it.type;
    for (int c : it.coords) s += " " + std::to_string(c);
    s += " fill=" + it.fill + " outline=" + it.outline + " dash=" + it.dash + " text=" + it.text;
    out.push_back(s);
  }
  return out;
}

// Line segments drawn in one colour (by their fill), and diamonds outlined in it.
inline std::vector<Item> lines(const std::string& colour) {
  std::vector<Item> out;
  for (const Item& it : items())
    if (it.type == "line" && it.fill == colour) out.push_back(it);
  return out;
}
inline std::vector<Item> diamonds(const std::string& colour) {
  std::vector<Item> out;
  for (const Item& it : items())
    if (it.type == "polygon" && it.outline == colour) out.push_back(it);
  return out;
}

// Lowest and highest canvas y reached by a set of segments.
inline void yspan(const std::vector<Item>& segs, int& top, int& bottom) {
  top = 1 << 30;
  bottom = -(1 << 30);
  for (const Item& s : segs) {
    top = std::min({top, s.coords[1], s.coords[3]});
    bottom = std::max({bottom, s.coords[1], s.coords[3]});
  }
}

// On the 640 x 480 canvas (64 pixels per inch) the profile window spans
// x 57.6 ... 608 and y 19.2 ... 182.4; the model window y 240 ... 467.2.
constexpr float kppi = 64.0f;
constexpr float kleft = 0.9f, kwidth = 8.6f;
constexpr float kmodeltop = 3.75f, kmodelheight = 3.55f;

// Right edge of both windows for a distance range ending at xmax.
inline float rightedge(float xmax) { return xmax + 0.001f - std::fmod(xmax, 0.001f); }

// Section units at a canvas pixel of the model window laid out over
// xmin ... xmax from the top depth zmin with exaggeration 1.
inline float xatpixel(int px, float xmin, float xmax) {
  return xmin + (static_cast<float>(px) / kppi - kleft) * (rightedge(xmax) - xmin) / kwidth;
}
inline float zatpixel(int py, float xmin, float xmax, float zmin) {
  float bottom = zmin + (xmax - xmin) * kmodelheight / kwidth;
  return zmin + (static_cast<float>(py) / kppi - kmodeltop) * (bottom - zmin) / kmodelheight;
}
inline float pixelatx(float x, float xmin, float xmax) {
  return (kleft + kwidth * (x - xmin) / (rightedge(xmax) - xmin)) * kppi;
}

class ViewTest : public canvastest::CanvasTest {
 protected:
  void SetUp() override {
    canvastest::CanvasTest::SetUp();
    fillworkspace();
  }
};

}  // namespace viewtest
