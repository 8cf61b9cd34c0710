// Polynomial roots through the companion matrix and the complex eigenvalue
// path (cg: cbal, corth, comqr), and the scalar kernels, against known roots
// and double-precision arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include "numeric/roots.h"

namespace {

using cd = std::complex<double>;
// Leading dimension of the column-major arrays, so the element in zero-based row i and column j
// sits at i + j * nm. It is also the highest degree that poly_roots can hold.
constexpr int nm = 21;
const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

struct Roots {
  int ierr;
  std::vector<cd> z;
};

// The root-finding recipe: companion matrix of z^n + c(1) z^(n-1) + ... + c(n)
// in cleared nm x nm arrays, eigenvalues by cg.
Roots poly_roots(const std::vector<cfloat>& c) {
  // n goes to cg unclamped, so a degree above nm reaches its error return. Only the writes made
  // here are limited, through dim.
  const int n = static_cast<int>(c.size());
  float ar[nm * nm] = {}, ai[nm * nm] = {};
  // The extra entries serve the n = 22 error case: fv + 2 * n then starts at 44 and its 22 values
  // end exactly at the 66 entries of fv.
  float wr[nm + 1] = {}, wi[nm + 1] = {}, fv[3 * nm + 3];
  const int dim = n < nm ? n : nm;
  // Ones above the diagonal, then the negated coefficients in reverse order along the last row.
  // For z^2 + 1, c is {0, 1} and the matrix is (0, 1; -1, 0), whose eigenvalues are i and -i.
  for (int i = 1; i < dim; ++i) ar[(i - 1) + i * nm] = 1;
  for (int j = 1; j <= dim; ++j) {
    ar[(dim - 1) + (j - 1) * nm] = -c[n - j].real();
    ai[(dim - 1) + (j - 1) * nm] = -c[n - j].imag();
  }
  Roots r{0, {}};
  // The zero flag asks for eigenvalues only, which is why the two eigenvector arrays can be null.
  // fv is cut into three work arrays of n values each.
  cg(nm, n, ar, ai, wr, wi, 0, nullptr, nullptr, fv, fv + n, fv + 2 * n, r.ierr);
  for (int k = 0; k < dim; ++k) r.z.emplace_back(wr[k], wi[k]);
  return r;
}

// Monic coefficients c(1 ... n) of the product of (z - root), in float.
std::vector<cfloat> from_roots(const std::vector<cd>& roots) {
  // Coefficients with the highest power first, starting from the constant polynomial 1.
  std::vector<cd> p{1};
  for (const cd& r : roots) {
    std::vector<cd> q(p.size() + 1, 0);
    // One multiplication by (z - r): q[i] takes the z part and q[i + 1] the -r part. Roots 1 and 2
    // turn {1} into {1, -1} and then {1, -3, 2}.
    for (size_t i = 0; i < p.size(); ++i) {
      q[i] += p[i];
      q[i + 1] -= r * p[i];
    }
    p = q;
  }
  // The products are built in double and rounded to float only here, so the coefficients carry a
  // single rounding. The leading 1 is skipped because poly_roots implies it.
  std::vector<cfloat> c;
  for (size_t i = 1; i < p.size(); ++i) c.emplace_back(p[i]);
  return c;
}

// Largest distance from each expected root to the nearest unused computed one.
double match(const std::vector<cd>& expected, std::vector<cd> got) {
  // got is taken by value since it is consumed below. It must hold at least as many values as
  // expected, or got[best] would read an empty vector.
  double worst = 0;
  for (const cd& e : expected) {
    size_t best = 0;
    for (size_t k = 1; k < got.size(); ++k)
      if (std::abs(got[k] - e) < std::abs(got[best] - e)) best = k;
    worst = std::max(worst, std::abs(got[best] - e));
    // A computed root may serve one expected root only, so a double root has to be found twice.
    got.erase(got.begin() + static_cast<long>(best));
  }
  return worst;
}

// Each case gives c(1 ... n) without the leading 1. The order of the listed roots does not matter,
// since match pairs them by distance.
TEST(Roots, SmallPolynomials) {
  struct Case {
    std::vector<cfloat> c;
    std::vector<cd> roots;
  } cases[] = {
      {{{0, 0}, {1, 0}}, {{0, 1}, {0, -1}}},                   // z^2 + 1
      {{{-3, 0}, {2, 0}, {0, 0}}, {{0, 0}, {1, 0}, {2, 0}}},   // z (z - 1)(z - 2)
      {{{0, -1}}, {{0, 1}}},                                   // z - i
      {{{0, 0}, {0, 0}, {0, 0}, {-1, 0}},                      // z^4 - 1
       {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
  };
  for (const Case& c : cases) {
    const Roots r = poly_roots(c.c);
    ASSERT_EQ(r.ierr, 0);
    EXPECT_LT(match(c.roots, r.z), 1e-6);
  }
}

TEST(Roots, ZeroConstantCoefficientIsIsolatedAsRootZero) {
  // z^3 + (1 + i) z^2 - 2 z: the companion's first column is zero.
  float ar[nm * nm] = {}, ai[nm * nm] = {}, scale[nm];
  // Built by hand because cbal is called directly: ones above the diagonal and the last row 0, 2,
  // -1 - i.
  ar[0 + 1 * nm] = ar[1 + 2 * nm] = 1;
  ar[2 + 1 * nm] = 2;
  ar[2 + 2 * nm] = -1;
  ai[2 + 2 * nm] = -1;
  int low = 0, igh = 0;
  // The zero first column lets cbal split off one eigenvalue without iteration, which leaves rows
  // 2 to 3 as the active block.
  cbal(nm, 3, ar, ai, low, igh, scale);
  EXPECT_EQ(low, 2);
  EXPECT_EQ(igh, 3);

  const Roots r = poly_roots({{1, 1}, {-2, 0}, {0, 0}});
  ASSERT_EQ(r.ierr, 0);
  // Exact comparison is intended: the isolated eigenvalue is a stored zero, not the limit of an
  // iteration. A count of 1 also shows that neither other root collapsed to zero.
  EXPECT_TRUE(std::count(r.z.begin(), r.z.end(), cd(0, 0)) == 1);
}

TEST(Roots, RecoversRandomPolynomialsOfEveryDegree) {
  std::mt19937 gen(2024);
  std::uniform_real_distribution<double> u(0, 1);
  for (int n = 1; n <= nm; ++n) {
    for (int trial = 0; trial < 5; ++trial) {
      // Roots spread in angle and radius so that they stay well separated.
      std::vector<cd> roots;
      // Root k takes an angle between k and k + 0.4 steps of 2 pi / n, so neighbours stay at least
      // 0.6 of a step apart. At n = 21 and the smallest radius 0.5 that is still a distance of
      // about 0.09.
      for (int k = 0; k < n; ++k)
        roots.push_back(std::polar(0.5 + 0.5 * u(gen), 2 * M_PI * (k + 0.4 * u(gen)) / n));
      const Roots r = poly_roots(from_roots(roots));
      ASSERT_EQ(r.ierr, 0) << n;
      EXPECT_LT(match(roots, r.z), 5e-5) << "degree " << n;
    }
  }
}

TEST(Roots, UnitRootsNeedTheExceptionalShifts) {
  // z^n - 1: the companion matrix is a cyclic permutation, on which plain
  // shifted QR stalls.
  for (int n : {2, 7, 21}) {
    std::vector<cfloat> c(n, 0.0f);
    // c(n) = -1 puts +1 in the first column of the last row, which closes the ones above the
    // diagonal into a cycle.
    c[n - 1] = -1;
    std::vector<cd> roots;
    for (int k = 0; k < n; ++k) roots.push_back(std::polar(1.0, 2 * M_PI * k / n));
    const Roots r = poly_roots(c);
    ASSERT_EQ(r.ierr, 0) << n;
    EXPECT_LT(match(roots, r.z), 1e-5) << n;
  }
}

// A power of two changes only exponents, so each rounding should fall the same way and the results
// can be compared bit for bit, in the same order. At e = 100 the elements are near 1.27e30 and a
// plain product of two of them would overflow a float.
TEST(Roots, ScalingByAPowerOfTwoScalesTheEigenvaluesExactly) {
  std::mt19937 gen(8);
  std::uniform_real_distribution<float> u(-1, 1);
  constexpr int n = 9;
  float ar0[nm * nm] = {}, ai0[nm * nm] = {};
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      ar0[i + j * nm] = u(gen);
      ai0[i + j * nm] = u(gen);
    }
  auto eig = [&](int e, float* wr, float* wi) {
    float ar[nm * nm], ai[nm * nm], fv[3 * nm];
    // The matrix is rebuilt from ar0 and ai0 for each run, so work done in place by one run cannot
    // reach the next.
    for (int x = 0; x < nm * nm; ++x) {
      ar[x] = std::ldexp(ar0[x], e);
      ai[x] = std::ldexp(ai0[x], e);
    }
    // Starts at -1 so that the check for 0 also fails if cg leaves ierr unset.
    int ierr = -1;
    cg(nm, n, ar, ai, wr, wi, 0, nullptr, nullptr, fv, fv + n, fv + 2 * n, ierr);
    return ierr;
  };
  float wr0[n], wi0[n];
  ASSERT_EQ(eig(0, wr0, wi0), 0);
  for (int e : {-30, 20, 50, 100}) {
    float wr[n], wi[n];
    ASSERT_EQ(eig(e, wr, wi), 0) << e;
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(wr[k], std::ldexp(wr0[k], e)) << e;
      EXPECT_EQ(wi[k], std::ldexp(wi0[k], e)) << e;
    }
  }
}

TEST(Roots, ErrorReturns) {
  // With n = 22 above nm = 21 the error code is 10 * n, that is 220.
  EXPECT_EQ(poly_roots(std::vector<cfloat>(22, 1.0f)).ierr, 220);
  EXPECT_EQ(poly_roots({}).ierr, 0);
  // NaN or Inf anywhere: no eigenvalue is valid.
  for (cfloat bad : {cfloat(nan, 0), cfloat(0, inf), cfloat(-inf, 1)}) {
    // A degree 4 polynomial with one bad coefficient. ierr = 4 equals n, the code for no valid
    // eigenvalue at all.
    std::vector<cfloat> c = from_roots({{0.5, 0}, {0, 0.5}, {-0.5, 0}, {0.2, 0.3}});
    c[2] = bad;
    EXPECT_EQ(poly_roots(c).ierr, 4);
  }
}

TEST(Roots, StagesEndOnNonFiniteInput) {
  // Called directly, each stage must still end: comqr by its budget, cbal and
  // corth by their finite loops.
  for (float bad : {nan, inf}) {
    float ar[nm * nm] = {}, ai[nm * nm] = {}, wr[nm], wi[nm], f1[nm], f2[nm], f3[nm];
    for (int i = 0; i < 5; ++i) ar[i + i * nm] = static_cast<float>(i + 1);
    for (int i = 1; i < 5; ++i) ar[i + (i - 1) * nm] = 1;
    ar[1 + 1 * nm] = bad;
    // comqr gets copies because it works in place, while cbal and corth below need the matrix as
    // it was built.
    float hr[nm * nm], hi[nm * nm];
    std::copy(ar, ar + nm * nm, hr);
    std::copy(ai, ai + nm * nm, hi);
    int ierr = 0;
    // The range 1 to 5 declares the whole matrix active, since no balancing has been done.
    comqr(nm, 5, 1, 5, hr, hi, wr, wi, ierr);
    EXPECT_EQ(ierr, 5);
    int low, igh;
    // No expectations follow: returning at all is what is tested. The low and igh that cbal finds
    // are handed on to corth.
    cbal(nm, 5, ar, ai, low, igh, f1);
    corth(nm, 5, low, igh, ar, ai, f2, f3);
  }
}

TEST(Roots, ComqrBudgetEndsAnIterationThatCannotConverge) {
  // Finite elements whose products overflow: the iteration turns to NaN and
  // runs into its budget of 30 n steps.
  float hr[nm * nm] = {}, hi[nm * nm] = {}, wr[nm], wi[nm];
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i <= j + 1 && i < 5; ++i) {
      // The factors run from -1.5 to 2.5, so elements reach 2.5e30 and their squares about 6e60,
      // far above FLT_MAX. The inner loop stops at i = j + 1, which keeps the matrix upper
      // Hessenberg as comqr expects.
      hr[i + j * nm] = 1e30f * ((i * 7 + j * 3) % 5 - 1.5f);
      hi[i + j * nm] = 1e30f * ((i * 3 + j) % 3 - 1);
    }
  int ierr = 0;
  comqr(nm, 5, 1, 5, hr, hi, wr, wi, ierr);
  EXPECT_GE(ierr, 1);
  EXPECT_LE(ierr, 5);
}

