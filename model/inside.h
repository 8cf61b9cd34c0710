// Point in polygon by the crossing number towards increasing x (the ray test
// of Shimrat, 1962, Comm. ACM 5, 434).
#pragma once
#include "numeric/fixed_array.h"

// True when (xp, zp) lies inside the polygon x(1..n), z(1..n), closed from
// the last corner to the first. Horizontal edges never count; an edge counts
// when zp lies between the depths of its ends (the deeper end included, the
// shallower not) and it crosses that depth to the right of the point. A point within 1e-6 in x of
// an edge is not inside by that edge.
bool inside(int n, View1<const float> x, View1<const float> z, float xp, float zp);
