// Analytic fields of dipping two-dimensional sources with induced
// magnetisation, derived from the line dipole: in the section (x along the
// profile, z down) a line dipole of moment m (complex, mx + i mz) at s gives
// Bx - i Bz = 2 m / (w - s)^2 at w = x + i z, and the total-field anomaly is
// Re(t conj(B)) with t = cos I cos A + i sin I, the field direction
// projected into the section (A the angle from the declination to the
// profile azimuth). Induced moments point along t, so a line dipole gives
// 2 k F Re(t^2 / (w - s)^2). Integrated down a thin sheet of thickness T
// from its top s along e^(i dip) this is Re(-2 k F T t^2 e^(-i dip) / (w -
// s)); a contact (the sheet swept sideways to infinity) gives the log of
// it. Gravity: a line mass gives 2 G lambda Im(1 / (w - s)), a thin density
// sheet the log of e^(-i dip) / (w - s) likewise; 2 G = 13.34 in mGal, km and g/cm3.
#pragma once
#include <cmath>
#include <complex>

namespace sheets {

using cd = std::complex<double>;

constexpr double kdeg = M_PI / 180.0;
constexpr double k2g = 13.34;

struct Field {
  double inc, dec, az;  // degrees
  double strength;      // nT
  cd t() const {
    double a = (az - dec) * kdeg;
    return cd(std::cos(inc * kdeg) * std::cos(a), std::sin(inc * kdeg));
  }
};

// w - s for a station at distance x and altitude z (negative up) and a
// source top at distance x0 and depth zt below datum.
inline cd offset(double x, double z, double x0, double zt) { return cd(x - x0, z - zt); }

// Thin sheet of susceptibility k and true thickness thick dipping dip
// degrees from the direction of increasing distance towards depth.
inline double sheet(const Field& f, double k, double thick, double dip, double x, double z,
                    double x0, double zt) {
  cd t = f.t();
  cd c = -2.0 * k * f.strength * thick * t * t * std::polar(1.0, -dip * kdeg);
  return std::real(c / offset(x, z, x0, zt));
}

// Contact: the body lies on the far side (larger distance) of a face from
// its top edge dipping dip degrees; its field's horizontal derivative is the
// sheet along the face of thickness sin(dip) per unit width.
inline double contact(const Field& f, double k, double dip, double x, double z, double x0,
                      double zt) {
  cd t = f.t();
  cd c = -2.0 * k * f.strength * std::sin(dip * kdeg) * t * t * std::polar(1.0, -dip * kdeg);
  return std::real(c * std::log(offset(x, z, x0, zt)));
}

// Vertical attraction of a line mass lambda (g/cm3 km2).
inline double linemass(double lambda, double x, double z, double x0, double zt) {
  return k2g * lambda * std::imag(1.0 / offset(x, z, x0, zt));
}

// Vertical attraction of a thin density sheet of density rho and true
// thickness thick dipping dip degrees, up to a constant (that of an
// unbounded sheet diverges; its horizontal derivative, 2 G rho thick
// Im(e^(-i dip) / (w - s)), does not).
inline double densitysheet(double rho, double thick, double dip, double x, double z,
                           double x0, double zt) {
  cd c = k2g * rho * thick * std::polar(1.0, -dip * kdeg);
  return std::imag(c * std::log(offset(x, z, x0, zt)));
}

}  // namespace sheets
