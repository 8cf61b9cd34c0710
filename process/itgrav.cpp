#include "process/itgrav.h"

#include <algorithm>
#include <cfloat>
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
// where a station sits on an edge, u ln(...) tends to 0. D is the integral
// of 2 atan2(z, u) over z from p to q: for a small step d = q - p about m,
// d^2 at most a thousandth of u^2 + m^2 (the usual case between close
// stations), its midpoint rule with the d^3 correction is exact to below
// 1e-8 d, one arctangent in place of two and a logarithm.
float exact(float u, float p, float q) {
  if (p == q) return 0.0f;
  const float d = q - p, m = 0.5f * (p + q), r2 = u * u + m * m;
  if (d * d <= 1e-3f * r2) return 2.0f * d * std::atan2(m, u) - d * d * d * u * m / (6.0f * r2 * r2);
  // A large step: its two angle terms nearly cancel for deep edges, so in double.
  const double uu = u, pp = p, qq = q;
  const double ln = u == 0.0f ? 0.0 : uu * std::log1p((qq - pp) * (qq + pp) / (uu * uu + pp * pp));
  return static_cast<float>(2.0 * qq * std::atan2(qq, uu) - 2.0 * pp * std::atan2(pp, uu) - ln);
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

// Evenly spaced stations: edge k lies at (k - i + 1/2) h from station i, so
// each series term summed over the far edges is a convolution of the edges'
// coefficients with a fixed kernel of the offsets, computed by transforms in
// double precision. Far then costs the same at any cut-off, which lies
// closer (fewer exact terms) at the price of more terms of the series: with
// |u| at least farfield_even times every depth the next term would add
// less than 1e-8 of the first.
constexpr double farfield_even = 1.5;
constexpr int nterms_even = 20;  // even: the terms go in pairs
constexpr int even_min = 32;     // fewer stations stay on the direct sum
constexpr int fftcap = 2 * cap;  // holds the offsets -(n - 2) ... n - 1 without wrapping

// Series coefficients of edge k scaled to the cut-off distance L:
// scaled(m, k) (L / u)^(2m-1) is term m of the edge at distance u.
double scaled[nterms_even][cap];
// Spectra of the kernels (L / u)^(2m-1) at frequencies 0 ... N/2, for the
// band half-width, transform size and station count they were made for.
double kre[nterms_even][fftcap / 2 + 1], kim[nterms_even][fftcap / 2 + 1];
int kband = -1, ksize = 0, kcount = 0;
// Transform work arrays, the accumulated spectrum and the twiddle factors.
double wre[fftcap], wim[fftcap], yre[fftcap], yim[fftcap];
double twre[fftcap / 2], twim[fftcap / 2];
bool twiddled = false;
// Sums of sfar over the edges 1 ... k.
double leftsum[cap];

// In-place radix-2 transform of size nn (a power of two up to fftcap),
// exp(-2 pi i f j / nn) forward, unscaled both ways.
void fft(double* re, double* im, int nn, bool inverse) {
  if (!twiddled) {
    for (int j = 0; j < fftcap / 2; ++j) {
      const double a = -2.0 * M_PI * j / fftcap;
      twre[j] = std::cos(a);
      twim[j] = std::sin(a);
    }
    twiddled = true;
  }
  for (int i = 1, j = 0; i < nn; ++i) {
    int bit = nn >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  const double sign = inverse ? -1.0 : 1.0;
  for (int len = 2; len <= nn; len <<= 1) {
    const int half = len >> 1, step = fftcap / len;
    for (int i = 0; i < nn; i += len) {
      for (int j = 0; j < half; ++j) {
        const double cr = twre[j * step], ci = sign * twim[j * step];
        const int a = i + j, b = a + half;
        const double tr = re[b] * cr - im[b] * ci, ti = re[b] * ci + im[b] * cr;
        re[b] = re[a] - tr;
        im[b] = im[a] - ti;
        re[a] += tr;
        im[a] += ti;
      }
    }
  }
}

// Transforms two real sequences at once, packed as real and imaginary parts
// of wre/wim, and splits the result into their spectra at 0 ... nn/2.
template <class F>
void fft2(int nn, F&& use) {
  fft(wre, wim, nn, false);
  for (int f = 0; f <= nn / 2; ++f) {
    const int g = (nn - f) & (nn - 1);
    const double ar = 0.5 * (wre[f] + wre[g]), ai = 0.5 * (wim[f] - wim[g]);
    const double br = 0.5 * (wim[f] + wim[g]), bi = -0.5 * (wre[f] - wre[g]);
    use(f, ar, ai, br, bi);
  }
}

// Spectra of the kernels for band half-width d: the edge at offset
// j = station - edge index lies at u = (1/2 - j) h, far for j >= d + 1 or
// j <= -d, and is stored at j modulo nn; L = (d + 1/2) h.
void kernels(int d, int n, int nn) {
  if (d == kband && nn == ksize && n == kcount) return;
  for (int m = 0; m < nterms_even; m += 2) {
    for (int i = 0; i < nn; ++i) wre[i] = wim[i] = 0.0;
    for (int j = -(n - 2); j <= n - 1; ++j) {
      if (j > -d && j < d + 1) continue;
      const double r = (d + 0.5) / (0.5 - j), r2 = r * r;
      double rm = r;
      for (int l = 0; l < m; ++l) rm *= r2;
      const int at = j < 0 ? j + nn : j;
      wre[at] = rm;
      wim[at] = rm * r2;
    }
    fft2(nn, [&](int f, double ar, double ai, double br, double bi) {
      kre[m][f] = ar;
      kim[m][f] = ai;
      kre[m + 1][f] = br;
      kim[m + 1][f] = bi;
    });
  }
  kband = d;
  ksize = nn;
  kcount = n;
}

// The station interval when x(1 ... n) lie evenly within a few roundings
// of a float, else 0.
double spacing(int n, View1<const float> x) {
  if (n < even_min) return 0.0;
  const double x1 = x(1), h = (static_cast<double>(x(n)) - x1) / (n - 1);
  if (!(h > 0.0)) return 0.0;
  const double tol = 4.0 * FLT_EPSILON * std::fmax(std::fabs(x1), std::fabs(static_cast<double>(x(n))));
  for (int i = 2; i < n; ++i)
    if (std::fabs(x(i) - (x1 + (i - 1) * h)) > tol) return 0.0;
  return h;
}

// Edge sums of every station of an even profile of n stations h apart,
// the depths of the edges' terms no deeper than deepest, into s(1 ... n).
void evensums(int n, double h, float deepest, View1<const float> x, View1<float> s) {
  const int m = n - 1;  // edges
  int d = static_cast<int>(std::ceil(farfield_even * deepest / h + 0.5));
  if (d < 1) d = 1;
  const double ell = (d + 0.5) * h;
  double acc = 0.0;
  leftsum[0] = 0.0;
  for (int k = 1; k <= m; ++k) leftsum[k] = acc += sfar(k);
  const bool far = d < m;
  int nn = 1;
  while (nn < 2 * n - 1) nn <<= 1;
  if (far) {
    kernels(d, n, nn);
    for (int k = 1; k <= m; ++k) {
      // q^2m - p^2m = (q^2 - p^2) s(m), s(m) = q^2 s(m-1) + p^2(m-1), in units of L.
      const double p = ep(k) / ell, q = eq(k) / ell, p2 = p * p, q2 = q * q;
      const double d2 = ell * (q - p) * (q + p);
      double sm = 1.0, pp = 1.0, sign = 1.0;
      for (int t = 1; t <= nterms_even; ++t) {
        if (t > 1) {
          pp *= p2;
          sm = q2 * sm + pp;
        }
        scaled[t - 1][k - 1] = sign * d2 * sm / (t * (2.0 * t - 1.0));
        sign = -sign;
      }
    }
    for (int f = 0; f <= nn / 2; ++f) yre[f] = yim[f] = 0.0;
    for (int t = 0; t < nterms_even; t += 2) {
      for (int i = 0; i < nn; ++i) wre[i] = wim[i] = 0.0;
      for (int k = 0; k < m; ++k) {
        wre[k] = scaled[t][k];
        wim[k] = scaled[t + 1][k];
      }
      fft2(nn, [&](int f, double ar, double ai, double br, double bi) {
        yre[f] += ar * kre[t][f] - ai * kim[t][f] + br * kre[t + 1][f] - bi * kim[t + 1][f];
        yim[f] += ar * kim[t][f] + ai * kre[t][f] + br * kim[t + 1][f] + bi * kre[t + 1][f];
      });
    }
    for (int f = 1; f < nn / 2; ++f) {
      yre[nn - f] = yre[f];
      yim[nn - f] = -yim[f];
    }
    fft(yre, yim, nn, true);
  }
  for (int i = 1; i <= n; ++i) {
    const int lo = std::max(1, i - d), hi = std::min(m, i + d - 1);  // the near edges
    float near = 0.0f;
    for (int k = lo; k <= hi; ++k) near += exact(edge(k) - x(i), ep(k), eq(k));
    const double left = i - d - 1 >= 1 ? leftsum[i - d - 1] : 0.0;
    const double series = far ? yre[i - 1] / nn : 0.0;
    s(i) = static_cast<float>(left + series) + near;
  }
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
  const double h = sorted ? spacing(ncol, x) : 0.0;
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
    const float first = 2.0f * pi * t(1);
    if (h > 0.0) {
      evensums(ncol, h, deepest, x, gnv);
      for (int i = 1; i <= ncol; ++i) gnv(i) = c2 * (first + gnv(i));
    } else {
      const float lim = farfield * deepest;
      for (int i = 1; i <= ncol; ++i) gnv(i) = c2 * (first + edgesum(ncol - 1, x(i), lim, sorted));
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
