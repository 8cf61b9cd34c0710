// Axis formats and tick spacings by the size of the range shown: three to
// four significant places in the labels and a few tens of ticks per axis.
#include "plot/axisscale.h"

namespace {

struct Row {
  float below;
  AxisScale scale;
};
constexpr Row kaxisrows[] = {
    {0.01f, {"(f6.4)", 0.0005f}}, {0.1f, {"(f6.3)", 0.005f}}, {1.0f, {"(f6.2)", 0.05f}},
    {10.0f, {"(f6.1)", 0.5f}},    {100.0f, {"(f7.0)", 5.0f}}, {1000.0f, {"(f7.0)", 50.0f}},
    {10000.0f, {"(f7.0)", 500.0f}}, {100000.0f, {"(f7.0)", 5000.0f}},
};
constexpr AxisScale kaxislast = {"(f7.0)", 50000.0f};

}  // namespace

AxisScale axisscale(float r) {
  for (const Row& row : kaxisrows)
    if (r < row.below) return row.scale;
  return kaxislast;
}
