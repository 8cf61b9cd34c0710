/*
 * Toggles a flag at each edge crossed; without corners the answer is false.
 */
#include "model/inside.h"

#include <cmath>

bool inside(int n, View1<const float> x, View1<const float> z, float xp, float zp) {
  bool in = false;
  for (int i = 1; i <= n; ++i) {
    const int i1 = i == n ? 1 : i + 1;
    const float dz = z(i1) - z(i);
    if (dz == 0.0f) continue;
    // With one end excluded, a corner between two descending edges counts once, not twice.
    if (!((z(i) >= zp && zp > z(i1)) || (z(i) < zp && zp <= z(i1)))) continue;
    float d = (xp - x(i)) - (zp - z(i)) * (x(i1) - x(i)) / dz;
    if (std::fabs(d) < 1.0e-6f) d = 0.0f;
    if (d < 0.0f) in = !in;
  }
  return in;
}
