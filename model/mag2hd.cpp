// mag2hd: total-field anomaly of a polygonal prism of finite strike length.
//
// The prism has the polygon as cross-section and extends the same distance to
// both sides of the profile. The field components come from line integrals
// round the polygon in complex form (Talwani & Heirtzler, 1964, Computers in
// the Mineral Industries, 464-480, for the two-dimensional case; Shuey &
// Pasquale, 1973, Geophysics 38, 507-512, and Cady, 1980, Geophysics 45,
// 1507-1512, for the finite strike). By Poisson's relation the anomaly is the
// second derivative of the prism's gravity potential along magnetisation and
// field. Any consistent length unit serves: only ratios enter.
//
// Four stations are computed at once, one per vector lane (kernel_math.h); a
// group in which a station meets a corner or a zero-length edge is redone one
// station at a time, so that the stations before it keep their anomaly.
#include <algorithm>
#include <cstdio>

#include "model/kernel_math.h"
#include "model/kernels.h"
#include "model/station_lanes.h"

namespace {

using kernels::any;
using kernels::fill;
using kernels::land;
using kernels::vf4;
using kernels::vsqrt;

// Why a station ended the body: nothing, a corner on it, a zero-length edge.
enum class Stop { none, corner, segment };

template <class F> struct Field {
  F hx, hy, hz;
};

// C = (1 + r/y) D / (x + i z) + i (x dz - z dx) / y^2 at one end (x, z) of the
// edge D = dx + i dz, with r = sqrt(x^2 + y^2 + z^2); yy = y^2.
template <class F>
void cend(F x, F z, F r, float y, float yy, F dx, F dz, F& re, F& im) {
  const F k = 1.0f + r / y;
  const F rr = x * x + z * z;
  const F c = x * dz - z * dx;
  re = k * (dx * x + dz * z) / rr;
  im = k * c / rr + c / yy;
}

// Field components at the stations (xs, zs); on a stop, the reason and the
// edge's first corner.
template <class F>
Field<F> station_field(const FArray<float, 3>& vm, float y, int nvert,
                       View1<const float> xb, View1<const float> zb, F xs,
                       F zs, Stop& stop, int& vertex) {
  const float yy = y * y;
  const F zero = fill<F>(0.0f);
  F px = zero, pz = zero, q = zero;
  F xa = xb(1) - xs;
  F za = zb(1) - zs;
  F ra = vsqrt(xa * xa + yy + za * za);
  for (int i = 1; i <= nvert; ++i) {
    const int b = i < nvert ? i + 1 : 1;
    const F xc = xb(b) - xs;
    const F zc = zb(b) - zs;
    if (any(land(xc == 0.0f, zc == 0.0f))) {
      stop = Stop::corner;
      return {zero, zero, zero};
    }
    const F dx = xc - xa;
    const F dz = zc - za;
    if (any(land(dx == 0.0f, dz == 0.0f))) {
      stop = Stop::segment;
      vertex = i;
      return {zero, zero, zero};
    }
    const F rb = vsqrt(xc * xc + yy + zc * zc);
    F car, cai, cbr, cbi;
    cend(xa, za, ra, y, yy, dx, dz, car, cai);
    cend(xc, zc, rb, y, yy, dx, dz, cbr, cbi);
    // ln(Cb / Ca) = ln|Cb / Ca| + i Arg(Cb conj(Ca)), the principal value.
    const F lr = 0.5f * kernels::logn((cbr * cbr + cbi * cbi) /
                                      (car * car + cai * cai));
    const F th = kernels::arctan2(cbi * car - cbr * cai, cbr * car + cbi * cai);
    // Lambda = (lr + i th) / D.
    const F dd = dx * dx + dz * dz;
    const F lre = (lr * dx + th * dz) / dd;
    const F lim = (th * dx - lr * dz) / dd;
    px += lre * dz;
    pz -= lim * dx;
    q -= lre * dx;
    xa = xc;
    za = zc;
    ra = rb;
  }
  stop = Stop::none;
  return {2.0f * (vm(1) * px + vm(3) * q), 2.0f * vm(2) * (pz - px),
          2.0f * (vm(1) * q - vm(3) * pz)};
}

}  // namespace

void mag2hd(const FArray<float, 3>& vm, const FArray<float, 3>& tf, float y,
            int nvert, View1<const float> xb, View1<const float> zb, int nobs,
            View1<const float> xf, View1<const float> zf, View1<float> t) {
  if (!(y > 0.0f)) {
    std::fputs(" mag2hd: prism length <= zero, setting to 1000\n", stdout);
    y = 1000.0f;
  }
  if (nvert < 1) return;
  for (int j0 = 1; j0 <= nobs; j0 += 4) {
    vf4 xs, zs;
    kernels::station_lanes(xf, zf, j0, nobs, xs, zs);
    Stop stop;
    int vertex = 0;
    const Field<vf4> h = station_field(vm, y, nvert, xb, zb, xs, zs, stop, vertex);
    const int jend = std::min(j0 + 3, nobs);
    if (stop == Stop::none) {
      for (int j = j0; j <= jend; ++j) {
        const int k = j - j0;
        t(j) = t(j) + tf(1) * h.hx[k] + tf(2) * h.hy[k] + tf(3) * h.hz[k];
      }
      continue;
    }
    for (int j = j0; j <= jend; ++j) {
      const Field<float> g =
          station_field(vm, y, nvert, xb, zb, xf(j), zf(j), stop, vertex);
      if (stop == Stop::corner) {
        std::fputs(" mag2hd: observation coincident with prism corner\n", stdout);
        return;
      }
      if (stop == Stop::segment) {
        std::printf(" mag2hd: zero length segment, vertex %d\n", vertex);
        return;
      }
      t(j) = t(j) + tf(1) * g.hx + tf(2) * g.hy + tf(3) * g.hz;
    }
  }
}
