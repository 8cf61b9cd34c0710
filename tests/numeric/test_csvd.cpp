// Complex SVD (csvd, csvd1) and its solve (vsb) against a double-precision
// one-sided Jacobi SVD (Hestenes 1958) written here as the independent oracle,
// and against the identities A = U S V^H, U^H U = I, V^H V = I.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numeric/csvd.h"

namespace {

using cd = std::complex<double>;

// Singular values of the m x n column-major matrix, decreasing.
std::vector<double> jacobi_sv(std::vector<cd> a, int m, int n) {
  // Each sweep rotates every pair of columns until the two are orthogonal. Once all pairs are, the
  // column norms are the singular values.
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) {
        double alpha = 0, beta = 0;
        cd gamma = 0;
        for (int i = 0; i < m; ++i) {
          alpha += std::norm(a[i + p * m]);
          beta += std::norm(a[i + q * m]);
          gamma += std::conj(a[i + p * m]) * a[i + q * m];
        }
        const double g = std::abs(gamma);
        // The pair is already orthogonal to rounding. A zero column gives g = 0 and is skipped
        // here, which keeps the division below from being 0 / 0.
        if (g == 0 || g <= 1e-15 * std::sqrt(alpha * beta)) continue;
        off = std::max(off, g / std::sqrt(alpha * beta));
        // Turns column q so that its product with column p becomes real and positive: gamma = 2i
        // gives g = 2 and phase = -i, and gamma * phase = 2. A real rotation is then enough.
        const cd phase = std::conj(gamma / g);
        const double zeta = (beta - alpha) / (2 * g);
        // The smaller root of t^2 + 2 zeta t - 1 = 0, so the rotation never exceeds 45 degrees.
        // Columns of equal norm give zeta = 0, t = 1 and c = s = 0.707.
        const double t = (zeta >= 0 ? 1 : -1) / (std::fabs(zeta) + std::sqrt(1 + zeta * zeta));
        const double c = 1 / std::sqrt(1 + t * t), s = c * t;
        for (int i = 0; i < m; ++i) {
          const cd x = a[i + p * m], y = a[i + q * m] * phase;
          a[i + p * m] = c * x - s * y;
          a[i + q * m] = s * x + c * y;
        }
      }
    // off is the largest relative product met in this sweep; it stays 0 when every pair was
    // skipped.
    if (off < 1e-15) break;
  }
  std::vector<double> sv(n);
  for (int j = 0; j < n; ++j) {
    double s = 0;
    for (int i = 0; i < m; ++i) s += std::norm(a[i + j * m]);
    sv[j] = std::sqrt(s);
  }
  // Sorting through reverse iterators leaves the values in decreasing order, as csvd is expected
  // to return them.
  std::sort(sv.rbegin(), sv.rend());
  return sv;
}

// Real has zero imaginary parts, EqualColumns repeats the first column as the last unknown's, and
// Unordered is a bidiagonal matrix with an unsorted diagonal.
enum class Kind { Complex, Real, EqualColumns, Unordered };

