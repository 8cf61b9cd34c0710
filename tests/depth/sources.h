// Analytic fields of two-dimensional sources along a profile, written as
// analytic functions of w = (x - x0) + i h, h the depth below the
// observation level (Nabighian 1972): a field of structural index N is the
// real part of a complex amplitude times w^-N, and a contact that of the
// amplitude times log w. The phase of the amplitude stands for the
// directions of magnetisation and measurement.
#pragma once
#include <cmath>
#include <complex>

namespace sources {

using cd = std::complex<double>;

inline cd amplitude(double size, double phase_deg) {
  return std::polar(size, phase_deg * M_PI / 180.0);
}

// Total field of a vertical contact (structural index 0).
inline float contact(double x, double x0, double h, cd c) {
  return static_cast<float>(std::real(c * std::log(cd(x - x0, h))));
}

// Total field of a thin dyke (index 1).
inline float dyke(double x, double x0, double h, cd c) {
  return static_cast<float>(std::real(c / cd(x - x0, h)));
}

// Total field of a horizontal cylinder (index 2).
inline float cylinder(double x, double x0, double h, cd c) {
  cd w(x - x0, h);
  return static_cast<float>(std::real(c / (w * w)));
}

// A field of any structural index N > 0: the real part of c w^-N. Its
// horizontal derivative has the local wavenumber (N + 1) h / r^2.
inline float indexed(double x, double x0, double h, double N, cd c) {
  return static_cast<float>(std::real(c * std::pow(cd(x - x0, h), -N)));
}

// Vertical attraction of a horizontal cylinder (index 1 for gravity),
// 2 pi G rho a^2 h / r^2 with k = 2 pi G rho a^2.
inline float cylgravity(double x, double x0, double h, double k) {
  return static_cast<float>(k * h / ((x - x0) * (x - x0) + h * h));
}

// Edge of a semi-infinite horizontal sheet of density (index 0 for gravity)
// at x0, h deep, extending towards increasing distance: k (pi/2 + atan((x -
// x0) / h)) with k = 2 G sigma t.
inline float halfsheet(double x, double x0, double h, double k) {
  return static_cast<float>(k * (M_PI / 2.0 + std::atan((x - x0) / h)));
}

// Apparent inclination (degrees) of the field of inclination inc and
// declination dec in the vertical plane of a profile of azimuth az.
inline double apparentinc(double inc, double dec, double az) {
  double r = M_PI / 180.0;
  return std::atan2(std::tan(inc * r), std::cos((az - dec) * r)) / r;
}

// Phases of the total-field anomalies of bodies magnetised along the field
// (from the line-dipole field 2 [2 (m.r) r - m] / r^2, summed along the
// body): a thin sheet dipping dip degrees from increasing distance towards
// depth, 180 + dip - 2 I'; a vertical contact with the magnetic side
// towards increasing distance, the same with dip 90; a cylinder, -2 I'.
inline double sheetphase(double inc, double dec, double az, double dip) {
  return 180.0 + dip - 2.0 * apparentinc(inc, dec, az);
}
inline double cylinderphase(double inc, double dec, double az) {
  return -2.0 * apparentinc(inc, dec, az);
}

}  // namespace sources
