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
#include <algorithm>
#include <cmath>
#include <cstring>

#include "numeric/csvd.h"
#include "numeric/cvec.h"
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
    cvec::caxpy(len, -cvec::cdotc(len, wk, aj) / h, wk, aj);
  }
  const cfloat ph = -std::conj(unit(A(k, k)));
  for (int j = k + 1; j <= ncol; ++j) A(k, j) = cmul(ph, A(k, j));
  return z;
}

// Row step k: reflection from the right that clears a(k, k+2 ... n), applied
// to rows k+1 ... m, then the phase of column k + 1. wbuf holds 2 m floats.
// Returns the norm.
float row_step(View2<cfloat>& A, int k, int m, int n, float* wbuf) {
  float z = 0;
  for (int j = k + 1; j <= n; ++j) z += cabs2(A(k, j));
  if (!(z > tol)) return 0;
  z = std::sqrt(z);
  float w = std::sqrt(cabs2(A(k, k + 1)));
  cfloat q = w == 0 ? cfloat(1) : A(k, k + 1) / w;
  A(k, k + 1) = q * (z + w);
  const float h = z * std::sqrt(cabs2(A(k, k + 1)));
  // g(i) = sum over j of a(i, j) conj(a(k, j)), gathered column by column so
  // that the matrix is read along its columns; then a(i, j) -= g(i) a(k, j) / h.
  const int len = m - k;
  cfloat* g = reinterpret_cast<cfloat*>(wbuf);
  for (int i = 0; i < 2 * len; ++i) wbuf[i] = 0;
  for (int j = k + 1; j <= n; ++j) cvec::caxpy(len, std::conj(A(k, j)), &A(k + 1, j), g);
  for (int j = k + 1; j <= n; ++j) cvec::caxpy(len, -A(k, j) / h, g, &A(k + 1, j));
  cvec::cscal(len, -std::conj(unit(A(k, k + 1))), &A(k + 1, k + 1));
  return z;
}

