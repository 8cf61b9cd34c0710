// Resampling of one profile onto an even grid of the same number of samples:
// natural-spline slopes on the old positions and, in each old interval, the
// cubic Hermite polynomial through its two ends and their slopes.
//
// de Boor, C. (1978). A Practical Guide to Splines. Springer, ch. IV.
#pragma once
#include "numeric/fixed_array.h"

namespace process {

enum ResampleStatus {
  resample_ok = 0,
  resample_not_monotonic = 1,  // positions turn back, repeat or are not finite: nothing changes
  resample_bad_count = 2,      // n outside 2..4096 or an array too short: nothing changes
};

// resample_ok when x(1..n) can be resampled: n in 2..4096 and positions
// strictly increasing or strictly decreasing, all finite; else the status
// resample below would refuse them with.
int resample_check(View1<const float> x, int n);

// x(1..n) are the positions (increasing or decreasing); z, f, xm, ym hold
// values on them and dm is the distance table of the samples. On success x is
// the even grid from x(1) to x(n), z, f, xm, ym are interpolated onto it, the
// end samples keep their values, dm(2..n-1) holds the new distances and
// dx = (x(n) - x(1)) / (n - 1). dm keeps its own ends and is spaced evenly
// between them, which is x itself unless the distances of the file were
// negated at load. On refusal dx = 0.
int resample(View1<float> x, View1<float> z, View1<float> f, View1<float> dm, View1<float> xm,
             View1<float> ym, int n, float& dx);

}  // namespace process