TEST(Kernels, Pythag) {
  // The squares of 1e30 and 1e-30 leave the float range, so these cases need a method that does
  // not square its arguments directly.
  struct {
    float a, b, want;
  } cases[] = {{3, 4, 5},           {0, 0, 0},       {-3, 4, 5},     {0, -2, 2},
               {1e30f, 1e30f, 1.41421356e30f}, {1e-30f, 1e-30f, 1.41421356e-30f},
               {inf, 1, inf},       {1, -inf, inf}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(pythag(c.a, c.b), c.want) << c.a << " " << c.b;
  // The single-precision iteration lands one unit in the last place above 5.
  EXPECT_LE(std::fabs(pythag(3, 4) - 5.0f), 5.0f * FLT_EPSILON);
  EXPECT_EQ(pythag(0, 0), 0.0f);
  // Comparisons with NaN are false, so picking the larger argument could lose it. Both positions
  // are tried for that reason.
  EXPECT_TRUE(std::isnan(pythag(nan, 1)));
  EXPECT_TRUE(std::isnan(pythag(1, nan)));
  std::mt19937 gen(5);
  std::uniform_real_distribution<float> u(-10, 10);
  for (int i = 0; i < 1000; ++i) {
    const float a = u(gen), b = u(gen);
    EXPECT_NEAR(pythag(a, b), std::hypot(double(a), double(b)), 3e-7 * std::hypot(a, b));
  }
}

TEST(Kernels, CdivAndCsroot) {
  // 1e20 squared overflows in float, though the third quotient is simply -0.2 + 0.4i. The last
  // case divides by 1e-20 and gives 2e20.
  const cfloat q[][2] = {{{1, 2}, {3, -4}}, {{-5, 0.5f}, {0, 2}}, {{1e20f, 1e20f}, {1e20f, -3e20f}},
                         {{2, 0}, {1e-20f, 0}}};
  for (const auto& c : q) {
    float cr, ci;
    cdiv(c[0].real(), c[0].imag(), c[1].real(), c[1].imag(), cr, ci);
    const cd want = cd(c[0]) / cd(c[1]);
    // The error is measured against the size of the whole quotient, because one component can be
    // much smaller than the other.
    EXPECT_NEAR(cr, want.real(), 3e-7 * std::abs(want));
    EXPECT_NEAR(ci, want.imag(), 3e-7 * std::abs(want));
  }
  // The expected root has a real part that is not negative and an imaginary part with the sign of
  // x's: -3 - 4i gives 1 - 2i.
  struct {
    cfloat x, y;
  } roots[] = {{{4, 0}, {2, 0}},  {{-4, 0}, {0, 2}},  {{0, 2}, {1, 1}},  {{0, -2}, {1, -1}},
               {{3, 4}, {2, 1}},  {{-3, -4}, {1, -2}}, {{-3, 4}, {1, 2}}, {{0, 0}, {0, 0}}};
  for (const auto& c : roots) {
    // Values that no case expects, so an output left unwritten is noticed.
    float yr = -99, yi = -99;
    csroot(c.x.real(), c.x.imag(), yr, yi);
    EXPECT_FLOAT_EQ(yr, c.y.real()) << c.x;
    EXPECT_FLOAT_EQ(yi, c.y.imag()) << c.x;
  }
  float yr = 0, yi = 0;
  csroot(nan, 1, yr, yi);
  EXPECT_TRUE(std::isnan(yr) && std::isnan(yi));
  csroot(1, nan, yr, yi);
  EXPECT_TRUE(std::isnan(yr) && std::isnan(yi));
}

TEST(Kernels, Cpoly) {
  const cfloat a[] = {{1, -1}, {0.5f, 2}, {-3, 0}, {0.25f, 0.75f}, {2, -2}};
  const cfloat z(0.7f, -1.3f);
  EXPECT_EQ(cpoly(a, 0, z), cfloat(0));
  EXPECT_EQ(cpoly(a, -1, z), cfloat(0));
  // The polynomial is monic: a holds no leading 1, so degree 1 is z + a(1). Degrees of zero or
  // less give 0.
  EXPECT_EQ(cpoly(a, 1, z), z + a[0]);
  cd want = 1;
  // The reference is Horner's rule in double, started from the implied leading 1.
  for (const cfloat& c : a) want = want * cd(z) + cd(c);
  const cfloat got = cpoly(a, 5, z);
  EXPECT_LT(std::abs(cd(got) - want), 1e-5 * std::abs(want));
  EXPECT_TRUE(std::isnan(cpoly(a, 3, cfloat(nan, 0)).real()));
}

}  // namespace
