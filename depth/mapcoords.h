// Easting and northing of a solution, interpolated along the coordinate
// table of its profile's position set.
#pragma once
#include "numeric/fixed_array.h"

namespace depth {

struct MapPoint {
  float e, n;
};

// With the table (dm, xm, ym) of count entries: the first i from 2 to count
// with dm(i) >= dist (count when there is none) and the straight line
// through entries i-1 and i, evaluated at dist.
//
// A profile whose distances decreased along its file had them negated at
// load, while its table keeps them as read. Such a table runs against the
// positions x, so dist is negated back and the first entry at or past it in
// the table's own direction is taken. A single entry, or two equal
// distances, give the entry's coordinates.
//
// With step > 1 (a subsampled profile) only the entries 1 + step, 1 + 2 step
// ... are searched, the straight line runs through the entry found and the
// one step before it, and count is taken when none is at or past dist.
MapPoint mapcoords(float dist, int count, View1<const float> x, View1<const float> dm,
                   View1<const float> xm, View1<const float> ym, int step = 1);

}  // namespace depth
