// minv and mmult against an independent double-precision elimination and
// plain products; eulerclass against the class table.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "depth/euler.h"
#include "depth/matrix.h"

namespace {

// Determinant by Gaussian elimination with partial pivoting, in double.
double det(std::vector<double> a, int n) {
  double d = 1.0;
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(a[i + k * n]) > std::fabs(a[p + k * n])) p = i;
    if (a[p + k * n] == 0.0) return 0.0;
    if (p != k) {
      for (int j = 0; j < n; ++j) std::swap(a[k + j * n], a[p + j * n]);
      d = -d;
    }
    d *= a[k + k * n];
    for (int i = k + 1; i < n; ++i) {
      double f = a[i + k * n] / a[k + k * n];
      for (int j = k; j < n; ++j) a[i + j * n] -= f * a[k + j * n];
    }
  }
  return d;
}

struct Matrix {
  int n;
  std::vector<float> a;  // column-major
};

TEST(Minv, InvertsWithFullPivotingAndGivesTheDeterminant) {
  const Matrix cases[] = {
      {1, {4.0f}},
      {2, {0.0f, 1.0f, 1.0f, 0.0f}},  // needs an interchange: determinant -1
      {3, {2.0f, -1.0f, 0.0f, -1.0f, 2.0f, -1.0f, 0.0f, -1.0f, 2.0f}},
      {3, {0.0f, 0.0f, 3.0f, 0.0f, 5.0f, 1.0f, 7.0f, 2.0f, 1.0f}},
      {4, {1e-3f, 2.0f, -3.0f, 4.0f, 5.0f, 0.5f, 7.0f, -8.0f, 9.0f, 1.0f, 1e-4f, 2.0f, 3.0f,
           -4.0f, 5.0f, 6.0f}},
  };
  for (const Matrix& m : cases) {
    SCOPED_TRACE(m.n);
    std::vector<float> inv = m.a;
    float d = 0;
    int l[4], mm[4];
    depth::minv(inv.data(), m.n, d, l, mm);
    std::vector<double> ad(m.a.begin(), m.a.end());
    double want = det(ad, m.n);
    EXPECT_NEAR(d, want, 1e-5 * std::fabs(want) + 1e-6);
    for (int i = 0; i < m.n; ++i)
      for (int j = 0; j < m.n; ++j) {
        double s = 0;
        for (int k = 0; k < m.n; ++k) s += double(m.a[i + k * m.n]) * inv[k + j * m.n];
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-5) << i << "," << j;
      }
  }
}

TEST(Minv, SingularMatrixGivesZeroDeterminant) {
  // Rank 2, with an elimination that is exact in floats.
  float a[9] = {1, 2, 4, 2, 4, 8, 1, 0, 1};
  float d = 1;
  int l[3], m[3];
  depth::minv(a, 3, d, l, m);
  EXPECT_EQ(d, 0.0f);
  float z[4] = {0, 0, 0, 0};
  d = 1;
  depth::minv(z, 2, d, l, m);
  EXPECT_EQ(d, 0.0f);
}

TEST(Mmult, ProductsWithDeclaredSizesLargerThanUsed) {
  // a: 2 x 3 used inside a 4 x 5 array; b: 3 x 2 inside 3 x 6; c inside 5 x 2.
  float a[20], b[18], c[10];
  for (int k = 0; k < 20; ++k) a[k] = 100.0f + k;
  for (int k = 0; k < 18; ++k) b[k] = -50.0f - k;
  for (int k = 0; k < 10; ++k) c[k] = 7.0f;
  auto A = [&](int i, int j) { return a[(i - 1) + (j - 1) * 4]; };
  auto B = [&](int i, int j) { return b[(i - 1) + (j - 1) * 3]; };
  depth::mmult(a, b, c, 2, 3, 2, 4, 5, 3, 6, 5, 2);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      float s = 0;
      for (int k = 1; k <= 3; ++k) s += A(i, k) * B(k, j);
      EXPECT_EQ(c[(i - 1) + (j - 1) * 5], s);
    }
  // Rows beyond l are left alone.
  EXPECT_EQ(c[2], 7.0f);
  EXPECT_EQ(c[9], 7.0f);
}

TEST(EulerClass, TheClassTableWithItsEdges) {
  struct Case {
    float d;
    bool magnetic;
    int index;
  } cases[] = {
      // magnetic type: c below 0.5, s to 1.5, o to 2.5, p to 3
      {-0.9f, true, 1}, {0.0f, true, 2}, {0.49f, true, 2}, {0.5f, true, 3}, {1.0f, true, 4},
      {1.5f, true, 5},  {2.0f, true, 6}, {2.5f, true, 7},  {3.0f, true, 8},
      // density type: c from -1, s from -0.5, o from 0.5, p from 1.5
      {-1.0f, false, 2}, {-0.6f, false, 2}, {-0.5f, false, 3}, {0.0f, false, 4},
      {0.5f, false, 5},  {1.0f, false, 6},  {1.5f, false, 7},  {2.2f, false, 8},
      // outside the table: the nearest class
      {-1.0f, true, 1}, {2.5f, false, 8}, {3.0f, false, 8}, {1e30f, true, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(depth::eulerclass(c.d, c.magnetic), c.index) << c.d << " " << c.magnetic;
  for (int pen : {200, 400, 500, 600}) EXPECT_TRUE(depth::eulermagnetic(pen));
  for (int pen : {100, 201, 300}) EXPECT_FALSE(depth::eulermagnetic(pen));
}

}  // namespace
