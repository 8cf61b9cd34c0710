// Independent fields for the kernel tests, in double precision, and helpers
// that run the kernels on plain vectors.
//
// Right rectangular prism: vertical attraction after Nagy (1966), second
// derivatives of its potential (the magnetic field through Poisson's
// relation, as in Bhattacharyya 1964). Two-dimensional line mass and line
// dipole for a horizontal cylinder; thin vertical sheet.
#pragma once
#include <cmath>
#include <complex>
#include <vector>

#include "model/kernels.h"

namespace oracle {

constexpr double G = 6.673;  // G 1e11: mGal for g/cm3 and km
constexpr double pi = 3.14159265358979323846;

// Prism x1..x2 along the profile, y1..y2 along strike, z1..z2 in depth.
struct Box {
  double x1, x2, y1, y2, z1, z2;
};

// Sum over the eight corners of f(x, y, z, r) with the corners relative to
// the station (xs, 0, zs): + at the upper limits, - at each lower one.
template <class Fn>
double corners(const Box& b, double xs, double zs, Fn f) {
  const double x[2] = {b.x1 - xs, b.x2 - xs};
  const double y[2] = {b.y1, b.y2};
  const double z[2] = {b.z1 - zs, b.z2 - zs};
  double sum = 0.0;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) {
        const double s = (i ? 1 : -1) * (j ? 1 : -1) * (k ? 1 : -1);
        const double r = std::sqrt(x[i] * x[i] + y[j] * y[j] + z[k] * z[k]);
        sum += s * f(x[i], y[j], z[k], r);
      }
  return sum;
}

// Vertical attraction (mGal, positive down) of the prism, density rho.
inline double box_gz(const Box& b, double rho, double xs, double zs) {
  return -G * rho * corners(b, xs, zs, [](double x, double y, double z, double r) {
    return x * std::log(y + r) + y * std::log(x + r) - z * std::atan(x * y / (z * r));
  });
}

// Second derivatives t[i][j] of the potential of unit density (G = 1) at the
// station, axes 0 along the profile, 1 along strike, 2 down.
inline void box_tensor(const Box& b, double xs, double zs, double t[3][3]) {
  t[0][0] = -corners(b, xs, zs, [](double x, double y, double z, double r) {
    return std::atan(y * z / (x * r)); });
  t[1][1] = -corners(b, xs, zs, [](double x, double y, double z, double r) {
    return std::atan(x * z / (y * r)); });
  t[2][2] = -corners(b, xs, zs, [](double x, double y, double z, double r) {
    return std::atan(x * y / (z * r)); });
  t[0][1] = t[1][0] = corners(b, xs, zs, [](double, double, double z, double r) {
    return std::log(z + r); });
  t[0][2] = t[2][0] = corners(b, xs, zs, [](double, double y, double, double r) {
    return std::log(y + r); });
  t[1][2] = t[2][1] = corners(b, xs, zs, [](double x, double, double, double r) {
    return std::log(x + r); });
}

// Total-field anomaly of the prism magnetised by vm, measured along tf.
inline double box_dt(const Box& b, const double vm[3], const double tf[3],
                     double xs, double zs) {
  double t[3][3];
  box_tensor(b, xs, zs, t);
  double sum = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) sum += tf[i] * t[i][j] * vm[j];
  return sum;
}

// Vertical attraction (mGal) of the two-dimensional polygon (xs, zs corners)
// at a station outside it, density rho: 2 G rho Im of the area integral of
// 1/conj(w), w = x + i z relative to the station, turned by Green's theorem
// into a sum over the edges of D + (w1 - D conj(w1)/conj(D)) ln(conj(w2)/conj(w1)).
inline double polygon_gz(const std::vector<double>& px, const std::vector<double>& pz,
                         double rho, double xs, double zs) {
  std::complex<double> sum = 0.0;
  const size_t n = px.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t k = (i + 1) % n;
    const std::complex<double> w1(px[i] - xs, pz[i] - zs), w2(px[k] - xs, pz[k] - zs);
    const std::complex<double> d = w2 - w1;
    const std::complex<double> ratio = std::conj(w2) / std::conj(w1);
    const std::complex<double> l(std::log(std::abs(ratio)), std::arg(ratio));
    sum += d + (w1 - d * std::conj(w1) / std::conj(d)) * l;
  }
  const std::complex<double> area_integral = sum * std::complex<double>(0.0, 0.5);
  return 2.0 * G * rho * area_integral.imag();
}