struct Case {
  const char* name;
  int m, nn;  // rows, unknowns (csvd's n is nn + 1)
  Kind kind;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The system matrix and one right-hand side, column-major m x (nn + 1).
std::vector<cfloat> make_system(const Case& c, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> r(-1, 1);
  std::vector<cfloat> a(static_cast<size_t>(c.m) * (c.nn + 1));
  for (auto& x : a) x = c.kind == Kind::Real ? cfloat(r(gen), 0) : cfloat(r(gen), r(gen));
  if (c.kind == Kind::EqualColumns)
    for (int i = 0; i < c.m; ++i) a[i + (c.nn - 1) * c.m] = a[i];
  if (c.kind == Kind::Unordered) {
    // Upper bidiagonal with unsorted diagonal and a weak superdiagonal: the
    // iteration finds its values near the diagonal, in the diagonal's order.
    const float d[] = {1, 5, 2, 4, 3, 0.5f, 6};
    // Only the nn matrix columns are replaced; the right-hand side keeps its random values. With
    // 21 columns the seven diagonal values repeat three times.
    for (int j = 0; j < c.nn; ++j)
      for (int i = 0; i < c.m; ++i)
        a[i + j * c.m] = i == j ? cfloat(d[j % 7], 0) : i == j - 1 ? cfloat(0.1f, 0.05f) : 0;
  }
  return a;
}

// What csvd leaves behind: u is m x m, v is nn x nn, s has nn values, and the last column of a is
// the transformed right-hand side.
struct Svd {
  int status;
  std::vector<cfloat> a, u, v;
  std::vector<float> s;
};

// Works on a copy of a0, because csvd overwrites its matrix and the tests still need the original.
Svd run_csvd(const std::vector<cfloat>& a0, int m, int nn) {
  Svd r{0, a0, std::vector<cfloat>(static_cast<size_t>(m) * m),
        std::vector<cfloat>(static_cast<size_t>(nn) * nn), std::vector<float>(nn)};
  std::vector<float> wrk(3 * nn);
  r.status = csvd(r.a.data(), m, nn + 1, r.s.data(), r.u.data(), r.v.data(), wrk.data());
  return r;
}

const Case kCases[] = {
    {"1x1", 1, 1, Kind::Complex},
    {"3x2", 3, 2, Kind::Complex},
    {"square 11", 11, 11, Kind::Complex},
    {"22x11", 22, 11, Kind::Complex},
    {"22x21", 22, 21, Kind::Complex},
    {"100x7", 100, 7, Kind::Complex},
    {"351x21", 351, 21, Kind::Complex},
    {"real 22x11", 22, 11, Kind::Real},
    {"real 351x21", 351, 21, Kind::Real},
    {"equal columns 22x11", 22, 11, Kind::EqualColumns},
    {"equal columns 351x21", 351, 21, Kind::EqualColumns},
    {"unordered 7x7", 7, 7, Kind::Unordered},
    {"unordered 22x21", 22, 21, Kind::Unordered},
};

class CsvdCase : public ::testing::TestWithParam<Case> {};

TEST_P(CsvdCase, MatchesOracleAndFactorsTheMatrix) {
  const Case c = GetParam();
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    const int m = c.m, nn = c.nn;
    const std::vector<cfloat> a0 = make_system(c, seed);
    // Only the first nn columns go to the oracle; the right-hand side is not part of the matrix
    // being factored.
    std::vector<cd> ad(a0.begin(), a0.begin() + static_cast<long>(m) * nn);
    const std::vector<double> sv = jacobi_sv(ad, m, nn);
    const Svd r = run_csvd(a0, m, nn);
    ASSERT_EQ(r.status, 0);

    // The bound is absolute, scaled by the largest singular value, since small values cannot be
    // expected to be relatively accurate. For m = 351 it is about 3.7e-5 * sv[0].
    const double tol = 2e-6 * std::sqrt(static_cast<double>(m)) * sv[0];
    for (int i = 0; i < nn; ++i) {
      EXPECT_NEAR(r.s[i], sv[i], tol) << "singular value " << i + 1;
      EXPECT_GE(r.s[i], 0.0f);
      if (i > 0) {
        EXPECT_GE(r.s[i - 1], r.s[i]);
      }
    }
    // Two equal columns make the matrix rank deficient, so its smallest singular value is zero
    // apart from rounding.
    if (c.kind == Kind::EqualColumns) {
      EXPECT_LE(r.s[nn - 1], tol);
    }

    // Widening to double keeps the rounding of these checks far below the float errors being
    // measured.
    auto U = [&](int i, int j) { return cd(r.u[i + j * m]); };
    auto V = [&](int i, int j) { return cd(r.v[i + j * nn]); };
    double worst_a = 0, worst_u = 0, worst_v = 0, worst_b = 0;
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < nn; ++j) {
        cd x = 0;
        // Sums over the first nn columns of U only, as the others have no singular value.
        for (int k = 0; k < nn; ++k) x += U(i, k) * double(r.s[k]) * std::conj(V(j, k));
        worst_a = std::max(worst_a, std::abs(x - cd(a0[i + j * m])));
      }
    // All m columns of U must be orthonormal, including those beyond nn that the product above did
    // not touch.
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j) {
        cd x = 0;
        for (int k = 0; k < m; ++k) x += std::conj(U(k, i)) * U(k, j);
        worst_u = std::max(worst_u, std::abs(x - (i == j ? 1.0 : 0.0)));
      }
    for (int i = 0; i < nn; ++i)
      for (int j = 0; j < nn; ++j) {
        cd x = 0;
        for (int k = 0; k < nn; ++k) x += std::conj(V(k, i)) * V(k, j);
        worst_v = std::max(worst_v, std::abs(x - (i == j ? 1.0 : 0.0)));
      }
    // The right-hand side column holds U^H b, all m rows.
    for (int i = 0; i < m; ++i) {
      cd x = 0;
      for (int k = 0; k < m; ++k) x += std::conj(U(k, i)) * cd(a0[k + nn * m]);
      worst_b = std::max(worst_b, std::abs(x - cd(r.a[i + nn * m])));
    }
    const double ftol = 2e-6 * std::sqrt(static_cast<double>(m));
    EXPECT_LE(worst_a, ftol * sv[0]);
    EXPECT_LE(worst_u, ftol);
    EXPECT_LE(worst_v, ftol);
    // The extra sqrt(m) allows for the length of b, whose norm grows that way with the number of
    // rows.
    EXPECT_LE(worst_b, ftol * std::sqrt(static_cast<double>(m)));

    // Real input must stay exactly real, so these comparisons have no tolerance.
    if (c.kind == Kind::Real) {
      for (const cfloat& x : r.u) ASSERT_EQ(x.imag(), 0.0f);
      for (const cfloat& x : r.v) ASSERT_EQ(x.imag(), 0.0f);
      for (int i = 0; i < m; ++i) ASSERT_EQ(r.a[i + nn * m].imag(), 0.0f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Matrices, CsvdCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // names must be unique: "square 11" becomes square_11.
                           std::string s = info.param.name;
                           for (char& ch : s)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return s;
                         });

