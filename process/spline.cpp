#include "process/spline.h"

#include <cmath>

namespace process {
namespace {

constexpr int capacity = 4096;

// Elimination coefficients of the tridiagonal system (one pair per routine,
// since resampling calls splnon while a caller may hold spline's results).
FArray<float, capacity> c_even, d_even;
FArray<float, capacity> c_uneven, d_uneven;

bool usable_interval(float h) { return h != 0.0f && std::isfinite(h); }

}  // namespace

int spline(View1<const float> f, View1<float> p, int n, float dx) {
  if (n < 2 || n > capacity || f.n < n || p.n < n || !usable_interval(dx)) return 1;
  auto& c = c_even;
  auto& d = d_even;

  c(1) = 0.5f;
  d(1) = 1.5f * (f(2) - f(1)) / dx;
  for (int i = 2; i <= n - 1; ++i) {
    const float m = (4.0f - c(i - 1)) * dx;
    c(i) = dx / m;
    d(i) = (3.0f * (f(i + 1) - f(i - 1)) - dx * d(i - 1)) / m;
  }
  p(n) = (3.0f * (f(n) - f(n - 1)) / dx - d(n - 1)) / (2.0f - c(n - 1));
  for (int i = n - 1; i >= 1; --i) p(i) = d(i) - c(i) * p(i + 1);
  return 0;
}

int splnon(View1<const float> f, View1<const float> h, View1<float> p, int n) {
  if (n < 2 || n > capacity || f.n < n || h.n < n || p.n < n) return 1;
  // Intervals of mixed sign (positions that turn back) make the system singular.
  for (int i = 2; i <= n; ++i) {
    if (!usable_interval(h(i)) || (h(i) > 0.0f) != (h(2) > 0.0f)) return 1;
  }
  auto& c = c_uneven;
  auto& d = d_uneven;

  c(1) = 0.5f;
  d(1) = 1.5f * (f(2) - f(1)) / h(2);
  for (int i = 2; i <= n - 1; ++i) {
    const float m = 2.0f * (h(i) + h(i + 1)) - h(i + 1) * c(i - 1);
    c(i) = h(i) / m;
    d(i) = (3.0f * ((f(i) - f(i - 1)) * h(i + 1) / h(i) + (f(i + 1) - f(i)) * h(i) / h(i + 1)) -
            h(i + 1) * d(i - 1)) /
           m;
  }
  p(n) = (3.0f * (f(n) - f(n - 1)) / h(n) - d(n - 1)) / (2.0f - c(n - 1));
  for (int i = n - 1; i >= 1; --i) p(i) = d(i) - c(i) * p(i + 1);
  return 0;
}

}  // namespace process
