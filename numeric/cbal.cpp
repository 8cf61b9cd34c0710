// Balancing of a complex matrix before its eigenvalues are computed (Parlett &
// Reinsch 1969): isolated eigenvalues are permuted out of the way, then rows
// and columns are scaled by exact powers of the radix so that each row and
// column pair has comparable norms, which reduces the rounding errors of the
// later steps.
#include <cmath>
#include <utility>

#include "numeric/fixed_array.h"
#include "numeric/roots.h"

namespace {

constexpr float radix = 16;
// Scaling passes normally settle in a few sweeps; the bound only stops input
// whose rounding keeps the criterion toggling.
constexpr int kMaxPasses = 100;

struct Pair {
  View2<float> r, i;
  bool zero(int row, int col) const { return r(row, col) == 0 && i(row, col) == 0; }
  // Exchanges rows and columns j and m (columns over rows 1 ... l, rows over
  // columns k ... n).
  void exchange(int j, int m, int k, int l, int n) {
    if (j == m) return;
    for (int x = 1; x <= l; ++x) {
      std::swap(r(x, j), r(x, m));
      std::swap(i(x, j), i(x, m));
    }
    for (int x = k; x <= n; ++x) {
      std::swap(r(j, x), r(m, x));
      std::swap(i(j, x), i(m, x));
    }
  }
};

}  // namespace

void cbal(int nm, int n, float* ar, float* ai, int& low, int& igh, float* scale) {
  Pair A{View2<float>(ar, nm, n), View2<float>(ai, nm, n)};
  View1<float> SC(scale, n > 0 ? n : 1);
  int k = 1, l = n;
  if (n <= 0) { low = 1; igh = 0; return; }

  // Rows isolating an eigenvalue go to the bottom.
  for (bool found = true; found && l >= 1;) {
    found = false;
    for (int j = l; j >= 1; --j) {
      bool isolated = true;
      for (int x = 1; x <= l && isolated; ++x)
        if (x != j && !A.zero(j, x)) isolated = false;
      if (!isolated) continue;
      SC(l) = static_cast<float>(j);
      A.exchange(j, l, k, l, n);
      if (l == 1) { low = k; igh = l; return; }
      --l;
      found = true;
      break;
    }
  }
  // Columns isolating an eigenvalue go to the left.
  for (bool found = true; found;) {
    found = false;
    for (int j = k; j <= l; ++j) {
      bool isolated = true;
      for (int x = k; x <= l && isolated; ++x)
        if (x != j && !A.zero(x, j)) isolated = false;
      if (!isolated) continue;
      SC(k) = static_cast<float>(j);
      A.exchange(j, k, k, l, n);
      ++k;
      found = true;
      break;
    }
  }

  for (int x = k; x <= l; ++x) SC(x) = 1;
  const float b2 = radix * radix;
  bool noconv = true;
  for (int pass = 0; noconv && pass < kMaxPasses; ++pass) {
    noconv = false;
    for (int x = k; x <= l; ++x) {
      float c = 0, r = 0;
      for (int j = k; j <= l; ++j) {
        if (j == x) continue;
        c += std::fabs(A.r(j, x)) + std::fabs(A.i(j, x));
        r += std::fabs(A.r(x, j)) + std::fabs(A.i(x, j));
      }
      // A non-finite norm would keep the loops below going for ever.
      if (c == 0 || r == 0 || !std::isfinite(c) || !std::isfinite(r)) continue;
      float g = r / radix, f = 1;
      const float s = c + r;
      while (c < g) { f *= radix; c *= b2; }
      g = r * radix;
      while (c >= g) { f /= radix; c /= b2; }
      if ((c + r) / f < 0.95f * s) {
        g = 1 / f;
        SC(x) *= f;
        noconv = true;
        for (int j = k; j <= n; ++j) { A.r(x, j) *= g; A.i(x, j) *= g; }
        for (int j = 1; j <= l; ++j) { A.r(j, x) *= f; A.i(j, x) *= f; }
      }
    }
  }
  low = k;
  igh = l;
}