TEST(Csvd1, SkippingTheVectorsGivesTheSameValues) {
  const Case c{"", 40, 9, Kind::Complex};
  const std::vector<cfloat> a0 = make_system(c, 7);
  const Svd full = run_csvd(a0, c.m, c.nn);
  std::vector<cfloat> a = a0;
  std::vector<float> s(c.nn), b(c.nn), cc(c.nn), t(c.nn);
  // Zero extra columns and zero nu and nv ask for the values alone, so U and V may be null. The
  // results must equal those of the full run bit for bit.
  ASSERT_EQ(csvd1(a.data(), c.m, c.nn, c.m, c.nn, 0, 0, 0, s.data(), nullptr, nullptr,
                  b.data(), cc.data(), t.data()),
            0);
  for (int i = 0; i < c.nn; ++i) EXPECT_EQ(s[i], full.s[i]);
}

TEST(Csvd, ScalingByAPowerOfTwoScalesTheValuesExactly) {
  // Also far beyond the scale whose squared norms would overflow a float; the
  // vectors do not change at all.
  const Case c{"", 22, 11, Kind::Complex};
  const std::vector<cfloat> a0 = make_system(c, 4);
  const Svd base = run_csvd(a0, c.m, c.nn);
  ASSERT_EQ(base.status, 0);
  // From 2^100 on, the square of an element near one in the base matrix is about 2^200, while
  // float ends near 2^128. The scaled values themselves still fit.
  for (int e : {-20, 30, 58, 61, 100, 120}) {
    SCOPED_TRACE(e);
    std::vector<cfloat> a = a0;
    for (cfloat& x : a) x = {std::ldexp(x.real(), e), std::ldexp(x.imag(), e)};
    const Svd r = run_csvd(a, c.m, c.nn);
    ASSERT_EQ(r.status, 0);
    for (int i = 0; i < c.nn; ++i) EXPECT_EQ(r.s[i], std::ldexp(base.s[i], e));
    EXPECT_EQ(r.u, base.u);
    EXPECT_EQ(r.v, base.v);
    for (int i = 0; i < c.m; ++i) {
      // The right-hand side was scaled along with the matrix, so U^H b carries the same factor.
      const cfloat b = base.a[i + c.nn * c.m];
      EXPECT_EQ(r.a[i + c.nn * c.m], cfloat(std::ldexp(b.real(), e), std::ldexp(b.imag(), e)));
    }
  }
}

TEST(Vsb, SolvesConsistentFullRankSystemsExactly) {
  const Case cases[] = {{"", 22, 11, Kind::Complex},
                        {"", 22, 21, Kind::Complex},
                        {"", 351, 21, Kind::Complex},
                        {"", 9, 9, Kind::Complex},
                        {"", 30, 5, Kind::Real}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m * 100 + c.nn);
    std::mt19937 gen(c.m + c.nn);
    std::uniform_real_distribution<double> r(-2, 2);
    std::vector<cfloat> a = make_system(c, 11);
    std::vector<cd> x(c.nn);
    for (cd& xi : x) xi = c.kind == Kind::Real ? cd(r(gen), 0) : cd(r(gen), r(gen));
    for (int i = 0; i < c.m; ++i) {
      cd bi = 0;
      for (int j = 0; j < c.nn; ++j) bi += cd(a[i + j * c.m]) * x[j];
      // b is built from a known x in double and rounded to float only here, so the system is
      // consistent up to that rounding.
      a[i + c.nn * c.m] = cfloat(bi);
    }
    Svd sv = run_csvd(a, c.m, c.nn);
    ASSERT_EQ(sv.status, 0);
    // vsb returns the number of singular values it dropped, none at full rank, and leaves the
    // solution in the first nn elements of a.
    ASSERT_EQ(vsb(sv.a.data(), c.m, c.nn + 1, sv.s.data(), sv.v.data()), 0);
    for (int j = 0; j < c.nn; ++j) EXPECT_LT(std::abs(cd(sv.a[j]) - x[j]), 2e-5) << j;
  }
}

