// Reduction of a complex matrix to upper Hessenberg form by unitary Householder
// similarity transformations (Martin & Wilkinson 1968), each column scaled by
// the sum of its absolute values before its reflection is formed.
#include <cmath>

#include "numeric/fixed_array.h"
#include "numeric/roots.h"

void corth(int nm, int n, int low, int igh, float* ar, float* ai, float* ortr,
           float* orti) {
  if (igh - 1 < low + 1) return;
  View2<float> AR(ar, nm, n), AI(ai, nm, n);
  View1<float> OR(ortr, n), OI(orti, n);
  for (int m = low + 1; m <= igh - 1; ++m) {
    float h = 0, scale = 0;
    OR(m) = 0;
    OI(m) = 0;
    for (int i = m; i <= igh; ++i) scale += std::fabs(AR(i, m - 1)) + std::fabs(AI(i, m - 1));
    if (scale == 0) continue;
    for (int i = igh; i >= m; --i) {
      OR(i) = AR(i, m - 1) / scale;
      OI(i) = AI(i, m - 1) / scale;
      h += OR(i) * OR(i) + OI(i) * OI(i);
    }
    float g = std::sqrt(h);
    const float f = pythag(OR(m), OI(m));
    if (f == 0) {
      OR(m) = g;
      AR(m, m - 1) = scale;
    } else {
      h += f * g;
      g /= f;
      OR(m) *= 1 + g;
      OI(m) *= 1 + g;
    }
    // (I - w w^H / h) A
    for (int j = m; j <= n; ++j) {
      float fr = 0, fi = 0;
      for (int i = igh; i >= m; --i) {
        fr += OR(i) * AR(i, j) + OI(i) * AI(i, j);
        fi += OR(i) * AI(i, j) - OI(i) * AR(i, j);
      }
      fr /= h;
      fi /= h;
      for (int i = m; i <= igh; ++i) {
        AR(i, j) += -fr * OR(i) + fi * OI(i);
        AI(i, j) += -fr * OI(i) - fi * OR(i);
      }
    }
    // A (I - w w^H / h)
    for (int i = 1; i <= igh; ++i) {
      float fr = 0, fi = 0;
      for (int j = igh; j >= m; --j) {
        fr += OR(j) * AR(i, j) - OI(j) * AI(i, j);
        fi += OR(j) * AI(i, j) + OI(j) * AR(i, j);
      }
      fr /= h;
      fi /= h;
      for (int j = m; j <= igh; ++j) {
        AR(i, j) += -fr * OR(j) - fi * OI(j);
        AI(i, j) += fr * OI(j) - fi * OR(j);
      }
    }
    OR(m) *= scale;
    OI(m) *= scale;
    AR(m, m - 1) *= -g;
    AI(m, m - 1) *= -g;
  }
}
