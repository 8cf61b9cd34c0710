// Householder least squares (golub) and the peak fit (misac) against analytic
// peaks and a double-precision normal-equations solve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <limits>
#include <random>
#include <vector>

#include "numeric/lsq.h"

namespace {

// Feeds misac sampled curves of known shape and golub linear systems that a separate
// double-precision solver also handles. For misac, window() samples a function, fit() gathers the
// outputs, and the tests compare them with the parameters behind the samples. For golub,
// normal_equations() supplies the expected solution, errors and inverse. It has to run first,
// because golub overwrites both a and b with its results.
const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

struct Fit {
  int ierr;
  float x0, z0, alpha;
};

Fit fit(const std::vector<float>& y, float d) {
  // The starting values differ from every expected result, so an output that misac did not set
  // shows up.
  Fit f{-1, -99, -99, -99};
  misac(y.data(), static_cast<int>(y.size()), d, f.x0, f.z0, f.alpha, f.ierr);
  return f;
}

// Samples of g(u) at u = (i - iw/2 - 1) d, i = 1 ... iw.
template <class G>
std::vector<float> window(int iw, float d, G g) {
  // The middle sample lies at u = 0 when iw is odd: iw = 5, d = 1 gives -2 to 2. An even window
  // has one more sample on the left: iw = 12, d = 2 gives -12 to 10.
  std::vector<float> y;
  for (int i = 1; i <= iw; ++i) y.push_back(static_cast<float>(g((i - iw / 2 - 1) * d)));
  return y;
}

TEST(Misac, RecoversBellPeaks) {
  struct Case {
    int iw;
    float d, x0, z0, alpha2;
  } cases[] = {{11, 1, 0.2f, 1.5f, 10}, {51, 1, 0.2f, 1.5f, 10}, {5, 1, 0.2f, 1.5f, 10},
               {21, 0.25f, -0.1f, 0.8f, 3}, {12, 2, 1.0f, 7, 400}};
  for (const Case& c : cases) {
    const Fit f = fit(window(c.iw, c.d, [&](double u) {
                        return c.alpha2 / ((u - c.x0) * (u - c.x0) + c.z0 * c.z0);
                      }),
                      c.d);
    ASSERT_EQ(f.ierr, 0) << c.iw;
    EXPECT_NEAR(f.x0, c.x0, 1e-4 * c.z0);
    EXPECT_NEAR(f.z0, c.z0, 1e-4 * c.z0);
    // The curve is defined by alpha squared, while misac returns alpha itself.
    EXPECT_NEAR(f.alpha, std::sqrt(c.alpha2), 1e-4 * std::sqrt(c.alpha2));
  }
}

TEST(Misac, RefusesWhatIsNoPeak) {
  // On the sampled range, -1.5 to 1.5, this is positive with its minimum at 0. Its reciprocal 4 -
  // u^2 curves downwards, which corresponds to alpha^2 = -1.
  const auto trough = [](double u) { return 1 / (4 - u * u); };
  std::vector<std::vector<float>> bad = {
      window(7, 0.5f, trough),                       // negative alpha^2
      window(9, 1, [](double u) { return 1 + 0 * u; }),  // flat: no curvature
      {1, 2, 0, 2, 1},                               // a zero sample
      {1, 2, nan, 2, 1},
      {1, 2, inf, 2, 1},
      {1, 2},                                        // too short
      std::vector<float>(52, 1.0f),                  // too long
  };
  for (size_t k = 0; k < bad.size(); ++k) EXPECT_EQ(fit(bad[k], 1).ierr, 1) << k;
  // The trough's alpha^2 comes back negative as the intermediate value.
  EXPECT_LT(fit(window(7, 0.5f, trough), 0.5f).alpha, 0);
  EXPECT_EQ(fit(window(7, 0.5f, trough), 0.5f).ierr, 1);
  // Zero spacing puts all five samples at u = 0, so they are equal and carry no position.
  EXPECT_EQ(fit(window(5, 0, [](double u) { return 1 / (1 + u * u); }), 0).ierr, 1);
}

// Double-precision oracle: normal equations by Gauss-Jordan, giving the
// solution, (A^T A)^-1 and the standard errors.
struct Lsq {
  // cov is the plain inverse without the residual variance; se has that factor applied.
  std::vector<double> x, se, cov;
};
Lsq normal_equations(const std::vector<float>& a, const std::vector<float>& b, int m, int n) {
  // g has n rows of 2n elements: A^T A on the left and the identity on the right. The elimination
  // turns the left half into the identity and the right half into the inverse.
  std::vector<double> g(n * 2 * n, 0.0), rhs(n, 0.0);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < m; ++k) g[i * 2 * n + j] += double(a[k + i * m]) * a[k + j * m];
    g[i * 2 * n + n + i] = 1;
    for (int k = 0; k < m; ++k) rhs[i] += double(a[k + i * m]) * b[k];
  }
  for (int p = 0; p < n; ++p) {
    // No pivot search is made. A^T A is positive definite when the columns of A are independent,
    // so the pivots are positive; callers must not pass dependent columns.
    const double piv = g[p * 2 * n + p];
    for (int j = 0; j < 2 * n; ++j) g[p * 2 * n + j] /= piv;
    for (int i = 0; i < n; ++i) {
      if (i == p) continue;
      // Taken before the loop, since the step j = p overwrites this very element.
      const double f = g[i * 2 * n + p];
      for (int j = 0; j < 2 * n; ++j) g[i * 2 * n + j] -= f * g[p * 2 * n + j];
    }
  }
  Lsq r{std::vector<double>(n, 0.0), std::vector<double>(n), std::vector<double>(n * n)};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      r.cov[i + j * n] = g[i * 2 * n + n + j];
      r.x[i] += r.cov[i + j * n] * rhs[j];
    }
  double ss = 0;
  for (int k = 0; k < m; ++k) {
    double res = b[k];
    for (int j = 0; j < n; ++j) res -= double(a[k + j * m]) * r.x[j];
    ss += res * res;
  }
  // The residual variance is ss / (m - n): 51 rows and 3 unknowns divide by 48. A square system
  // has no residual freedom and gets zero errors instead of a division by zero.
  for (int i = 0; i < n; ++i) r.se[i] = m > n ? std::sqrt(r.cov[i + i * n] * ss / (m - n)) : 0;
  return r;
}