// Two-dimensional line mass of cross-section a at (cx, cz): mGal.
inline double line_gz(double rho, double a, double cx, double cz, double xs,
                      double zs) {
  const double x = cx - xs, z = cz - zs;
  return 2.0 * G * rho * a * z / (x * x + z * z);
}

// Two-dimensional line dipole of cross-section a at (cx, cz), magnetisation
// (mx, mz) in the section: 2 (2 (m.e) e - m) / r^2 along (tx, tz).
inline double line_dt(double a, double mx, double mz, double cx, double cz,
                      double tx, double tz, double xs, double zs) {
  const double x = xs - cx, z = zs - cz, r2 = x * x + z * z;
  const double md = a * (mx * x + mz * z) / r2;  // (m.e) / r
  const double bx = 2.0 * (2.0 * md * x - a * mx) / r2;
  const double bz = 2.0 * (2.0 * md * z - a * mz) / r2;
  return tx * bx + tz * bz;
}

// Thin vertical sheet of thickness th between depths z1 and z2 at distance
// x, magnetisation j and field both vertical.
inline double sheet_dz(double j, double th, double x, double z1, double z2) {
  return 2.0 * j * th * (z1 / (x * x + z1 * z1) - z2 / (x * x + z2 * z2));
}

}  // namespace oracle

// A polygon and a row of stations in plain vectors.
struct Poly {
  std::vector<float> x, z;
  int n() const { return static_cast<int>(x.size()); }
  Poly reversed() const { return {{x.rbegin(), x.rend()}, {z.rbegin(), z.rend()}}; }
};

struct Stations {
  std::vector<float> x, z;
  int n() const { return static_cast<int>(x.size()); }
};

// Clockwise rectangle x1..x2, z1..z2.
inline Poly rect(float x1, float x2, float z1, float z2) {
  return {{x1, x2, x2, x1}, {z1, z1, z2, z2}};
}

// Regular n-gon of radius r about (cx, cz), clockwise (depth down).
inline Poly ngon(int n, double r, double cx, double cz) {
  Poly p;
  for (int k = 0; k < n; ++k) {
    const double a = 2.0 * oracle::pi * k / n;
    p.x.push_back(static_cast<float>(cx + r * std::cos(a)));
    p.z.push_back(static_cast<float>(cz + r * std::sin(a)));
  }
  return p;
}

// Area of a polygon (shoelace, double precision).
inline double area(const Poly& p) {
  double s = 0.0;
  for (int i = 0; i < p.n(); ++i) {
    const int k = (i + 1) % p.n();
    s += double(p.x[i]) * p.z[k] - double(p.x[k]) * p.z[i];
  }
  return std::fabs(0.5 * s);
}

// Stations from x0 to x1 in n steps at depth z.
inline Stations row(float x0, float x1, int n, float z) {
  Stations s;
  for (int i = 0; i < n; ++i) {
    s.x.push_back(x0 + (x1 - x0) * i / (n - 1));
    s.z.push_back(z);
  }
  return s;
}

inline std::vector<float> run_talwon(float rho, const Poly& p, const Stations& s,
                                     float start = 0.0f) {
  std::vector<float> g(s.x.size(), start);
  talwon(rho, p.n(), {p.x.data(), p.n()}, {p.z.data(), p.n()}, s.n(),
         {s.x.data(), s.n()}, {s.z.data(), s.n()}, {g.data(), s.n()});
  return g;
}

inline std::vector<float> run_grv2hd(float rho, float y1, float y2, const Poly& p,
                                     const Stations& s, float start = 0.0f) {
  std::vector<float> g(s.x.size(), start);
  const FArray<float, 2> yin{{y1, y2}};
  grv2hd(rho, yin, p.n(), {p.x.data(), p.n()}, {p.z.data(), p.n()}, s.n(),
         {s.x.data(), s.n()}, {s.z.data(), s.n()}, {g.data(), s.n()});
  return g;
}

inline std::vector<float> run_mag2hd(const FArray<float, 3>& vm,
                                     const FArray<float, 3>& tf, float y,
                                     const Poly& p, const Stations& s,
                                     float start = 0.0f) {
  std::vector<float> t(s.x.size(), start);
  mag2hd(vm, tf, y, p.n(), {p.x.data(), p.n()}, {p.z.data(), p.n()}, s.n(),
         {s.x.data(), s.n()}, {s.z.data(), s.n()}, {t.data(), s.n()});
  return t;
}
