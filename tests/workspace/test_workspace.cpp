// Workspace areas: reset to the program-start state, scratch views. (The
// capacities are checked where they show: the profile, model and dialog
// readers refuse or thin what would not fit.)
#include "workspace/workspace.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// One workspace global seen as raw bytes, so areas of unrelated types can go through the same
// checks; the name only labels a failure.
struct Area {
  const char* name;
  void* p;
  std::size_t size;
};

// The entries point at the live globals, not at copies, so a list built before or after a reset
// reads the same memory. An area left out of this list is not checked by the reset test.
std::vector<Area> areas() {
  return {
      {"magdata", &magdata, sizeof magdata},   {"grvdata", &grvdata, sizeof grvdata},
      {"coords", &coords, sizeof coords},      {"calc1", &calc1, sizeof calc1},
      {"rmagdata", &rmagdata, sizeof rmagdata}, {"pmagdata", &pmagdata, sizeof pmagdata},
      {"pgrvdata", &pgrvdata, sizeof pgrvdata}, {"contdata", &contdata, sizeof contdata},
      {"angles", &angles, sizeof angles},      {"switch", &switch_, sizeof switch_},
      {"magxyz", &magxyz, sizeof magxyz},      {"parms1", &parms1, sizeof parms1},
      {"model", &model, sizeof model},         {"model1", &model1, sizeof model1},
      {"vertx", &vertx, sizeof vertx},         {"pscale", &pscale, sizeof pscale},
      {"save", &save, sizeof save},            {"plot", &plot, sizeof plot},
      {"boxcol", &boxcol, sizeof boxcol},      {"print", &print, sizeof print},
      {"prmfile", &prmfile, sizeof prmfile},   {"work1", &work1, sizeof work1},
      {"work2", &work2, sizeof work2},         {"work3", &work3, sizeof work3},
      {"work4", &work4, sizeof work4},         {"swork", &swork, sizeof swork},
      {"autocor_work", &autocor_work, sizeof autocor_work},
  };
}

// Offset of the first non-zero byte, or -1.
long firstNonZero(const Area& a) {
  const unsigned char* b = static_cast<const unsigned char*>(a.p);
  for (std::size_t i = 0; i < a.size; ++i)
    if (b[i] != 0) return static_cast<long>(i);
  return -1;
}

void expectAllZero() {
  // EXPECT rather than ASSERT lets the loop go on, so one run names each area that is still dirty.
  for (const Area& a : areas()) EXPECT_EQ(firstNonZero(a), -1) << a.name;
}

TEST(Workspace, ResetClearsEveryArea) {
  magdata.n = 7;
  // Indices start at 1, so maxpts is the last element; a reset that stops short of the end shows
  // up here.
  magdata.a(maxpts) = 1.5f;
  grvdata.gmax = 3;
  switch_.icont = 5;
  switch_.sfile[79] = 'x';
  magxyz.azmuth = 90;
  parms1.vex = 2;
  model.ifile[0] = 'm';
  model1.rem(maxbod, 3) = 10;
  vertx.icrn(maxicrn) = 4;
  plot.dyp(2) = 1;
  boxcol.icolor = 500;
  print.string2[99] = 'z';
  prmfile.file0[0] = 'q';
  work1.xc(maxpts) = cfloat(1, 2);
  work2.real(0)(2 * maxpts) = 1;
  swork.c(1) = cfloat(0, 1);
  autocor_work.nd(maxpts) = 3;
  autocor_work.c = cfloat(1, 1);
  // sizeof counts trailing padding too, so the reset has to clear the whole object and not just
  // its named fields.
  for (const Area& a : areas()) {
    // Every area gets at least its last byte dirtied.
    static_cast<unsigned char*>(a.p)[a.size - 1] = 0xff;
  }
  wsreset();
  expectAllZero();
}

TEST(Workspace, ScratchRealViewOverlaysTheComplexValues) {
  // The zeroed imaginary parts matter below: half(1) is expected to be exactly (9, 0).
  wsreset();
  work4.c(3) = cfloat(5, -6);
  // Complex value k covers reals 2k-1 and 2k, so c(3) is read back as r(5) and r(6).
  View1<float> r = work4.real();
  EXPECT_EQ(r(5), 5.0f);
  EXPECT_EQ(r(6), -6.0f);
  View1<float> tail = work4.real(4096, 4096);  // a second array of 4096 reals
  // The view starts after 4096 reals, so tail(1) is real 4097 = 2 * 2049 - 1, the real part of
  // c(2049).
  tail(1) = 9;
  EXPECT_EQ(work4.c(2049).real(), 9.0f);
  // Here the offset counts complex values: skipping 2048 of them lands on c(2049) again.
  View1<cfloat> half = work4.cplx(2048, 2048);
  EXPECT_EQ(half(1), cfloat(9, 0));
  work1.xc(1) = cfloat(1, 2);
  EXPECT_EQ(work1.real()(2), 2.0f);
}

}  // namespace