TEST(Golub, AgreesWithDoublePrecisionOnRandomSystems) {
  struct Case {
    int m, n;
  } cases[] = {{51, 3}, {102, 4}, {100, 2}, {10, 9}, {300, 7}};
  std::mt19937 gen(17);
  std::normal_distribution<float> r(0, 1);
  for (const Case& c : cases) {
    for (int trial = 0; trial < 3; ++trial) {
      SCOPED_TRACE(c.m * 100 + c.n);
      std::vector<float> a(c.m * c.n), b(c.m);
      for (float& v : a) v = r(gen);
      for (float& v : b) v = r(gen);
      const Lsq want = normal_equations(a, b, c.m, c.n);
      std::vector<float> x(c.n);
      int ierr = -1;
      golub(a.data(), x.data(), b.data(), c.m, c.m, c.n, ierr);
      ASSERT_EQ(ierr, 0);
      for (int i = 0; i < c.n; ++i) {
        EXPECT_NEAR(x[i], want.x[i], 2e-5 * (1 + std::fabs(want.x[i])));
        // On return the first n elements of b hold the standard errors of x.
        EXPECT_NEAR(b[i], want.se[i], 2e-5 * want.se[i]);
        // The inverse is compared on and above the diagonal only, with a bound relative to the
        // diagonal element of the row.
        for (int j = i; j < c.n; ++j)
          EXPECT_NEAR(a[i + j * c.m], want.cov[i + j * c.n], 2e-5 * want.cov[i + i * c.n]);
      }
    }
  }
}

TEST(Golub, ColumnsNearlyAlongTheAxesKeepTheirAccuracy) {
  // Each column almost all in its diagonal element, of either sign: the
  // reflection must add to that element, not cancel it.
  std::mt19937 gen(5);
  std::normal_distribution<float> r(0, 1);
  const int m = 8, n = 3;
  for (float sign : {1.0f, -1.0f}) {
    std::vector<float> a(m * n), b(m);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < m; ++i) a[i + j * m] = i == j ? sign * (1.0f + j) : 1e-3f * r(gen);
    for (float& v : b) v = r(gen);
    const Lsq want = normal_equations(a, b, m, n);
    std::vector<float> x(n);
    int ierr = -1;
    golub(a.data(), x.data(), b.data(), m, m, n, ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], want.x[i], 2e-5 * (1 + std::fabs(want.x[i])));
  }
}

