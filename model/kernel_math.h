// Constants and single-precision functions shared by the field kernels.
//
// The kernels spend nearly all their time in arctangents and logarithms, so
// both are written here, inline, for a plain float and for a vector of four
// floats (vf4, one station per lane). Every lane goes through exactly the
// operations of the scalar form, so a station gets the same bits whichever
// way it is computed.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kernels {

constexpr float pi = 3.14159265f;
constexpr float twopi = 2.0f * pi;
constexpr float tol = 1.0e-5f;

using vf4 = float __attribute__((vector_size(16)));
using vi4 = std::int32_t __attribute__((vector_size(16)));
using vu4 = std::uint32_t __attribute__((vector_size(16)));

// ---- Lane operations: the same names for float (masks are bool) and vf4
// (masks are vi4, all bits set in a true lane).

template <class F> F fill(float c);
template <> inline float fill<float>(float c) { return c; }
template <> inline vf4 fill<vf4>(float c) { return vf4{c, c, c, c}; }

inline float select(bool m, float a, float b) { return m ? a : b; }
inline vf4 select(vi4 m, vf4 a, vf4 b) { return m ? a : b; }
inline bool land(bool a, bool b) { return a && b; }
inline vi4 land(vi4 a, vi4 b) { return a & b; }
inline bool lor(bool a, bool b) { return a || b; }
inline vi4 lor(vi4 a, vi4 b) { return a | b; }
inline bool any(bool m) { return m; }
inline bool any(vi4 m) { return (m[0] | m[1] | m[2] | m[3]) != 0; }

inline std::uint32_t bits(float x) {
  std::uint32_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}
inline vu4 bits(vf4 x) {
  vu4 u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}
inline float from_bits(std::uint32_t u) {
  float x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}
inline vf4 from_bits(vu4 u) {
  vf4 x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}
inline float to_float(std::uint32_t u) { return static_cast<float>(static_cast<std::int32_t>(u)); }
inline vf4 to_float(vu4 u) { return __builtin_convertvector(u, vf4); }
inline bool sign_set(float x) { return std::signbit(x); }
inline vi4 sign_set(vf4 x) { return bits(x) >= 0x80000000u; }

inline float vabs(float x) { return std::fabs(x); }
inline vf4 vabs(vf4 x) { return from_bits(bits(x) & 0x7fffffffu); }
// Magnitude of r with the sign of s.
template <class F> F vcopysign(F r, F s) {
  return from_bits((bits(r) & 0x7fffffffu) | (bits(s) & 0x80000000u));
}

inline float vsqrt(float x) { return std::sqrt(x); }
inline vf4 vsqrt(vf4 x) {
#if defined(__SSE__)
  return __builtin_ia32_sqrtps(x);
#else
  return vf4{std::sqrt(x[0]), std::sqrt(x[1]), std::sqrt(x[2]), std::sqrt(x[3])};
#endif
}

// Lanes flagged by m take std::log(x) in place of r.
inline float log_lanes(bool m, float x, float r) { return m ? std::log(x) : r; }
inline vf4 log_lanes(vi4 m, vf4 x, vf4 r) {
  if (any(m))
    for (int k = 0; k < 4; ++k)
      if (m[k]) r[k] = std::log(x[k]);
  return r;
}

// ---- Functions

// Natural logarithm: std::log to within two units in the last place for
// positive normal numbers, and exactly std::log for anything else (zero,
// subnormals, negatives, infinities, NaN). x = m 2^e with m in [sqrt(1/2),
// sqrt(2)]; ln m = 2 atanh(s), s = (m - 1)/(m + 1), |s| <= 0.172, whose series
// is cut after s^9 (remainder below 1e-9).
template <class F> F logn(F x) {
  const auto ix = bits(x);
  const auto special = (ix - 0x00800000u) >= 0x7f000000u;
  F m = from_bits((ix & 0x007fffffu) | 0x3f800000u);
  F e = to_float(ix >> 23) - 127.0f;
  const auto big = m > 1.41421356f;
  m = select(big, m * 0.5f, m);
  e = select(big, e + 1.0f, e);
  const F s = (m - 1.0f) / (m + 1.0f);
  const F s2 = s * s;
  const F p = s2 * (1.0f / 3.0f + s2 * (1.0f / 5.0f +
                    s2 * (1.0f / 7.0f + s2 * (1.0f / 9.0f))));
  const F s2x = 2.0f * s;
  return log_lanes(special, x, e * 0.693147181f + (s2x + s2x * p));
}

// Four-quadrant arctangent: std::atan2 (signed zeros included) to within three
// units in the last place. The octant reduction leaves |a| <= tan(pi/8),
// where a least-squares polynomial in a^2 is good to 2.3e-8 (relative).
template <class F> F arctan2(F y, F x) {
  const F ax = vabs(x);
  const F ay = vabs(y);
  const auto steep = ax < ay;
  const F mn = select(steep, ax, ay);
  const F mx = select(steep, ay, ax);
  const auto hi = mn > 0.414213562f * mx;
  const F num = select(hi, mn - mx, mn);
  const F den = select(hi, mn + mx, mx);
  const F a = select(den > 0.0f, num / den, fill<F>(0.0f));
  const F s = a * a;
  F r = a + a * s * (-3.333299647e-1f + s * (1.997924241e-1f +
                     s * (-1.389227989e-1f + s * 8.096442071e-2f)));
  r = select(hi, r + 0.25f * pi, r);
  r = select(steep, 0.5f * pi - r, r);
  r = select(sign_set(x), pi - r, r);
  return vcopysign(r, y);
}

// atan2(y, x) moved into [0, 2*pi).
template <class F> F angle0(F y, F x) {
  const F t = arctan2(y, x);
  return select(t < 0.0f, t + twopi, t);
}

// Difference of two such angles folded back into [-pi, pi].
template <class F> F fold(F d) {
  return select(vabs(d) > pi, d - vcopysign(fill<F>(twopi), d), d);
}

}  // namespace kernels
