// Checks that keep values that are not numbers out of the solution file and
// the canvas.
#pragma once
#include "depth/record.h"
#include "numeric/fixed_array.h"

namespace depth {

// True when a(1..n) are all finite.
bool allfinite(View1<const float> a, int n);

// True when every real field of the record is finite.
bool solfinite(const Solution& s);

}  // namespace depth
