// Reading profile files: layout, thinning, ranges, change of sign, evenness
// and the files that cannot be used.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "tests/support/tempdir.h"
#include "session/rdprof.h"
#include "workspace/workspace.h"

namespace {

class ReadProfile : public ::testing::Test {
 protected:
  void SetUp() override { wsreset(); }

  int read(const std::string& bytes) { return rdprof(dir.write("p.txt", bytes).c_str(), to, info); }

  TempDir dir;
  proftarget to{magdata.x, magdata.z, magdata.a, coords.dm, coords.xm, coords.ym};
  profinfo info;
};

// n samples, distance i * dx from x0, altitude -0.1, value v(i), in three
// columns or in five (easting 1000 + i, northing 2000 - i).
std::string profile(int n, float x0, float dx, int columns, float (*v)(int) = nullptr) {
  std::string s;
  char line[160];
  for (int i = 0; i < n; ++i) {
    float val = v ? v(i) : static_cast<float>(i % 7);
    if (columns == 3)
      std::snprintf(line, sizeof line, "%.6g -0.1 %.6g\n", x0 + i * dx, val);
    else
      std::snprintf(line, sizeof line, "%.6g -0.1 %.6g %d %d\n", x0 + i * dx, val, 1000 + i,
                    2000 - i);
    s += line;
  }
  return s;
}

TEST_F(ReadProfile, ThreeColumnsWithAHeaderLine) {
  ASSERT_EQ(read("Distance Altitude Field\n0 -0.2 5\n1 -0.3 6\n2 -0.25 4\n"), kprofok);
  EXPECT_EQ(info.columns, 3);
  EXPECT_EQ(info.count, 3);
  EXPECT_EQ(info.flag, 1);
  EXPECT_FLOAT_EQ(info.delx, 1.0f);
  EXPECT_EQ(info.amin, 4.0f);
  EXPECT_EQ(info.amax, 6.0f);
  EXPECT_EQ(info.zmin, -0.3f);
  EXPECT_EQ(info.zmax, -0.2f);
  // A three-column file: easting is the distance, northing 0.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(magdata.x(i), static_cast<float>(i - 1));
    EXPECT_EQ(coords.dm(i), magdata.x(i));
    EXPECT_EQ(coords.xm(i), magdata.x(i));
    EXPECT_EQ(coords.ym(i), 0.0f);
  }
  EXPECT_EQ(magdata.z(2), -0.3f);
  EXPECT_EQ(magdata.a(3), 4.0f);
}

TEST_F(ReadProfile, FiveColumnsKeepEastingAndNorthing) {
  ASSERT_EQ(read("# x z v e n\n" + profile(4, 10.0f, 0.5f, 5)), kprofok);
  EXPECT_EQ(info.columns, 5);
  EXPECT_EQ(info.count, 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(magdata.x(i), 10.0f + 0.5f * (i - 1));
    EXPECT_EQ(coords.xm(i), 999.0f + i);
    EXPECT_EQ(coords.ym(i), 2001.0f - i);
  }
  // Exactly two five-column samples are still told from three columns.
  ASSERT_EQ(read("1 -1 7 500 600\n2 -1 8 501 601\n"), kprofok);
  EXPECT_EQ(info.columns, 5);
  EXPECT_EQ(info.count, 2);
  // And two three-column samples are three columns.
  ASSERT_EQ(read("1 -1 7\n2 -1 8\n"), kprofok);
  EXPECT_EQ(info.columns, 3);
  EXPECT_EQ(info.count, 2);
}

TEST_F(ReadProfile, ThinningPast4095Samples) {
  struct Case {
    int n;
    int kept;
    int step;
  } cases[] = {{4095, 4095, 1}, {4096, 2048, 2}, {8190, 4095, 2}, {8191, 2731, 3},
               {20000, 4000, 5}};
  for (const Case& c : cases) {
    ASSERT_EQ(read(profile(c.n, 0.0f, 1.0f, 3)), kprofok) << c.n;
    EXPECT_EQ(info.count, c.kept) << c.n;
    EXPECT_EQ(info.step, c.step) << c.n;
    // Every step-th sample from the first.
    for (int i : {1, 2, c.kept})
      EXPECT_EQ(magdata.x(i), static_cast<float>((i - 1) * c.step)) << c.n << " sample " << i;
    EXPECT_EQ(info.flag, 1) << c.n;
    EXPECT_FLOAT_EQ(info.delx, static_cast<float>(c.step)) << c.n;
  }
}

