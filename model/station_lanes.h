// Stations handed to the field kernels four at a time, one per vector lane.
#pragma once
#include <algorithm>

#include "model/kernel_math.h"
#include "numeric/fixed_array.h"

namespace kernels {

// Stations j0..j0+3 of xf, zf into the lanes of xs, zs. A short last group
// repeats its last station in the spare lanes.
inline void station_lanes(View1<const float> xf, View1<const float> zf, int j0,
                          int nobs, vf4& xs, vf4& zs) {
  for (int k = 0; k < 4; ++k) {
    const int j = std::min(j0 + k, nobs);
    xs[k] = xf(j);
    zs[k] = zf(j);
  }
}

}  // namespace kernels
