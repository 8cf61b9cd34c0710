// User point to canvas pixel: px = (x xscain + xoffin) xyppin, truncated
// toward zero.
#include "plot/pixel.h"

#include <cmath>

#include "plot/pltsys.h"

namespace {

// Far beyond any canvas, and it keeps the int conversion defined for every
// float (and px + h of a symbol inside the int range).
constexpr float kpixelreach = 1.0e9f;

// Single-precision noise: 0.3 inch x 160 comes out as 47.99999 and would lose
// a pixel that the exact value has.
constexpr float knoise = 1.0e-3f;

}  // namespace

int topixel(float v) {
  if (!(v == v)) return 0;
  if (v > kpixelreach) v = kpixelreach;
  if (v < -kpixelreach) v = -kpixelreach;
  float r = std::nearbyint(v);
  if (std::fabs(v - r) < knoise) return static_cast<int>(r);
  return static_cast<int>(v);
}

int pixelx(float x) { return topixel((x * pltsys2.xscain + pltsys2.xoffin) * pltsys1.xyppin); }
int pixely(float y) { return topixel((y * pltsys2.yscain + pltsys2.yoffin) * pltsys1.xyppin); }