TEST_F(ReadProfile, RangesCoverOnlyTheKeptSamples) {
  // The thinning keeps the even samples; the odd ones hold extremes.
  auto v = [](int i) { return i % 2 == 0 ? static_cast<float>(i) : 1.0e6f; };
  std::string s = profile(4096, 0.0f, 1.0f, 3, v);
  ASSERT_EQ(read(s), kprofok);
  EXPECT_EQ(info.count, 2048);
  EXPECT_EQ(info.amin, 0.0f);
  EXPECT_EQ(info.amax, 4094.0f);
}

TEST_F(ReadProfile, FlatValuesAreWidened) {
  ASSERT_EQ(read("0 0 5\n1 0 5\n2 0 5\n"), kprofok);
  EXPECT_EQ(info.amin, -5.0f);
  EXPECT_EQ(info.amax, 15.0f);
  // The altitude range is not widened.
  EXPECT_EQ(info.zmin, 0.0f);
  EXPECT_EQ(info.zmax, 0.0f);
}

TEST_F(ReadProfile, UnevenSampling) {
  // Mean 1.0667; the last interval is off by 0.133 > 0.107.
  ASSERT_EQ(read("0 0 1\n1 0 2\n2 0 3\n3.2 0 4\n"), kprofok);
  EXPECT_NEAR(info.delx, 1.0667f, 1e-4f);
  EXPECT_EQ(info.flag, 2);
  // Off by 0.09 of the mean interval: still even.
  ASSERT_EQ(read("0 0 1\n1 0 2\n2.09 0 3\n3 0 4\n"), kprofok);
  EXPECT_EQ(info.flag, 1);
}

TEST_F(ReadProfile, DecreasingDistancesChangeSign) {
  ASSERT_EQ(read(profile(11, 10.0f, -1.0f, 5)), kprofok);
  EXPECT_TRUE(info.reversed);
  EXPECT_EQ(info.delx, 1.0f);
  EXPECT_EQ(info.xmin, -10.0f);
  EXPECT_EQ(info.xmax, 0.0f);
  EXPECT_EQ(info.flag, 1);
  for (int i = 1; i <= 11; ++i) {
    EXPECT_EQ(magdata.x(i), static_cast<float>(i - 11)) << i;
    EXPECT_EQ(coords.dm(i), static_cast<float>(11 - i)) << "dm keeps the distances as read";
    EXPECT_EQ(coords.xm(i), 999.0f + i);
  }
  // A three-column file keeps its distance as read as the easting too.
  ASSERT_EQ(read("10 0 1\n9 0 2\n8 0 3\n"), kprofok);
  EXPECT_EQ(magdata.x(1), -10.0f);
  EXPECT_EQ(coords.xm(1), 10.0f);
  EXPECT_EQ(coords.dm(3), 8.0f);
  ASSERT_EQ(read("1 0 1\n2 0 2\n"), kprofok);
  EXPECT_FALSE(info.reversed);
}

TEST_F(ReadProfile, FilesThatCannotBeUsed) {
  struct Case {
    const char* what;
    std::string bytes;
    int status;
  } cases[] = {
      {"empty", "", kproffew},
      {"one sample", "1 2 3\n", kproffew},
      {"only text", "no numbers here\nat all\n", kproffew},
      {"NaN and Inf lines leave one sample", "1 0 nan\n2 0 5\n3 inf 1\n", kproffew},
      {"no distance range", "5 0 1\n6 0 2\n5 0 3\n", kprofnorange},
      {"distances beyond the real range", "-3e38 0 1\n3e38 0 1\n", kprofnorange},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.bytes), c.status) << c.what;

  EXPECT_EQ(rdprof(dir.name("absent.mag").c_str(), to, info), kprofopen);
  EXPECT_EQ(rdprof(dir.path().c_str(), to, info), kprofopen) << "a directory";
  EXPECT_EQ(rdprof("/dev/zero", to, info), kprofopen) << "a device without end";
  std::string fifo = dir.name("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(rdprof(fifo.c_str(), to, info), kprofopen) << "a pipe is not waited on";
}

TEST_F(ReadProfile, NonFiniteValuesNeverReachTheArrays) {
  ASSERT_EQ(read("0 0 1\n1 0 NaN\n2 -Inf 3\n3 0 4\n4 0 1e39\n"), kprofok);
  EXPECT_EQ(info.count, 2);
  EXPECT_EQ(magdata.x(2), 3.0f);
  EXPECT_EQ(info.amax, 4.0f);
}

}  // namespace
