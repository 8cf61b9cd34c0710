// talwon: vertical gravity of a two-dimensional polygonal body.
//
// Each edge of the polygon contributes a closed-form line integral (Talwani,
// Worzel & Landisman, 1959, J. Geophys. Res. 64, 49-59), in the edge form with
// the special cases of vertical, horizontal and station-touching edges given
// by Won & Bevis (1987, Geophysics 52, 232-238). Factor 13.346 = 2 G 1e11
// (G = 6.673e-11) gives mGal for g/cm3 and km.
//
// Four stations are computed at once, one per vector lane (kernel_math.h).

#include "model/kernel_math.h"
#include "model/kernels.h"
#include "model/station_lanes.h"

namespace {

using kernels::any;
using kernels::fill;
using kernels::fold;
using kernels::tol;
using kernels::vabs;
using kernels::vf4;
using kernels::vi4;

// Term of the edge from (x1, z1) to (x2, z2), relative to the station, whose
// corner angles th1, th2 lie in [0, 2*pi). Degenerate edges give nothing.
float edge_term(float x1, float z1, float th1, float x2, float z2, float th2) {
  // The station on a corner: both edges there lie on rays through it.
  if ((std::fabs(x1) < tol && std::fabs(z1) < tol) ||
      (std::fabs(x2) < tol && std::fabs(z2) < tol))
    return 0.0f;
  const float dx = x2 - x1;
  const float dz = z2 - z1;
  const float dth = fold(th1 - th2);
  if (std::fabs(dth) < tol) return 0.0f;

  if (std::fabs(dx) <= tol) {  // vertical edge
    const float c2 = std::cos(th2);
    if (std::fabs(c2) < tol) return 0.0f;
    // The two ends straddle the station's vertical only within tol; the edge
    // then passes through it and adds nothing (and the logarithm would not).
    const float ratio = std::cos(th1) / c2;
    return ratio > 0.0f ? x1 * kernels::logn(ratio) : 0.0f;
  }
  if (std::fabs(dz) <= tol) return -dth * z1;  // horizontal edge

  const float tphi = dz / dx;
  const float r2 = dx * dx + dz * dz;
  if (r2 < tol) return 0.0f;
  const float a = (dx * dz * x2 - dx * dx * z2) / r2;
  // The end-point forms hold while that corner lies below the station
  // (f > 0); otherwise the general form serves.
  if (std::fabs(x1) <= tol) {
    const float f = std::sin(th2) - std::cos(th2) * tphi;
    if (f > 0.0f) return -(tphi * kernels::logn(f) - dth) * a;
  } else if (std::fabs(x2) <= tol) {
    const float f = std::sin(th1) - std::cos(th1) * tphi;
    if (f > 0.0f) return (tphi * kernels::logn(f) + dth) * a;
  }
  return (0.5f * tphi * kernels::logn((x2 * x2 + z2 * z2) / (x1 * x1 + z1 * z1)) +
          dth) * a;
}

// Sum of the edge terms at four stations (xs, zs). Each lane takes the
// general form in vector arithmetic; a lane at which an edge needs one of the
// special cases takes edge_term itself, so every station gets exactly the
// value edge_term gives it.
vf4 station_sum(int nvert, View1<const float> xb, View1<const float> zb,
                vf4 xs, vf4 zs) {
  vf4 sum = fill<vf4>(0.0f);
  const vf4 x0 = xb(1) - xs;
  const vf4 z0 = zb(1) - zs;
  const vf4 th0 = kernels::angle0(z0, x0);
  vf4 x1 = x0, z1 = z0, th1 = th0;
  for (int i = 1; i <= nvert; ++i) {
    vf4 x2 = x0, z2 = z0, th2 = th0;
    if (i < nvert) {
      x2 = xb(i + 1) - xs;
      z2 = zb(i + 1) - zs;
      th2 = kernels::angle0(z2, x2);
    }
    const vf4 dx = x2 - x1;
    const vf4 dz = z2 - z1;
    const vf4 dth = fold(th1 - th2);
    const vf4 tphi = dz / dx;
    const vf4 r2 = dx * dx + dz * dz;
    const vf4 a = (dx * dz * x2 - dx * dx * z2) / r2;
    vf4 term = (0.5f * tphi * kernels::logn((x2 * x2 + z2 * z2) / (x1 * x1 + z1 * z1)) +
                dth) * a;
    const vi4 special = (vabs(x1) <= tol) | (vabs(x2) <= tol) | (vabs(dx) <= tol) |
                        (vabs(dz) <= tol) | (vabs(dth) < tol) | (r2 < tol);
    if (any(special))
      for (int k = 0; k < 4; ++k)
        if (special[k]) term[k] = edge_term(x1[k], z1[k], th1[k], x2[k], z2[k], th2[k]);
    sum = sum + term;
    x1 = x2;
    z1 = z2;
    th1 = th2;
  }
  return sum;
}

}  // namespace

void talwon(float rho, int nvert, View1<const float> xb, View1<const float> zb,
            int nobs, View1<const float> xf, View1<const float> zf,
            View1<float> gc) {
  constexpr float gfac = 13.346f;
  if (rho == 0.0f || nvert < 1) return;
  for (int j0 = 1; j0 <= nobs; j0 += 4) {
    vf4 xs, zs;
    kernels::station_lanes(xf, zf, j0, nobs, xs, zs);
    const vf4 sum = station_sum(nvert, xb, zb, xs, zs);
    for (int k = 0; k < 4 && j0 + k <= nobs; ++k)
      gc(j0 + k) = gc(j0 + k) + rho * gfac * sum[k];
  }
}
