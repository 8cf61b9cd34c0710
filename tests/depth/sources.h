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

// Vertical attraction of a horizontal cylinder (index 1 for gravity),
// 2 pi G rho a^2 h / r^2 with k = 2 pi G rho a^2.
inline float cylgravity(double x, double x0, double h, double k) {
  return static_cast<float>(k * h / ((x - x0) * (x - x0) + h * h));
}

}  // namespace sources