TEST(Golub, SquareSystemIsSolvedExactlyWithZeroErrors) {
  // Columns of a 4 x 4 matrix with integer solution (1, -2, 3, 0.5).
  std::vector<float> a = {2, 1, 0, 1, -1, 3, 1, 0, 0, 1, 4, 1, 1, 0, 2, 5};
  const double xs[] = {1, -2, 3, 0.5};
  std::vector<float> b(4, 0.0f);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) b[i] += a[i + j * 4] * static_cast<float>(xs[j]);
  const Lsq want = normal_equations(a, b, 4, 4);
  std::vector<float> x(4);
  int ierr = -1;
  golub(a.data(), x.data(), b.data(), 4, 4, 4, ierr);
  ASSERT_EQ(ierr, 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], xs[i], 1e-5);
    EXPECT_EQ(b[i], 0.0f);
    // EXPECT_EQ accepts -0 as equal to 0, so the sign is checked separately.
    EXPECT_FALSE(std::signbit(b[i]));
    for (int j = i; j < 4; ++j) EXPECT_NEAR(a[i + j * 4], want.cov[i + j * 4], 1e-5);
  }
}

TEST(Golub, Errors) {
  std::mt19937 gen(3);
  std::normal_distribution<float> r(0, 1);
  // Returns ierr; checks that refused input is left as it was.
  auto run = [&](int m, int n, int mda, auto spoil) {
    // With n = 0 one column is still allocated, so the arrays passed to golub are never empty.
    std::vector<float> a(mda * (n > 0 ? n : 1)), b(m), x(n > 0 ? n : 1);
    for (float& v : a) v = r(gen);
    for (float& v : b) v = r(gen);
    spoil(a, b);
    // The copies are taken after spoil has run, so a difference can only come from golub.
    const std::vector<float> a0 = a, b0 = b;
    int ierr = -1;
    golub(a.data(), x.data(), b.data(), mda, m, n, ierr);
    // Comparing bytes also works for the NaN cases, as a NaN never equals itself.
    const bool same = std::memcmp(a.data(), a0.data(), a.size() * sizeof(float)) == 0 &&
                      std::memcmp(b.data(), b0.data(), b.size() * sizeof(float)) == 0;
    return std::make_pair(ierr, same);
  };
  const auto none = [](auto&, auto&) {};
  using P = std::pair<int, bool>;
  // Dependent columns are found during the triangularisation.
  for (int m : {4, 10, 51, 102})
    for (auto pq : {std::pair{0, 1}, {0, 3}, {2, 3}, {1, 2}})
      for (float scale : {1.0f, -3.0f}) {
        const int p = pq.first, q = pq.second;
        // Only ierr is checked here: the dependence shows up after the elimination has begun to
        // change a.
        EXPECT_EQ(run(m, 4, m, [&](auto& a, auto&) {
                    for (int i = 0; i < m; ++i) a[i + q * m] = scale * a[i + p * m];
                  }).first, 1) << m << " " << p << " " << q << " " << scale;
      }
  EXPECT_EQ(run(10, 3, 10, [](auto& a, auto&) {
              for (int i = 0; i < 10; ++i) a[i] = 0;
            }).first, 1);
  // Nearly dependent columns are still solved.
  EXPECT_EQ(run(51, 3, 51, [](auto& a, auto&) {
              // Column 2 is column 1 plus multiples of 1e-4 from -2 to 2, so the two differ by at
              // most about 2e-4.
              for (int i = 0; i < 51; ++i) a[i + 102] = a[i + 51] + 1e-4f * ((i * 7) % 5 - 2);
            }).first, 0);
  EXPECT_EQ(run(2, 3, 3, none), P(1, true));    // m < n
  EXPECT_EQ(run(10, 0, 10, none), P(1, true));  // no unknowns
  EXPECT_EQ(run(10, 3, 9, none), P(1, true));   // leading dimension too small
  // The sizes agree with each other here; it is the number of unknowns, 101, that is refused.
  EXPECT_EQ(run(200, 101, 200, none), P(1, true));
  // A single non-finite element is enough, whether in the first column, in the last (27 is row 7
  // of column 2) or at the end of b.
  EXPECT_EQ(run(10, 3, 10, [](auto& a, auto&) { a[4] = nan; }), P(1, true));
  EXPECT_EQ(run(10, 3, 10, [](auto& a, auto&) { a[27] = -inf; }), P(1, true));
  EXPECT_EQ(run(10, 3, 10, [](auto&, auto& b) { b[9] = inf; }), P(1, true));
}

}  // namespace
