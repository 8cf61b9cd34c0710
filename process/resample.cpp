#include "process/resample.h"

#include <cmath>

#include "process/spline.h"

namespace process {
namespace {

constexpr int capacity = 4096;

FArray<float, capacity> h;  // intervals, in the direction of the positions
FArray<float, capacity> p;  // spline slopes
FArray<float, capacity> t;  // interpolated values on the grid points 1..n-2

// Interpolates y(1..n) from the old positions x onto the grid x(1) + j*dx,
// j = 1..n-2, and stores the results in y(2..n-1). s = +1 or -1 orients the
// positions so that s*x increases.
void interpolate(const View1<float>& x, View1<float> y, int n, float dx, float s) {
  splnon(View1<const float>(y.p, n), View1<const float>(h.v, n), View1<float>(p.v, n), n);

  int i = 2;
  for (int j = 1; j <= n - 2; ++j) {
    const float g = x(1) + static_cast<float>(j) * dx;
    const float sg = s * g;
    // The interval i with s*x(i-1) < s*g <= s*x(i); a grid point that rounds
    // onto or outside an end stays with the end interval.
    while (i < n && sg > s * x(i)) ++i;
    const float u = sg - s * x(i - 1);
    const float hi = h(i);
    const float y0 = y(i - 1);
    const float y1 = y(i);
    const float p0 = p(i - 1);
    const float p1 = p(i);
    const float c2 = (3.0f * (y1 - y0) - (2.0f * p0 + p1) * hi) / (hi * hi);
    const float c3 = ((p0 + p1) * hi + 2.0f * (y0 - y1)) / (hi * hi * hi);
    t(j) = y0 + p0 * u + c2 * u * u + c3 * u * u * u;
  }
  for (int k = 2; k <= n - 1; ++k) y(k) = t(k - 1);
}

}  // namespace

int resample(View1<float> x, View1<float> z, View1<float> f, View1<float> dm, View1<float> xm,
             View1<float> ym, int n, float& dx) {
  dx = 0.0f;
  if (n < 2 || n > capacity || x.n < n || z.n < n || f.n < n || dm.n < n || xm.n < n || ym.n < n)
    return resample_bad_count;

  const float step = (x(n) - x(1)) / static_cast<float>(n - 1);
  const float s = step < 0.0f ? -1.0f : 1.0f;
  for (int i = 2; i <= n; ++i) {
    h(i) = s * (x(i) - x(i - 1));
    if (!(h(i) > 0.0f) || !std::isfinite(h(i))) return resample_not_monotonic;
  }
  dx = step;

  interpolate(x, f, n, dx, s);
  interpolate(x, z, n, dx, s);
  interpolate(x, xm, n, dx, s);
  interpolate(x, ym, n, dx, s);

  const float ddm = (dm(n) - dm(1)) / static_cast<float>(n - 1);
  for (int i = 2; i <= n - 1; ++i) {
    x(i) = x(1) + static_cast<float>(i - 1) * dx;
    dm(i) = dm(1) + static_cast<float>(i - 1) * ddm;
  }
  return resample_ok;
}

}  // namespace process
