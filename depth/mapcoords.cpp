#include "depth/mapcoords.h"

namespace depth {

MapPoint mapcoords(float dist, int count, View1<const float> x, View1<const float> dm,
                   View1<const float> xm, View1<const float> ym) {
  if (count <= 0) return {0.0f, 0.0f};
  if (count == 1) return {xm(1), ym(1)};
  // Table against the positions: the distances were negated at load.
  bool reversed = (dm(count) - dm(1)) * (x(count) - x(1)) < 0.0f;
  float d = reversed ? -dist : dist;
  // The table's direction: searching "at or past" in it.
  float s = dm(count) < dm(1) ? -1.0f : 1.0f;
  int i = 2;
  while (i < count && !(s * dm(i) >= s * d)) ++i;
  float d1 = dm(i - 1), d2 = dm(i);
  if (d2 == d1) return {xm(i), ym(i)};
  float e = ((d - d1) * xm(i) + (d2 - d) * xm(i - 1)) / (d2 - d1);
  float n = ((d - d1) * ym(i) + (d2 - d) * ym(i - 1)) / (d2 - d1);
  return {e, n};
}

}  // namespace depth
