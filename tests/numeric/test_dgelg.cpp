// Gauss elimination with complete pivoting: solutions of systems whose
// answer is known, the warning on loss of significance and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/dgelg.h"

namespace {

// Column-major m x m matrix from rows.
std::vector<double> colmajor(const std::vector<std::vector<double>>& rows) {
  const int m = static_cast<int>(rows.size());
  std::vector<double> a(m * m);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j) a[j * m + i] = rows[i][j];
  return a;
}

// r = A x for the n columns of x (column-major m x n).
std::vector<double> product(const std::vector<double>& a, const std::vector<double>& x, int m,
                            int n) {
  std::vector<double> r(m * n, 0.0);
  for (int c = 0; c < n; ++c)
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j) r[c * m + i] += a[j * m + i] * x[c * m + j];
  return r;
}

struct System {
  const char* name;
  std::vector<std::vector<double>> rows;
  int n;  // right-hand sides
};

TEST(Dgelg, SolvesSystemsThatNeedRowAndColumnExchanges) {
  const std::vector<System> cases = {
      {"one unknown", {{-4.0}}, 1},
      {"zero diagonal", {{0, 2, 1}, {3, 0, 1}, {1, 1, 0}}, 1},
      {"largest element last", {{1, 2, 3}, {4, 5, 6}, {7, 8, 100}}, 2},
      {"permutation", {{0, 0, 0, 1}, {0, 0, 5, 0}, {0, -2, 0, 0}, {7, 0, 0, 0}}, 1},
      // Werner's matrices: powers of the abscissa, the field and x times it.
      {"vandermonde-like",
       {{1, -3, 9, -27, 0.2, -0.6},
        {1, -2, 4, -8, 0.5, -1.0},
        {1, -1, 1, -1, 1.6, -1.6},
        {1, 1, 1, 1, 2.1, 2.1},
        {1, 2, 4, 8, 0.9, 1.8},
        {1, 3, 9, 27, 0.3, 0.9}},
       3},
  };
  for (const System& s : cases) {
    SCOPED_TRACE(s.name);
    const int m = static_cast<int>(s.rows.size());
    std::vector<double> a = colmajor(s.rows);
    std::vector<double> x(m * s.n);
    for (int k = 0; k < m * s.n; ++k) x[k] = std::cos(1.7 * k) * (k + 1);
    std::vector<double> r = product(a, x, m, s.n);
    int ier = 99;
    dgelg(r.data(), a.data(), m, s.n, 1.0e-6f, ier);
    EXPECT_EQ(ier, 0);
    for (int k = 0; k < m * s.n; ++k) EXPECT_NEAR(r[k], x[k], 1e-11 * (1 + std::fabs(x[k])));
  }
}

TEST(Dgelg, SmallPivotWarnsAndStillSolves) {
  // The pivots are 1 then 1e-3, below 0.01 of the first: step 2 warns.
  std::vector<double> a = colmajor({{1e-3, 0}, {0, 1}});
  std::vector<double> r = {2e-3, 3};
  int ier = 0;
  dgelg(r.data(), a.data(), 2, 1, 0.01f, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_NEAR(r[0], 2.0, 1e-12);
  EXPECT_NEAR(r[1], 3.0, 1e-12);
  // The same system with a looser tolerance does not warn.
  a = colmajor({{1e-3, 0}, {0, 1}});
  r = {2e-3, 3};
  dgelg(r.data(), a.data(), 2, 1, 1e-4f, ier);
  EXPECT_EQ(ier, 0);
}

TEST(Dgelg, SingularOrEmptyGivesNoSolution) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
  };
  const std::vector<Case> cases = {
      {"zero matrix", {{0, 0}, {0, 0}}},
      {"equal rows", {{1, 2}, {2, 4}}},
      {"zero column", {{1, 0, 2}, {3, 0, 1}, {4, 0, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int m = static_cast<int>(c.rows.size());
    std::vector<double> a = colmajor(c.rows);
    std::vector<double> r(m, 1.0);
    int ier = 0;
    dgelg(r.data(), a.data(), m, 1, 0.01f, ier);
    EXPECT_EQ(ier, -1);
  }
  double a = 1, r = 1;
  int ier = 0;
  dgelg(&r, &a, 0, 1, 0.01f, ier);
  EXPECT_EQ(ier, -1);
}

}  // namespace
