#include "process/terrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using process::terrace;
using process::terrace1;

namespace {

std::vector<float> terraced(int iterations, const std::vector<float>& g) {
  const int n = static_cast<int>(g.size());
  std::vector<float> t(n, -99.0f);
  terrace1(iterations, n, View1<const float>(g.data(), n), View1<float>(t.data(), n));
  return t;
}

}  // namespace

TEST(Terrace, EdgeCases) {
  struct Case { std::vector<float> g; int passes; std::vector<float> t; };
  const Case cases[] = {
      // Two samples: no interior, both take the second value.
      {{3, 7}, 1, {7, 7}},
      {{3, 7}, 200, {7, 7}},
      // A ramp has no curvature: only the ends copy their neighbours.
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, {1, 1, 2, 3, 4, 5, 6, 7, 8, 8}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 200, {1, 1, 2, 3, 4, 5, 6, 7, 8, 8}},
      // A crest takes its higher neighbour, a trough its lower one.
      {{0, 0, 1, 3, 4, 4}, 1, {0, 0, 0, 4, 4, 4}},
      {{5, 5, 2, 1, 5, 5}, 1, {5, 5, 1, 2, 5, 5}},
      // A spike on the last interior sample is levelled too.
      {{0, 0, 0, 3, 0}, 1, {0, 0, 0, 0, 0}},
      // A single sample, and no passes at all.
      {{4}, 3, {4}},
      {{1, 5, 2}, 0, {1, 5, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(terraced(c.passes, c.g), c.t) << c.g.size() << " " << c.passes;
  }
}

TEST(Terrace, SmoothStepBecomesTwoTerraces) {
  std::vector<float> g(101);
  for (int i = 0; i < 101; ++i) g[i] = std::tanh((i - 50.3f) / 10.0f);
  const std::vector<float> t = terraced(200, g);
  int jumps = 0;
  for (int i = 1; i < 101; ++i) {
    ASSERT_GE(t[i], t[i - 1]) << i;
    if (t[i] != t[i - 1]) {
      ++jumps;
      EXPECT_NEAR(i, 50, 1);  // at the inflection
    }
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_LT(t.front(), -0.99f);
  EXPECT_GT(t.back(), 0.99f);
}

TEST(Terrace, TwoHundredAndTwoHundredAndOnePasses) {
  // Alternating samples swap at every pass; the ends erode the pattern by at
  // most a sample per pass, so the middle of the two curves differs.
  const int n = 1000;
  std::vector<float> g(n);
  for (int i = 0; i < n; ++i) g[i] = static_cast<float>(i % 2);
  std::vector<float> t200(n), t201(n);
  terrace(n, View1<const float>(g.data(), n), View1<float>(t200.data(), n),
          View1<float>(t201.data(), n));
  for (int i = 250; i < 750; ++i) {
    ASSERT_EQ(t200[i], g[i]) << i;
    ASSERT_EQ(t201[i], 1.0f - g[i]) << i;
  }
  // Both curves are those of that many passes from the profile itself.
  EXPECT_EQ(t200, terraced(200, g));
  EXPECT_EQ(t201, terraced(201, g));
}

TEST(Terrace, NoSamplesOrShortArraysChangeNothing) {
  std::vector<float> g = {1, 2, 3}, t = {9, 9, 9};
  terrace1(5, 0, View1<const float>(g.data(), 3), View1<float>(t.data(), 3));
  terrace1(5, 4, View1<const float>(g.data(), 3), View1<float>(t.data(), 3));
  EXPECT_EQ(t, std::vector<float>({9, 9, 9}));
}
