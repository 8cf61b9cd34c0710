// Fields of two-dimensional sources from first principles, for the depth
// methods' accuracy tests: induced magnetisation along the Earth's field,
// bodies built from line dipoles, and the attraction of a line mass and of
// a semi-infinite horizontal sheet. Coordinates: x along the profile, z
// down; the observation points are at altitude alt (negative up).
//
// A line dipole of moment m = (mx, mz) at c has the potential 2 m.r / r^2,
// the real part of 2 mc / (w - c) with w = x + i z and mc = mx + i mz; a
// body is an integral of such dipoles, done in closed form below, and the
// field is B = -grad V: Bx = -Re G', Bz = Im G' for V = Re G.
#pragma once
#include <cmath>
#include <complex>

namespace fields2d {

using cd = std::complex<double>;

constexpr double kpi = 3.14159265358979323846;
inline double rad(double deg) { return deg * kpi / 180.0; }

// The Earth's field seen along a profile of azimuth az: the field's unit
// vector projected on the profile (tx) and down (tz).
struct Field {
  double tx, tz;
  Field(double inc, double dec, double az)
      : tx(std::cos(rad(inc)) * std::cos(rad(az - dec))), tz(std::sin(rad(inc))) {}
  cd m() const { return cd(tx, tz); }  // induced magnetisation, unit susceptibility
  // Total-field anomaly of a body whose G' is gp.
  double total(cd gp) const { return tx * -gp.real() + tz * gp.imag(); }
};

// A horizontal cylinder (line dipole) at (x0, zs), scale s.
inline double cylinder(const Field& f, double s, double x0, double zs, double x, double alt) {
  cd w(x - x0, alt - zs);
  return f.total(-2.0 * s * f.m() / (w * w));
}

// A thin sheet whose top edge is at (x0, zt), dipping dip degrees (from the
// direction of increasing x towards increasing depth) over a down-dip
// length len, scale s (thickness times susceptibility).
inline double sheet(const Field& f, double s, double x0, double zt, double dip, double len,
                    double x, double alt) {
  cd e = std::polar(1.0, rad(dip));
  cd top(x0, zt), bottom = top + len * e;
  cd w(x, alt);
  return f.total(2.0 * s * f.m() / e * (1.0 / (w - top) - 1.0 / (w - bottom)));
}

// A vertical contact at x0: the body x0 < x < x0 + width, zt < z < zt + len
// (wide and deep enough to be a half-space at the profile), scale s.
inline double contact(const Field& f, double s, double x0, double zt, double width, double len,
                      double x, double alt) {
  cd c(x0, zt);
  cd w(x, alt);
  cd down(0.0, len);
  cd gp = std::log(w - c) - std::log(w - c - width) - std::log(w - c - down) +
          std::log(w - c - down - width);
  return f.total(2.0 * s * f.m() * cd(0.0, -1.0) * gp);
}

// Vertical attraction of a line mass at (x0, zs), 2 G lambda = s.
inline double linemass(double s, double x0, double zs, double x, double alt) {
  double h = zs - alt, u = x - x0;
  return s * h / (u * u + h * h);
}

// Vertical attraction of a thin horizontal sheet at depth zs for x > x0,
// 2 G rho t = s.
inline double halfsheet(double s, double x0, double zs, double x, double alt) {
  return s * (kpi / 2.0 + std::atan((x - x0) / (zs - alt)));
}

}  // namespace fields2d
