// Complex singular value decomposition (Businger & Golub 1969, Algorithm 358;
// QR iteration of Golub & Reinsch 1970). See numeric/csvd.h for the interface.
//
// Notation: A is reduced to P^H A Q = B, B real upper bidiagonal with diagonal
// b(k) and superdiagonal c(k) in (k - 1, k). Each column step k is a
// Householder reflection P_k = I - w w^H / h (w kept in a(k ... m, k)) followed
// by a phase on row k that makes the new diagonal element real; each row step
// is a reflection from the right kept as conj(w) in a(k, k+1 ... n) with a
// phase on column k + 1. The phase of a step is recovered from the stored first
// element of its vector, so the back transformations repeat it exactly.
#include <cmath>

#include "numeric/csvd.h"
#include "numeric/fixed_array.h"

namespace {

constexpr float eta = 1.5e-8f;  // relative precision of the negligibility test
constexpr float tol = 1.0e-31f; // smallest squared norm treated as non-zero

inline bool finite(cfloat z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Plane rotation of two real-weighted complex entries: (x, y) <- (x cs + y sn,
// y cs - x sn). All rotations of the QR iteration have this form.
inline void rot(cfloat& x, cfloat& y, float cs, float sn) {
  cfloat xx = x;
  x = xx * cs + y * sn;
  y = y * cs - xx * sn;
}

// Phase unit of the stored first element of a Householder vector.
inline cfloat unit(cfloat w) { return w / std::sqrt(cabs2(w)); }

// Column step k: reflection of a(k ... m, k) applied to columns k+1 ... ncol,
// then the phase of row k. Returns the norm (0 when negligible).
float column_step(View2<cfloat>& A, int k, int m, int ncol) {
  float z = 0;
  for (int i = k; i <= m; ++i) z += cabs2(A(i, k));
  if (!(z > tol)) return 0;
  z = std::sqrt(z);
  float w = std::sqrt(cabs2(A(k, k)));
  cfloat q = w == 0 ? cfloat(1) : A(k, k) / w;
  A(k, k) = q * (z + w);
  if (k == ncol) return z;
  const float h = z * std::sqrt(cabs2(A(k, k)));
  const cfloat* wk = &A(k, k);
  const int len = m - k + 1;
  for (int j = k + 1; j <= ncol; ++j) {
    cfloat* aj = &A(k, j);
    cfloat g = 0;
    for (int i = 0; i < len; ++i) g += cmulc(wk[i], aj[i]);
    g /= h;
    for (int i = 0; i < len; ++i) aj[i] -= cmul(g, wk[i]);
  }
  const cfloat ph = -std::conj(unit(A(k, k)));
  for (int j = k + 1; j <= ncol; ++j) A(k, j) = cmul(ph, A(k, j));
  return z;
}

// Row step k: reflection from the right that clears a(k, k+2 ... n), applied
// to rows k+1 ... m, then the phase of column k + 1. Returns the norm.
float row_step(View2<cfloat>& A, int k, int m, int n, float* wr, float* wi) {
  float z = 0;
  for (int j = k + 1; j <= n; ++j) z += cabs2(A(k, j));
  if (!(z > tol)) return 0;
  z = std::sqrt(z);
  float w = std::sqrt(cabs2(A(k, k + 1)));
  cfloat q = w == 0 ? cfloat(1) : A(k, k + 1) / w;
  A(k, k + 1) = q * (z + w);
  const float h = z * std::sqrt(cabs2(A(k, k + 1)));
  // g_i = sum over j of a(i, j) conj(a(k, j)), accumulated column by column so
  // that the matrix is read along its columns.
  const int len = m - k;
  for (int i = 0; i < len; ++i) wr[i] = wi[i] = 0;
  for (int j = k + 1; j <= n; ++j) {
    const cfloat ckj = std::conj(A(k, j));
    const cfloat* aj = &A(k + 1, j);
    for (int i = 0; i < len; ++i) {
      cfloat g = cmul(aj[i], ckj);
      wr[i] += g.real();
      wi[i] += g.imag();
    }
  }
  for (int i = 0; i < len; ++i) { wr[i] /= h; wi[i] /= h; }
  for (int j = k + 1; j <= n; ++j) {
    const cfloat akj = A(k, j);
    cfloat* aj = &A(k + 1, j);
    for (int i = 0; i < len; ++i) aj[i] -= cmul(cfloat(wr[i], wi[i]), akj);
  }
  const cfloat ph = -std::conj(unit(A(k, k + 1)));
  for (int i = k + 1; i <= m; ++i) A(i, k + 1) = cmul(ph, A(i, k + 1));
  return z;
}

}  // namespace

int csvd1(cfloat* a, int mmax, int nmax, int m, int n, int p, int nu, int nv,
          float* s, cfloat* u, cfloat* v, float* b, float* c, float* t) {
  if (n < 1 || m < n || p < 0 || m > mmax || m > kCsvdMaxRows || n > nmax ||
      n > kCsvdMaxCols || (nu != 0 && (nu < n || nu > m)) || (nv != 0 && nv != n))
    return kCsvdBadSize;
  const int np = n + p;
  View2<cfloat> A(a, mmax, np);
  View2<cfloat> U(u, mmax, nu);
  View2<cfloat> V(v, nmax, nv);
  View1<float> S(s, n), B(b, n), C(c, n), T(t, n);

  for (int j = 1; j <= np; ++j)
    for (int i = 1; i <= m; ++i)
      if (!finite(A(i, j))) return kCsvdNonFinite;

  // 1. Householder bidiagonalisation.
  float wr[kCsvdMaxRows], wi[kCsvdMaxRows];
  C(1) = 0;
  for (int k = 1; k <= n; ++k) {
    B(k) = column_step(A, k, m, np);
    if (k < n) C(k + 1) = row_step(A, k, m, n, wr, wi);
  }

  // 2. Negligibility threshold; non-finite only after overflow.
  float bmax = 0;
  for (int k = 1; k <= n; ++k)
    if (!(B(k) + C(k) <= bmax)) bmax = B(k) + C(k);
  const float eps = eta * bmax;
  if (!std::isfinite(eps)) return kCsvdNonFinite;
  for (int k = 1; k <= n; ++k) { S(k) = B(k); T(k) = C(k); }

  // 3. Identity columns for the accumulations.
  for (int j = 1; j <= nu; ++j)
    for (int i = 1; i <= m; ++i) U(i, j) = i == j ? 1.0f : 0.0f;
  for (int j = 1; j <= nv; ++j)
    for (int i = 1; i <= n; ++i) V(i, j) = i == j ? 1.0f : 0.0f;

  // Left rotations act on rows 1 ... n of u (the rest of its first n columns is
  // still zero) and on rows of the right-hand sides.
  auto rotate_left = [&](int i1, int i2, float cs, float sn) {
    if (nu > 0)
      for (int j = 1; j <= n; ++j) rot(U(j, i1), U(j, i2), cs, sn);
    for (int j = n + 1; j <= np; ++j) rot(A(i1, j), A(i2, j), cs, sn);
  };

  // 4. QR diagonalisation of the bidiagonal, bottom up.
  for (int k = n; k >= 1; --k) {
    for (int sweeps = 0;; ++sweeps) {
      // Split: largest l with t(l) negligible (l = 1 always), or with s(l - 1)
      // negligible, in which case t(l) is cancelled by rotations from the left.
      int l = k;
      bool cancel = false;
      for (; l > 1; --l) {
        if (std::fabs(T(l)) <= eps) break;
        if (std::fabs(S(l - 1)) <= eps) { cancel = true; break; }
      }
      if (cancel) {
        float cs = 0, sn = 1;
        for (int i = l; i <= k; ++i) {
          float f = sn * T(i);
          T(i) = cs * T(i);
          if (std::fabs(f) <= eps) break;
          float g = S(i);
          float h = std::sqrt(f * f + g * g);
          S(i) = h;
          cs = g / h;
          sn = -f / h;
          rotate_left(l - 1, i, cs, sn);
        }
      }
      float z = S(k);
      if (l == k) {
        if (z < 0) {
          S(k) = -z;
          for (int j = 1; j <= (nv > 0 ? n : 0); ++j) V(j, k) = -V(j, k);
        }
        break;
      }
      if (sweeps == kCsvdMaxSweeps) return k;

      // Shift from the trailing 2 x 2 block.
      float x = S(l), y = S(k - 1), g = T(k - 1), h = T(k);
      float f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2 * h * y);
      g = std::sqrt(f * f + 1);
      f = ((x - z) * (x + z) + h * (y / (f < 0 ? f - g : f + g) - h)) / x;

      // Implicit QR sweep l ... k.
      float cs = 1, sn = 1;
      for (int i = l + 1; i <= k; ++i) {
        g = T(i);
        y = S(i);
        h = sn * g;
        g = cs * g;
        z = std::sqrt(f * f + h * h);
        T(i - 1) = z;
        if (z != 0) { cs = f / z; sn = h / z; } else { cs = 1; sn = 0; }
        f = x * cs + g * sn;
        g = -x * sn + g * cs;
        h = y * sn;
        y = y * cs;
        if (nv > 0)
          for (int j = 1; j <= n; ++j) rot(V(j, i - 1), V(j, i), cs, sn);
        z = std::sqrt(f * f + h * h);
        S(i - 1) = z;
        if (z != 0) { cs = f / z; sn = h / z; } else { cs = 1; sn = 0; }
        f = cs * g + sn * y;
        x = -sn * g + cs * y;
        rotate_left(i - 1, i, cs, sn);
      }
      T(l) = 0;
      T(k) = f;
      S(k) = x;
    }
  }

  // 5. Sort into decreasing order.
  for (int k = 1; k <= n; ++k) {
    float g = -1;
    int j = k;
    for (int i = k; i <= n; ++i)
      if (S(i) > g) { g = S(i); j = i; }
    if (j == k) continue;
    std::swap(S(j), S(k));
    if (nu > 0)
      for (int i = 1; i <= n; ++i) std::swap(U(i, j), U(i, k));
    if (nv > 0)
      for (int i = 1; i <= n; ++i) std::swap(V(i, j), V(i, k));
    for (int i = n + 1; i <= np; ++i) std::swap(A(j, i), A(k, i));
  }

  for (int k = 1; k <= n; ++k)
    if (!std::isfinite(S(k))) return kCsvdNonFinite;
  for (int j = n + 1; j <= np; ++j)
    for (int i = 1; i <= n; ++i)
      if (!finite(A(i, j))) return kCsvdNonFinite;

  // 6. Back transformations, one column at a time so that it stays in cache.
  // U = P_1 E_1^* ... P_n E_n^* U_b; V = Q_1 F_1 ... Q_{n-1} F_{n-1} V_b.
  cfloat phase[kCsvdMaxCols];
  float hinv[kCsvdMaxCols];
  if (nu > 0) {
    for (int k = 1; k <= n; ++k) {
      if (B(k) == 0) continue;
      phase[k - 1] = -unit(A(k, k));  // conj of the row phase
      hinv[k - 1] = 1 / (B(k) * std::sqrt(cabs2(A(k, k))));
    }
    for (int j = 1; j <= nu; ++j) {
      cfloat* uj = &U(1, j);
      for (int k = n; k >= 1; --k) {
        if (B(k) == 0) continue;
        uj[k - 1] = cmul(phase[k - 1], uj[k - 1]);
        const cfloat* wk = &A(k, k);
        cfloat* x = uj + (k - 1);
        const int len = m - k + 1;
        float gr = 0, gi = 0;
        for (int i = 0; i < len; ++i) {
          cfloat g = cmulc(wk[i], x[i]);
          gr += g.real();
          gi += g.imag();
        }
        const cfloat g(gr * hinv[k - 1], gi * hinv[k - 1]);
        for (int i = 0; i < len; ++i) x[i] -= cmul(g, wk[i]);
      }
    }
  }
  if (nv > 0 && n >= 2) {
    for (int k = 1; k < n; ++k) {
      if (C(k + 1) == 0) continue;
      phase[k - 1] = -std::conj(unit(A(k, k + 1)));
      hinv[k - 1] = 1 / (C(k + 1) * std::sqrt(cabs2(A(k, k + 1))));
    }
    for (int j = 1; j <= nv; ++j) {
      for (int k = n - 1; k >= 1; --k) {
        if (C(k + 1) == 0) continue;
        V(k + 1, j) = cmul(phase[k - 1], V(k + 1, j));
        cfloat g = 0;
        for (int i = k + 1; i <= n; ++i) g += cmul(A(k, i), V(i, j));
        g *= hinv[k - 1];
        for (int i = k + 1; i <= n; ++i) V(i, j) -= cmul(g, std::conj(A(k, i)));
      }
    }
  }
  return 0;
}
