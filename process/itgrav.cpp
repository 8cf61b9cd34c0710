#include "process/itgrav.h"

#include <cmath>

namespace process {
namespace {

constexpr int cap = 4096;

// Working profile, calculated gravity, thicknesses of the prisms.
FArray<float, cap> gw;
FArray<float, cap> gn;
FArray<float, cap> th;
// Edges of the prisms: edge(j) between samples j and j+1.
FArray<float, cap> edge;

const float pi = 3.1415927f;

// ln((u^2 + z1^2) / (u^2 + z2^2)) without the loss of a ratio near 1 far
// from the prism.
float lnratio(float u, float z1, float z2) {
  return std::log1p((z1 - z2) * (z1 + z2) / (u * u + z2 * z2));
}

// Gravity over c2 at the origin of the prism from u1 to u2 (edges less the
// station's distance) and from depth z1 to z2; a missing edge is infinite.
float prism(bool left, float u1, bool right, float u2, float z1, float z2) {
  if (left && right)
    return 2.0f * (z1 * (std::atan2(z1, u2) - std::atan2(z1, u1)) +
                   z2 * (std::atan2(z2, u1) - std::atan2(z2, u2))) +
           u1 * lnratio(u1, z1, z2) - u2 * lnratio(u2, z1, z2);
  if (right)  // the first prism, from minus infinity
    return 2.0f * (z1 * (std::atan2(z1, u2) - pi) + z2 * (pi - std::atan2(z2, u2))) -
           u2 * lnratio(u2, z1, z2);
  if (left)  // the last prism, to plus infinity
    return 2.0f * (-z1 * std::atan2(z1, u1) + z2 * std::atan2(z2, u1)) + u1 * lnratio(u1, z1, z2);
  return 2.0f * pi * (z2 - z1);  // one prism: an infinite slab
}

}  // namespace

void itgrav(int ncol, int mode, int maxit, float eps, float c2, float dz1, float dz2,
            View1<const float> x, View1<float> t, View1<const float> g, View1<float> gnv,
            int& n, float& emax, int& iemax, float& rms) {
  for (int j = 1; j < ncol; ++j) edge(j) = 0.5f * (x(j) + x(j + 1));
  n = 1;
  for (;;) {
    for (int i = 1; i <= ncol; ++i) {
      float s = 0.0f;
      for (int j = 1; j <= ncol; ++j) {
        if (t(j) == 0.0f) continue;
        const float z1 = mode == itgrav_basin ? dz1 : dz2 - t(j);
        const float z2 = mode == itgrav_basin ? dz1 + t(j) : dz2;
        const bool left = j > 1, right = j < ncol;
        const float u1 = left ? edge(j - 1) - x(i) : 0.0f;
        const float u2 = right ? edge(j) - x(i) : 0.0f;
        s += prism(left, u1, right, u2, z1, z2);
      }
      gnv(i) = c2 * s;
    }
    emax = 0.0f;
    iemax = 1;
    double ss = 0.0;
    for (int i = 1; i <= ncol; ++i) {
      const float e = std::fabs(g(i) - gnv(i));
      if (e > emax) {
        emax = e;
        iemax = i;
      }
      ss += static_cast<double>(e) * e;
    }
    rms = static_cast<float>(std::sqrt(ss / ncol));
    // maxit below 1 ends after the first pass, as 1 does.
    if (n >= maxit || emax <= eps) return;
    ++n;
    for (int i = 1; i <= ncol; ++i) {
      if (gnv(i) == 0.0f) continue;
      t(i) = t(i) * g(i) / gnv(i);
      if (mode == itgrav_ridge && t(i) > dz2) t(i) = dz2;
    }
  }
}

int itgrv(int maxit, float eps, float soff, float sfact, int ncol, View1<const float> gsav,
          View1<const float> x, View1<const float> z, float rho, float dz1, bool ridge,
          float cnst, View1<float> depth, View1<char> mark, ItgrvResult& result) {
  if (ncol < 1 || ncol > cap || gsav.n < ncol || x.n < ncol || z.n < ncol || depth.n < ncol ||
      mark.n < ncol)
    return itgrv_bad_input;
  for (int i = 1; i <= ncol; ++i)
    if (!std::isfinite(gsav(i)) || !std::isfinite(x(i)) || !std::isfinite(z(i)))
      return itgrv_bad_input;
  eps = std::fabs(eps);
  if (maxit > 10) maxit = 11;
  if (rho == 0.0f) return itgrv_nothing;

  rho *= sfact;
  const float c = cnst * sfact - soff;
  double zsum = 0.0;
  for (int i = 1; i <= ncol; ++i) zsum += z(i);
  const float zave = static_cast<float>(zsum / ncol);
  for (int i = 1; i <= ncol; ++i) gw(i) = gsav(i) + c;
  const float r = dz1 - zave;
  const float c1 = slab_factor * rho;
  const float c2 = grav_constant * rho;

  // Only values of the density contrast's sign are modelled.
  for (int i = 1; i <= ncol; ++i) {
    if (rho * gw(i) < 0.0f) gw(i) = 0.0f;
    th(i) = gw(i) / c1;
    if (ridge && th(i) > r) th(i) = r;
    if (th(i) < 0.0f) return itgrv_sign;
  }

  itgrav(ncol, ridge ? itgrav_ridge : itgrav_basin, maxit, eps, c2, r, r, x, View1<float>(th),
         View1<const float>(gw.data(), cap), View1<float>(gn), result.passes, result.emax,
         result.iemax, result.rms);

  for (int k = 1; k <= ncol; ++k) {
    const float off = ridge ? r - th(k) : r + th(k);
    depth(k) = z(k) + off;
    if (!std::isfinite(depth(k)) || !std::isfinite(gn(k))) return itgrv_not_finite;
    if (std::fabs(gn(k) - gw(k)) <= sfact)
      mark(k) = gw(k) == 0.0f ? ' ' : '#';
    else
      mark(k) = '.';
  }
  return itgrv_ok;
}

}  // namespace process
