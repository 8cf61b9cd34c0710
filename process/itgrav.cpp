#include "process/itgrav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Far from an edge (|u| above farfield times the deepest depth) its term is
// summed as its series in 1/u, to nterms terms: the next would add less
// than 1e-8 of the first.
constexpr float farfield = 3.0f;
constexpr int nterms = 7;

// Edge terms: the prisms either side of an edge share one of their two
// depths, whose terms cancel, and differ in the other, p on the left and q
// on the right of the edge (in the order the difference needs). The term of
// the edge at distance u from the station is
//   D(u) = 2q atan2(q, u) - 2p atan2(p, u) - u ln((u^2 + q^2) / (u^2 + p^2)),
// which for |u| >> |p|, |q| is 2 pi (|q| - |p|) (u < 0 only) plus
//   sum over m >= 1 of (-1)^(m-1) (q^2m - p^2m) / (m (2m - 1) u^(2m-1)).
FArray<float, cap> ep;   // p of edge k
FArray<float, cap> eq;   // q of edge k
FArray2<float, cap, nterms> coef;  // series coefficients of edge k, m = 1 ... nterms
FArray<float, cap> sfar;  // 2 pi (|q| - |p|)

// Equal depths either side (no step at the edge) add nothing; at u = 0,
// where a station sits on an edge, u ln(...) tends to 0.
float exact(float u, float p, float q) {
  if (p == q) return 0.0f;
  const float ln = u == 0.0f ? 0.0f : u * std::log1p((q - p) * (q + p) / (u * u + p * p));
  return 2.0f * q * std::atan2(q, u) - 2.0f * p * std::atan2(p, u) - ln;
}

float series(int k, float u) {
  const float w = 1.0f / u, w2 = w * w;
  float t = coef(k, nterms);
  for (int m = nterms - 1; m >= 1; --m) t = coef(k, m) + w2 * t;
  return w * t;
}

void edgeterms(int k, float p, float q) {
  ep(k) = p;
  eq(k) = q;
  // q^2m - p^2m = (q^2 - p^2) s(m), s(m) = q^2 s(m-1) + p^2(m-1), s(1) = 1.
  const float p2 = p * p, q2 = q * q, d2 = (q - p) * (q + p);
  float sm = 1.0f, pp = 1.0f, sign = 1.0f;
  for (int m = 1; m <= nterms; ++m) {
    if (m > 1) {
      pp *= p2;
      sm = q2 * sm + pp;
    }
    coef(k, m) = sign * d2 * sm / static_cast<float>(m * (2 * m - 1));
    sign = -sign;
  }
  sfar(k) = 2.0f * pi * (std::fabs(q) - std::fabs(p));
}

// Series terms of the far edges from ... to at station x0 (left: u < 0),
// eight edges at a time in vector lanes (GCC and Clang vector extensions),
// in AVX where the processor has it. The lanes hold partial sums in a fixed
// order and AVX has no fused multiply-add, so every processor rounds alike.
constexpr int lanes = 8;
typedef float vlanes __attribute__((vector_size(4 * lanes)));

__attribute__((target_clones("avx", "default")))
float farsum(int from, int to, float x0, bool left) {
  vlanes acc = {}, xs, one, gate, e, w, t, c;
  for (int l = 0; l < lanes; ++l) {
    xs[l] = x0;
    one[l] = 1.0f;
    gate[l] = left ? 1.0f : 0.0f;
  }
  int k = from;
  for (; k + lanes - 1 <= to; k += lanes) {
    std::memcpy(&e, &edge(k), sizeof e);
    w = one / (e - xs);
    const vlanes w2 = w * w;
    std::memcpy(&t, &coef(k, nterms), sizeof t);
    for (int m = nterms - 1; m >= 1; --m) {
      std::memcpy(&c, &coef(k, m), sizeof c);
      t = c + w2 * t;
    }
    std::memcpy(&c, &sfar(k), sizeof c);
    acc += w * t + gate * c;
  }
  float s = 0.0f;
  for (; k <= to; ++k) s += (left ? sfar(k) : 0.0f) + series(k, edge(k) - x0);
  for (int l = 0; l < lanes; ++l) s += acc[l];
  return s;
}

// Sum over the edges 1 ... m of their terms at station x0: near ones exact,
// far ones by their series. With the edges in increasing order the near
// ones are one run of indices; otherwise each edge is tested.
float edgesum(int m, float x0, float lim, bool sorted) {
  float s = 0.0f;
  if (!sorted) {
    for (int k = 1; k <= m; ++k) {
      const float u = edge(k) - x0;
      if (std::fabs(u) > lim)
        s += (u < 0.0f ? sfar(k) : 0.0f) + series(k, u);
      else
        s += exact(u, ep(k), eq(k));
    }
    return s;
  }
  const float* e = edge.data();
  const int lo = static_cast<int>(std::lower_bound(e, e + m, x0 - lim) - e);  // edges 1 ... lo far left
  const int hi = static_cast<int>(std::upper_bound(e, e + m, x0 + lim) - e);  // edges hi+1 ... m far right
  float near = 0.0f;
  for (int k = lo + 1; k <= hi; ++k) near += exact(edge(k) - x0, ep(k), eq(k));
  return farsum(1, lo, x0, true) + near + farsum(hi + 1, m, x0, false);
}

}  // namespace

void itgrav(int ncol, int mode, int maxit, float eps, float c2, float dz1, float dz2,
            View1<const float> x, View1<float> t, View1<const float> g, View1<float> gnv,
            int& n, float& emax, int& iemax, float& rms) {
  bool sorted = true;
  for (int j = 1; j < ncol; ++j) {
    edge(j) = 0.5f * (x(j) + x(j + 1));
    if (j > 1 && edge(j) < edge(j - 1)) sorted = false;
  }
  n = 1;
  for (;;) {
    // Prism j spans a(j) ... b(j); the first one's edge at minus infinity
    // adds 2 pi its height.
    float deepest = 0.0f;
    for (int k = 1; k < ncol; ++k) {
      const float vl = mode == itgrav_basin ? dz1 + t(k) : dz2 - t(k);
      const float vr = mode == itgrav_basin ? dz1 + t(k + 1) : dz2 - t(k + 1);
      if (mode == itgrav_basin)
        edgeterms(k, vl, vr);
      else
        edgeterms(k, vr, vl);
      deepest = std::fmax(deepest, std::fmax(std::fabs(vl), std::fabs(vr)));
    }
    deepest = std::fmax(deepest, std::fmax(std::fabs(dz1), std::fabs(dz2)));
    const float lim = farfield * deepest;
    const float first = 2.0f * pi * t(1);
    for (int i = 1; i <= ncol; ++i) gnv(i) = c2 * (first + edgesum(ncol - 1, x(i), lim, sorted));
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
