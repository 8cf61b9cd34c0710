// grv2hd: vertical gravity of a polygonal prism of finite strike length.
//
// The prism has the polygon as cross-section and occupies the strike interval
// between two signed positions. Its attraction is the sum, or difference, of
// prisms that start in the profile plane and end at |y|, each a closed-form
// line integral round the polygon (Rasmussen & Pedersen, 1979, Geophys.
// Prospecting 27, 749-760; Cady, 1980, Geophysics 45, 1507-1512). As both ends
// recede it tends to the two-dimensional result of talwon. Factor 6.673 =
// G 1e11 gives mGal for g/cm3 and km.
//
// Four stations are computed at once, one per vector lane (kernel_math.h).
#include <algorithm>

#include "model/kernel_math.h"
#include "model/kernels.h"
#include "model/station_lanes.h"

namespace {

using kernels::any;
using kernels::fill;
using kernels::select;
using kernels::tol;
using kernels::vf4;
using kernels::vsqrt;

// Strike terms of the prism: one or two distances from the profile plane.
struct Strike {
  FArray<float, 2> y;
  int nterm;
  bool symmetric;
  float add;
};

// r + u for r = sqrt(y^2 + u^2 + w^2), which exceeds |u|. When rounding
// cancels the sum to nothing (u close to -r, y and w small against r) the
// equal form (y^2 + w^2) / (r - u) keeps it positive.
vf4 rplus(vf4 r, vf4 u, float y, vf4 w) {
  const vf4 s = r + u;
  const kernels::vi4 ok = s > 0.0f;
  if (any(!ok)) return select(ok, s, (y * y + w * w) / (r - u));
  return s;
}

// ln((y + r) / R) of a corner at distance R from the station. The term it
// enters is u ln(...) with |u| <= R, whose limit at the corner is 0.
vf4 corner_log(float y, vf4 r, vf4 rr) {
  return select(rr < tol, fill<vf4>(0.0f), kernels::logn((y + r) / rr));
}

// S1 - add S2 at the stations (xs, zs).
vf4 station_sum(const Strike& st, int nvert, View1<const float> xb,
                View1<const float> zb, vf4 xs, vf4 zs) {
  const vf4 zero = fill<vf4>(0.0f);
  vf4 f1[2] = {zero, zero}, f2[2] = {zero, zero};
  vf4 f3[2] = {zero, zero}, f4[2] = {zero, zero};
  // Running values of the previous corner a.
  vf4 xa = xb(1) - xs;
  vf4 za = zb(1) - zs;
  vf4 ra[2] = {zero, zero}, la[2] = {zero, zero};
  const vf4 rra = vsqrt(xa * xa + za * za);
  for (int p = 0; p < st.nterm; ++p) {
    const float yp = st.y(p + 1);
    ra[p] = vsqrt(yp * yp + xa * xa + za * za);
    la[p] = corner_log(yp, ra[p], rra);
  }
  for (int i = 1; i <= nvert; ++i) {
    const int b = i < nvert ? i + 1 : 1;
    const vf4 xc = xb(b) - xs;
    const vf4 zc = zb(b) - zs;
    const vf4 rrb = vsqrt(xc * xc + zc * zc);
    vf4 rb[2] = {zero, zero}, lb[2] = {zero, zero};
    for (int p = 0; p < st.nterm; ++p) {
      const float yp = st.y(p + 1);
      rb[p] = vsqrt(yp * yp + xc * xc + zc * zc);
      lb[p] = corner_log(yp, rb[p], rrb);
    }
    const vf4 dx = xc - xa;
    const vf4 dz = zc - za;
    const vf4 len = vsqrt(dx * dx + dz * dz);
    const kernels::vi4 ok = len >= tol;  // shorter edges are skipped
    if (any(ok)) {
      const vf4 cphi = dx / len;
      const vf4 sphi = dz / len;
      const vf4 n = -cphi;
      const vf4 w = za * cphi - xa * sphi;
      const vf4 ua = xa * cphi + za * sphi;
      const vf4 ub = xc * cphi + zc * sphi;
      for (int p = 0; p < st.nterm; ++p) {
        const float yp = st.y(p + 1);
        const vf4 l1 = kernels::logn(rplus(rb[p], ub, yp, w) / rplus(ra[p], ua, yp, w));
        f1[p] = select(ok, f1[p] + n * yp * l1, f1[p]);
        f2[p] = select(ok, f2[p] + n * ub * lb[p], f2[p]);
        f3[p] = select(ok, f3[p] + n * ua * la[p], f3[p]);
        const vf4 thb = kernels::angle0(yp * ub, rb[p] * w);
        const vf4 tha = kernels::angle0(yp * ua, ra[p] * w);
        f4[p] = select(ok, f4[p] + n * w * kernels::fold(thb - tha), f4[p]);
      }
    }
    xa = xc;
    za = zc;
    for (int p = 0; p < st.nterm; ++p) {
      ra[p] = rb[p];
      la[p] = lb[p];
    }
  }
  const vf4 s1 = f1[0] - f4[0] + f2[0] - f3[0];
  const vf4 s2 = st.symmetric ? s1 : f1[1] - f4[1] + f2[1] - f3[1];
  return s1 - st.add * s2;
}

}  // namespace

void grv2hd(float rho, const FArray<float, 2>& yin, int nvert,
            View1<const float> xb, View1<const float> zb, int nobs,
            View1<const float> xf, View1<const float> zf, View1<float> gc) {
  constexpr float gfac = 6.673f;
  Strike st;
  st.symmetric = yin(1) == -yin(2);
  st.add = yin(1) * yin(2) >= 0.0f ? 1.0f : -1.0f;
  st.y(1) = std::max(std::fabs(yin(1)), std::fabs(yin(2)));
  st.y(2) = std::min(std::fabs(yin(1)), std::fabs(yin(2)));
  if (st.y(1) < tol || rho == 0.0f || nvert < 1) return;
  st.nterm = (st.symmetric || st.y(2) < tol) ? 1 : 2;

  for (int j0 = 1; j0 <= nobs; j0 += 4) {
    vf4 xs, zs;
    kernels::station_lanes(xf, zf, j0, nobs, xs, zs);
    const vf4 s = station_sum(st, nvert, xb, zb, xs, zs);
    for (int k = 0; k < 4 && j0 + k <= nobs; ++k)
      gc(j0 + k) = gc(j0 + k) - gfac * rho * s[k];
  }
}
