// Pure parts of the axes: tick runs, the axis table, pixel truncation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plot/axes.h"
#include "plot/pixel.h"

namespace {

// Checks the arithmetic behind axis drawing without a canvas: tickrun turns a range and spacing
// into a count and a position for each index, axisscale picks a format and step by magnitude, and
// topixel makes a float an integer. Expanding a run into a list here lets a test compare all its
// ticks at once.
std::vector<float> values(const TickRun& t) {
  std::vector<float> v;
  for (int k = 0; k < t.count; ++k) v.push_back(t.at(k));
  return v;
}

TEST(Ticks, MinorAndMajorRunsOfTheAxisExample) {
  EXPECT_EQ(values(tickrun(-2.5f, 3.0f, 1.0f)), (std::vector<float>{-2, -1, 0, 1, 2, 3}));
  // -2.5 / 2 truncates to -1, so the run starts at -2; the tick after 2 would be 4, past the high
  // end.
  EXPECT_EQ(values(tickrun(-2.5f, 3.0f, 2.0f)), (std::vector<float>{-2, 0, 2}));
}

TEST(Ticks, StartAtOrAboveTheLowEndOnTheGrid) {
  // Here truncation gives 2, below the low end, so the start must move up one step to 3.
  EXPECT_EQ(values(tickrun(2.5f, 5.0f, 1.0f)), (std::vector<float>{3, 4, 5}));
  EXPECT_EQ(values(tickrun(0.0f, 10.0f, 5.0f)), (std::vector<float>{0, 5, 10}));
  EXPECT_EQ(values(tickrun(-10.0f, -1.0f, 5.0f)), (std::vector<float>{-10, -5}));
  // -0.5 / 1 truncates to -0: the tick shows as 0, not -0
  TickRun t = tickrun(-0.5f, 0.5f, 1.0f);
  ASSERT_EQ(t.count, 1);
  // -0.0f == 0.0f holds, so only the sign bit can tell them apart.
  EXPECT_FALSE(std::signbit(t.at(0)));
}

TEST(Ticks, LongRunsHaveNoDrift) {
  TickRun t = tickrun(0.0f, 1.0f, 0.05f);
  // Twenty steps have 21 ends; adding 0.05f repeatedly could gather enough rounding error to lose
  // the last.
  ASSERT_EQ(t.count, 21);
  EXPECT_FLOAT_EQ(t.at(20), 1.0f);
  t = tickrun(0.0f, 100.0f, 0.5f);
  EXPECT_EQ(t.count, 201);
}

TEST(Ticks, NoTicksForBadSpacingOrRange) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(tickrun(0.0f, 1.0f, 0.0f).count, 0);
  EXPECT_EQ(tickrun(0.0f, 1.0f, -1.0f).count, 0);
  EXPECT_EQ(tickrun(5.0f, 1.0f, 1.0f).count, 0);
  EXPECT_EQ(tickrun(0.0f, inf, 1.0f).count, 0);
  EXPECT_EQ(tickrun(nan, 1.0f, 1.0f).count, 0);
  EXPECT_EQ(tickrun(0.0f, 1.0f, nan).count, 0);
  EXPECT_EQ(tickrun(-1.0e38f, 1.0e38f, 50000.0f).count, 0);  // would be a solid bar
  EXPECT_EQ(tickrun(0.0f, 9999.0f, 1.0f).count, 10000);
}

// A boundary belongs to the row above it: 0.00999 still gets four decimals, 0.01 gets three. NaN
// compares false with every limit and is expected in the last row.
TEST(AxisScale, TableRowsAndBoundaries) {
  struct Case {
    float r;
    const char* fmt;
    float del;
  } cases[] = {
      {0.0f, "(f6.4)", 0.0005f},     {0.00999f, "(f6.4)", 0.0005f}, {0.01f, "(f6.3)", 0.005f},
      {0.5f, "(f6.2)", 0.05f},       {1.0f, "(f6.1)", 0.5f},        {9.9f, "(f6.1)", 0.5f},
      {41.3f, "(f7.0)", 5.0f},       {100.0f, "(f7.0)", 50.0f},     {9999.0f, "(f7.0)", 500.0f},
      {50000.0f, "(f7.0)", 5000.0f}, {100000.0f, "(f7.0)", 50000.0f},
      {std::numeric_limits<float>::quiet_NaN(), "(f7.0)", 50000.0f},
  };
  for (const Case& c : cases) {
    AxisScale s = axisscale(c.r);
    EXPECT_EQ(std::string(s.fmt), c.fmt) << c.r;
    EXPECT_EQ(s.del, c.del) << c.r;
  }
}

TEST(Pixel, TruncatesTowardZeroAndStaysInRange) {
  EXPECT_EQ(topixel(-0.7f), 0);
  EXPECT_EQ(topixel(-1.7f), -1);
  EXPECT_EQ(topixel(57.6f), 57);
  EXPECT_EQ(topixel(182.4f), 182);
  EXPECT_EQ(topixel(std::numeric_limits<float>::quiet_NaN()), 0);
  // Converting a float beyond the range of int is undefined in C++, hence the limits of plus and
  // minus 1e9.
  EXPECT_EQ(topixel(1.0e30f), 1000000000);
  EXPECT_EQ(topixel(-std::numeric_limits<float>::infinity()), -1000000000);
}

}  // namespace
