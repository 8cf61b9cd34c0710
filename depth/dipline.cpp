// Dip lines and the redraw after a run, through the profile display.
#include <cmath>

#include "depth/draw.h"
#include "plot/display.h"
#include "workspace/workspace.h"

namespace depth {

namespace {
constexpr float kradian = 0.0174532925f;
}

void dipline(float dist, float depth, float dip, int pen) {
  dipline(dist, depth, dip, pen, (pscale.zmax - pscale.zmin) / 20.0f);
}

void dipline(float dist, float depth, float dip, int pen, float len) {
  float d = dip * kradian;
  const float x[2] = {dist, dist + len * std::cos(d)};
  const float z[2] = {depth, depth + len * std::sin(d)};
  curv1(x, z, 2, pen, 0, "dip");
}

}  // namespace depth
