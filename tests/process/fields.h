// Analytic fields of two-dimensional line sources along a profile, in the
// scale of the potential U = -log r: distances in sample intervals, the source
// at depth h (positive down) below the observation level.
#pragma once
#include <cmath>
#include <vector>

namespace fields {

// Vertical attraction of a line mass: dU/dz = h / r^2.
inline float line_mass(double dx, double h) { return static_cast<float>(h / (dx * dx + h * h)); }

// Field of a line of dipoles magnetised along (c, s) and measured along the
// same direction (c along the profile, s down): sum of t_i m_j d_i d_j U.
inline float line_dipole(double dx, double h, double c, double s) {
  const double r2 = dx * dx + h * h;
  return static_cast<float>(((c * c - s * s) * (dx * dx - h * h) - 4.0 * c * s * dx * h) /
                            (r2 * r2));
}

// Direction components of inclination inc on a profile at angle alpha to the
// declination (degrees).
inline double along(double inc, double alpha) {
  const double d = M_PI / 180.0;
  return std::cos(inc * d) * std::cos(alpha * d);
}
inline double down(double inc) { return std::sin(inc * M_PI / 180.0); }

inline double mean(const std::vector<float>& v, int from, int to) {
  double s = 0.0;
  for (int i = from; i <= to; ++i) s += v[i - 1];
  return s / (to - from + 1);
}

// Largest difference between a and b over samples from..to (1-based), each
// taken less its own mean over those samples.
inline double max_diff_less_means(const std::vector<float>& a, const std::vector<float>& b,
                                  int from, int to) {
  const double ma = mean(a, from, to);
  const double mb = mean(b, from, to);
  double e = 0.0;
  for (int i = from; i <= to; ++i) e = std::fmax(e, std::fabs((a[i - 1] - ma) - (b[i - 1] - mb)));
  return e;
}

}  // namespace fields
