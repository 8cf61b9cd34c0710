#include "depth/mapcoords.h"

namespace depth {

MapPoint mapcoords(float dist, int count, View1<const float> x, View1<const float> dm,
                   View1<const float> xm, View1<const float> ym, int step) {
  if (count <= 0) return {0.0f, 0.0f};
  if (count == 1) return {xm(1), ym(1)};
  // Table against the positions: the distances were negated at load.
  bool reversed = (dm(count) - dm(1)) * (x(count) - x(1)) < 0.0f;
  float d = reversed ? -dist : dist;
  // The table's direction: searching "at or past" in it.
  float s = dm(count) < dm(1) ? -1.0f : 1.0f;
  if (step < 1) step = 1;
  int i = 1 + step;
  while (i <= count && !(s * dm(i) >= s * d)) i += step;
  if (i > count) i = count;
  int h = i - step < 1 ? 1 : i - step;
  float d1 = dm(h), d2 = dm(i);
  if (d2 == d1) return {xm(i), ym(i)};
  float e = ((d - d1) * xm(i) + (d2 - d) * xm(h)) / (d2 - d1);
  float n = ((d - d1) * ym(i) + (d2 - d) * ym(h)) / (d2 - d1);
  return {e, n};
}

}  // namespace depth