// U = P_1 ... P_n D U_b: D holds the row phases, the product of the column
// reflections is applied in the compact form I - W T W^H (Schreiber & Van Loan
// 1989), W the stored vectors and T upper triangular, so that each column of U
// costs one pass of updates instead of a dot product and an update per
// reflection. Columns 1 ... n hold U_b in rows 1 ... n; the others start as
// identity columns.
void form_u(View2<cfloat>& A, View2<cfloat>& U, View1<float>& B, int m, int n, int nu) {
  cfloat dph[kCsvdMaxCols], y[kCsvdMaxCols], z[kCsvdMaxCols], sw[kCsvdMaxCols];
  float tau[kCsvdMaxCols];
  float tbuf[2 * kCsvdMaxCols * kCsvdMaxCols];  // T, column-major n x n pairs
  auto tget = [&](int i, int k) {
    const int x = 2 * ((i - 1) + (k - 1) * n);
    return cfloat(tbuf[x], tbuf[x + 1]);
  };
  auto tset = [&](int i, int k, cfloat v) {
    const int x = 2 * ((i - 1) + (k - 1) * n);
    tbuf[x] = v.real();
    tbuf[x + 1] = v.imag();
  };
  for (int k = 1; k <= n; ++k) {
    if (B(k) == 0) {  // no reflection, no phase
      dph[k - 1] = 1;
      tau[k - 1] = 0;
      continue;
    }
    const float w = std::sqrt(cabs2(A(k, k)));
    dph[k - 1] = -A(k, k) / w;
    tau[k - 1] = 1 / (B(k) * w);
  }
  for (int k = 1; k <= n; ++k) {
    tset(k, k, tau[k - 1]);
    if (tau[k - 1] == 0) {
      for (int i = 1; i < k; ++i) tset(i, k, 0);
      continue;
    }
    for (int i = 1; i < k; ++i) sw[i - 1] = cvec::cdotc(m - k + 1, &A(k, i), &A(k, k));
    for (int i = 1; i < k; ++i) {
      cfloat acc = 0;
      for (int l = i; l < k; ++l) acc += cmul(tget(i, l), sw[l - 1]);
      tset(i, k, -tau[k - 1] * acc);
    }
  }
  for (int j = 1; j <= nu; ++j) {
    cfloat* x = &U(1, j);
    if (j <= n) {
      for (int i = 0; i < n; ++i) x[i] = cmul(dph[i], x[i]);
      std::memset(static_cast<void*>(x + n), 0, sizeof(cfloat) * (m - n));
      for (int k = 1; k <= n; ++k) y[k - 1] = cvec::cdotc(n - k + 1, &A(k, k), x + (k - 1));
    } else {
      std::memset(static_cast<void*>(x), 0, sizeof(cfloat) * m);
      x[j - 1] = 1;
      for (int k = 1; k <= n; ++k) y[k - 1] = std::conj(A(j, k));
    }
    // z = -T y, by columns of T.
    std::memset(static_cast<void*>(z), 0, sizeof(cfloat) * n);
    for (int k = 1; k <= n; ++k)
      cvec::caxpy(k, -y[k - 1], reinterpret_cast<const cfloat*>(tbuf + 2 * (k - 1) * n), z);
    // x += W z, four columns of W per pass; the rows where the four start one
    // after the other are done singly.
    int k = 1;
    for (; k + 3 <= n; k += 4) {
      for (int r = k; r < k + 3; ++r)
        for (int c = k; c <= r; ++c) x[r - 1] += cmul(A(r, c), z[c - 1]);
      cvec::caxpy4(m - k - 2, z + (k - 1), &A(k + 3, k), &A(k + 3, k + 1), &A(k + 3, k + 2),
                   &A(k + 3, k + 3), x + (k + 2));
    }
    for (; k <= n; ++k) cvec::caxpy(m - k + 1, z[k - 1], &A(k, k), x + (k - 1));
  }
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

  float amax = 0;
  for (int j = 1; j <= np; ++j)
    for (int i = 1; i <= m; ++i) {
      if (!finite(A(i, j))) return kCsvdNonFinite;
      amax = std::max(amax, std::max(std::fabs(A(i, j).real()), std::fabs(A(i, j).imag())));
    }
  // Squared norms and the products of the reflections overflow for elements
  // beyond about 1e18; such a matrix is decomposed scaled by a power of two,
  // which changes no rounding, and s and the right-hand sides scaled back.
  const int scale = amax > 0x1p50f ? std::ilogb(amax) + 1 : 0;
  if (scale != 0) {
    const float f1 = std::ldexp(1.0f, -(scale / 2)), f2 = std::ldexp(1.0f, -(scale - scale / 2));
    for (int j = 1; j <= np; ++j)
      for (int i = 1; i <= m; ++i) A(i, j) = (A(i, j) * f1) * f2;
  }

  // 1. Householder bidiagonalisation.
  float wbuf[2 * kCsvdMaxRows];
  C(1) = 0;
  for (int k = 1; k <= n; ++k) {
    B(k) = column_step(A, k, m, np);
    if (k < n) C(k + 1) = row_step(A, k, m, n, wbuf);
  }

  // 2. Negligibility threshold; non-finite only after overflow.
  float bmax = 0;
  for (int k = 1; k <= n; ++k)
    if (!(B(k) + C(k) <= bmax)) bmax = B(k) + C(k);
  const float eps = eta * bmax;
  if (!std::isfinite(eps)) return kCsvdNonFinite;
  for (int k = 1; k <= n; ++k) { S(k) = B(k); T(k) = C(k); }

  // 3. Identity for the accumulations. The rotations only reach rows and
  // columns 1 ... n of u; its other elements are set by the back
  // transformation.
  for (int j = 1; j <= (nu > 0 ? n : 0); ++j)
    for (int i = 1; i <= n; ++i) U(i, j) = i == j ? 1.0f : 0.0f;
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

  if (scale != 0) {
    const float g1 = std::ldexp(1.0f, scale / 2), g2 = std::ldexp(1.0f, scale - scale / 2);
    for (int k = 1; k <= n; ++k) S(k) = (S(k) * g1) * g2;
    for (int j = n + 1; j <= np; ++j)
      for (int i = 1; i <= m; ++i) A(i, j) = (A(i, j) * g1) * g2;
  }
  for (int k = 1; k <= n; ++k)
    if (!std::isfinite(S(k))) return kCsvdNonFinite;
  for (int j = n + 1; j <= np; ++j)
    for (int i = 1; i <= m; ++i)
      if (!finite(A(i, j))) return kCsvdNonFinite;

  // 6. Back transformations.
  if (nu > 0) form_u(A, U, B, m, n, nu);
  cfloat phase[kCsvdMaxCols];
  float hinv[kCsvdMaxCols];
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