TEST(Vsb, DropsNegligibleSingularValues) {
  // Two equal columns: the minimum-norm solution shares their coefficient.
  const Case c{"", 22, 6, Kind::EqualColumns};
  std::vector<cfloat> a = make_system(c, 3);
  const cfloat x[] = {{1, 0}, {0.5f, -1}, {2, 1}, {-1, 0.25f}, {0.75f, 0.5f}, {1, 1}};
  for (int i = 0; i < c.m; ++i) {
    cfloat bi = 0;
    for (int j = 0; j < c.nn; ++j) bi += cmul(a[i + j * c.m], x[j]);
    a[i + c.nn * c.m] = bi;
  }
  Svd sv = run_csvd(a, c.m, c.nn);
  ASSERT_EQ(sv.status, 0);
  EXPECT_EQ(vsb(sv.a.data(), c.m, c.nn + 1, sv.s.data(), sv.v.data()), 1);
  // Only the sum of the two coefficients is determined, and equal halves have the least norm: (1 +
  // (1 + i)) / 2 = 1 + 0.5i.
  const cfloat shared = (x[0] + x[5]) / 2.0f;
  EXPECT_LT(std::abs(sv.a[0] - shared), 1e-5f);
  EXPECT_LT(std::abs(sv.a[5] - shared), 1e-5f);
  for (int j = 1; j < 5; ++j) EXPECT_LT(std::abs(sv.a[j] - x[j]), 1e-5f) << j;

  // A zero matrix has only negligible values: the solution is zero.
  std::vector<cfloat> z(static_cast<size_t>(5) * 4, 0.0f);
  // Column 3 is the right-hand side, so b = (1, 0, 0, 0, 0) while the matrix stays zero.
  z[5 * 3] = 1;
  Svd zs = run_csvd(z, 5, 3);
  ASSERT_EQ(zs.status, 0);
  EXPECT_EQ(vsb(zs.a.data(), 5, 4, zs.s.data(), zs.v.data()), 3);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(zs.a[j], cfloat(0));
}

TEST(Csvd, NonFiniteInputOrResultGivesAnError) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Bad {
    int index;  // element of the 22 x 12 system
    // Indices are column-major with 22 rows: 30 is row 8 of column 1, counted from zero, and those
    // from 242 on lie in the right-hand side, which must be finite too.
    cfloat value;
  } cases[] = {{30, {nan, 0}}, {5, {0, inf}}, {22 * 11 + 3, {-inf, 0}}, {22 * 11, {nan, nan}}};
  const Case c{"", 22, 11, Kind::Complex};
  for (const Bad& bad : cases) {
    std::vector<cfloat> a = make_system(c, 5);
    a[bad.index] = bad.value;
    EXPECT_EQ(run_csvd(a, c.m, c.nn).status, kCsvdNonFinite) << bad.index;
  }
  // Finite, but singular values beyond the float range.
  std::vector<cfloat> a(c.m * (c.nn + 1), cfloat(3e38f, -3e38f));
  EXPECT_EQ(run_csvd(a, c.m, c.nn).status, kCsvdNonFinite);

  // vsb refuses a non-finite decomposition and leaves a alone.
  Svd sv = run_csvd(make_system(c, 5), c.m, c.nn);
  ASSERT_EQ(sv.status, 0);
  sv.s[3] = nan;
  const std::vector<cfloat> before = sv.a;
  EXPECT_EQ(vsb(sv.a.data(), c.m, c.nn + 1, sv.s.data(), sv.v.data()), kCsvdNonFinite);
  // Compares the bytes, so that even a changed sign of zero would count as a modification.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), sv.a.begin(),
                         [](cfloat x, cfloat y) { return std::memcmp(&x, &y, sizeof x) == 0; }));
}

TEST(Csvd, RefusesImpossibleSizes) {
  cfloat a[12] = {};
  cfloat u[16], v[16];
  float s[4], w[12];
  // csvd counts the right-hand side in its n: 1 leaves no unknowns, and 4 means three unknowns.
  EXPECT_EQ(csvd(a, 3, 1, s, u, v, w), kCsvdBadSize);       // no unknowns
  EXPECT_EQ(csvd(a, 2, 4, s, u, v, w), kCsvdBadSize);       // fewer rows than unknowns
  EXPECT_EQ(csvd1(a, 3, 3, 3, 3, 1, 2, 3, s, u, v, w, w + 4, w + 8), kCsvdBadSize);  // 0 < nu < n
  EXPECT_EQ(csvd1(a, 3, 3, 3, 3, 1, 3, 2, s, u, v, w, w + 4, w + 8), kCsvdBadSize);  // nv != n
  EXPECT_EQ(vsb(a, 2, 4, s, v), kCsvdBadSize);
}

}  // namespace
