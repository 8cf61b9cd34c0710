// The scalar kernels of the eigenvalue path: overflow-safe norm, complex
// quotient and complex square root.
#include <cmath>
#include <limits>

#include "numeric/roots.h"

float pythag(float a, float b) {
  const float fa = std::fabs(a), fb = std::fabs(b);
  if (std::isnan(fa) || std::isnan(fb)) return std::numeric_limits<float>::quiet_NaN();
  float p = fa > fb ? fa : fb;
  if (p == 0 || std::isinf(p)) return p;
  float r = (fa > fb ? fb : fa) / p;
  r *= r;
  // Cubically convergent: a handful of steps reach t == 4 in single precision;
  // the cap only matters for input that cannot converge.
  for (int it = 0; it < 16; ++it) {
    const float t = 4 + r;
    if (t == 4) break;
    const float s = r / t;
    const float u = 1 + 2 * s;
    p *= u;
    r *= (s / u) * (s / u);
  }
  return p;
}

void cdiv(float ar, float ai, float br, float bi, float& cr, float& ci) {
  float s = std::fabs(br) + std::fabs(bi);
  const float ars = ar / s, ais = ai / s, brs = br / s, bis = bi / s;
  s = brs * brs + bis * bis;
  cr = (ars * brs + ais * bis) / s;
  ci = (ais * brs - ars * bis) / s;
}

void csroot(float xr, float xi, float& yr, float& yi) {
  const float tr = xr, ti = xi;
  if (std::isnan(tr)) {  // none of the branches below would set the result
    yr = yi = tr;
    return;
  }
  float s = std::sqrt(0.5f * (pythag(tr, ti) + std::fabs(tr)));
  if (tr >= 0) yr = s;
  if (ti < 0) s = -s;
  if (tr <= 0) yi = s;
  if (tr < 0) yr = 0.5f * (ti / yi);
  if (tr > 0) yi = 0.5f * (ti / yr);
}
