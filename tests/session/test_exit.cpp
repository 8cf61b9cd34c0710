// The Exit button without a model: the first question and its No, the
// calculated-profile files (their conditions, their 3G16.6 lines read back
// as profiles, the overwrite questions), the console report, the closing of
// quarne.dep and quarne.log and the exit status.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include <cmath>
#include <string>
#include <vector>

#include "saveexit_fixture.h"
#include "session/depfiles.h"
#include "session/exit.h"
#include "session/operations.h"
#include "session/rdprof.h"

namespace {

using saveexittest::Box;
using saveexittest::SaveExitTest;

const char* const kfiles[] = {"hcalc.out", "gcalc.out", "rcalc.out", "pmcalc.out", "pgcalc.out"};

// The values of each profile, distinct per array so that a file holding the
// wrong array shows: sample i of array k is k * 1000 + i / 7 (k 1 ... 9).
float value(int k, int i) { return static_cast<float>(k * 1000) + static_cast<float>(i) / 7.0f; }

// A magnetic profile of 6 samples and a gravity profile of 4, with every
// calculated and derived array filled.
void profiles() {
  magdata.n = 6;
  grvdata.ng = 4;
  for (int i = 1; i <= 6; ++i) {
    magdata.x(i) = 0.5f * static_cast<float>(i - 1);
    magdata.z(i) = -0.125f;
    magdata.a(i) = value(1, i);
    calc1.hc(i) = value(2, i);
    rmagdata.ra(i) = value(3, i);
    pgrvdata.pg(i) = value(4, i);
  }
  for (int i = 1; i <= 4; ++i) {
    grvdata.gx(i) = 10.0f + static_cast<float>(i);
    grvdata.gz(i) = -0.25f;
    grvdata.g(i) = value(5, i);
    calc1.gc(i) = value(6, i);
    pmagdata.pm(i) = value(7, i);
  }
  switch_.imag = 1;
  switch_.igrv = 1;
}

class Exit : public SaveExitTest {
 protected:
  // Runs the exit steps; their console output.
  std::string run(bool expectend = true) {
    testing::internal::CaptureStdout();
    bool ended = exitsteps();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ended, expectend);
    return out;
  }
  bool exists(const char* file) {
    struct stat st;
    return ::stat(file, &st) == 0;
  }
  // Reads a written file back through the start-up's profile reader and
  // checks it holds the distances, altitudes and values of the arrays.
  void readsback(const char* file, int count, const FArray<float, maxpts>& x,
                 const FArray<float, maxpts>& z, const FArray<float, maxpts>& v) {
    SCOPED_TRACE(file);
    static FArray<float, maxpts> rx, rz, rv, rd, re, rn;
    proftarget to{rx, rz, rv, rd, re, rn};
    profinfo info;
    ASSERT_EQ(rdprof(file, to, info), kprofok);
    EXPECT_EQ(info.columns, 3);
    ASSERT_EQ(info.count, count);
    EXPECT_FALSE(info.reversed);
    for (int i = 1; i <= count; ++i) {
      // Six significant digits.
      EXPECT_NEAR(rx(i), x(i), 5e-6 * std::fabs(x(i)) + 1e-30);
      EXPECT_NEAR(rz(i), z(i), 5e-6 * std::fabs(z(i)));
      EXPECT_NEAR(rv(i), v(i), 5e-6 * std::fabs(v(i)));
    }
    for (const std::string& line : lines(file)) EXPECT_EQ(line.size(), 48u) << line;
  }
};

TEST_F(Exit, NoReturnsToTheProgram) {
  profiles();
  calc1.icalc = 1;
  switch_.irmag = 1;
  model.iopn = 1;
  answers({"No"});
  EXPECT_EQ(run(false), "");
  const std::vector<Box> shown = boxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Quarne");
  EXPECT_EQ(shown[0].text, "Do you really want to exit?");
  EXPECT_EQ(shown[0].icon, "question");
  EXPECT_EQ(shown[0].buttons, "Yes No");
  EXPECT_EQ(shown[0].def, 0) << "Yes is the default";
  EXPECT_EQ(model.iopn, 1);
  EXPECT_TRUE(depopen());
  EXPECT_TRUE(logopen());
  for (const char* f : kfiles) EXPECT_FALSE(exists(f)) << f;
}

TEST_F(Exit, WithNothingToWriteOnlyTheFirstQuestionAndAnEmptyLine) {
  profiles();  // observed profiles only: nothing calculated or derived
  answers({"Yes"});
  EXPECT_EQ(run(), "\n");
  EXPECT_EQ(texts(), std::vector<std::string>{"Do you really want to exit?"});
  EXPECT_FALSE(depopen());
  EXPECT_FALSE(logopen());
  EXPECT_EQ(lines("quarne.dep").size(), 1u) << "the header stays";
}

TEST_F(Exit, EveryProfileFileWrittenAndReadBack) {
  profiles();
  calc1.icalc = 1;
  switch_.irmag = switch_.ipmag = switch_.ipgrv = 1;
  answers({"Yes", "Yes"});
  EXPECT_EQ(run(),
            "\n"
            " calculated magnetic profile written to hcalc.out\n\n"
            " calculated gravity  profile written to gcalc.out\n\n"
            " reduced-to-pole magnetic profile written to rcalc.out\n\n"
            " pseudomagnetic profile written to pmcalc.out\n\n"
            " pseudogravity profile written to pgcalc.out\n\n");
  const std::vector<Box> shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "output calculated profiles?");
  EXPECT_EQ(shown[1].buttons, "Yes No");
  EXPECT_EQ(shown[1].icon, "question");
  EXPECT_EQ(shown[1].def, 1) << "No is the default";

  readsback("hcalc.out", 6, magdata.x, magdata.z, calc1.hc);
  readsback("gcalc.out", 4, grvdata.gx, grvdata.gz, calc1.gc);
  readsback("rcalc.out", 6, magdata.x, magdata.z, rmagdata.ra);
  readsback("pmcalc.out", 4, grvdata.gx, grvdata.gz, pmagdata.pm);
  readsback("pgcalc.out", 6, magdata.x, magdata.z, pgrvdata.pg);
}

TEST_F(Exit, LinesAreWrittenAsGfortranWritesThem) {
  // 3G16.6 as gfortran writes the same values.
  magdata.n = 3;
  switch_.imag = 1;
  switch_.ipgrv = 1;
  const float v[3][3] = {{1.0f, -0.05f, 123456.7f}, {0.0f, 1e7f, 0.1f},
                         {9999995.0f, 0.09999999f, -1e-30f}};
  for (int i = 1; i <= 3; ++i) {
    magdata.x(i) = v[i - 1][0];
    magdata.z(i) = v[i - 1][1];
    pgrvdata.pg(i) = v[i - 1][2];
  }
  answers({"Yes", "Yes"});
  run();
  const std::vector<std::string> expected = {
      "     1.00000       -0.500000E-01     123457.    ",
      "     0.00000        0.100000E+08    0.100000    ",
      "    0.100000E+08    0.100000       -0.100000E-29",
  };
  EXPECT_EQ(lines("pgcalc.out"), expected);
}

TEST_F(Exit, OnlyTheFilesWhoseConditionsHold) {
  struct Case {
    int icalc, imag, igrv, irmag, ipmag, ipgrv;
    std::vector<bool> files;  // hcalc gcalc rcalc pmcalc pgcalc
  } cases[] = {
      {1, 1, 0, 0, 0, 0, {true, false, false, false, false}},
      {1, 0, 1, 0, 0, 0, {false, true, false, false, false}},
      {2, 1, 2, 0, 0, 0, {true, true, false, false, false}},  // unevenly sampled counts
      {0, 1, 1, 1, 0, 0, {false, false, true, false, false}},
      {0, 1, 1, 0, 1, 0, {false, false, false, true, false}},
      {0, 1, 1, 0, 0, 1, {false, false, false, false, true}},
      {0, 1, 1, 1, 1, 1, {false, false, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("icalc " + std::to_string(c.icalc) + " imag " + std::to_string(c.imag) +
                 " igrv " + std::to_string(c.igrv) + " irmag " + std::to_string(c.irmag) +
                 " ipmag " + std::to_string(c.ipmag) + " ipgrv " + std::to_string(c.ipgrv));
    for (const char* f : kfiles) std::remove(f);
    wsreset();
    profiles();
    calc1.icalc = c.icalc;
    switch_.imag = c.imag;
    switch_.igrv = c.igrv;
    switch_.irmag = c.irmag;
    switch_.ipmag = c.ipmag;
    switch_.ipgrv = c.ipgrv;
    ASSERT_TRUE(opendepfiles());
    tcl("set ::boxes {}");
    answers({"Yes", "Yes"});
    std::string out = run();
    EXPECT_EQ(boxes().size(), 2u);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(exists(kfiles[k]), c.files[k]) << kfiles[k];
      EXPECT_EQ(out.find(std::string(" written to ") + kfiles[k] + "\n") != std::string::npos,
                c.files[k])
          << kfiles[k];
    }
  }
}

TEST_F(Exit, AfterASwapTheObservedArraysHoldTheCalculatedProfiles) {
  profiles();
  calc1.icalc = 2;
  answers({"Yes", "Yes"});
  run();
  readsback("hcalc.out", 6, magdata.x, magdata.z, magdata.a);
  readsback("gcalc.out", 4, grvdata.gx, grvdata.gz, grvdata.g);
}

TEST_F(Exit, DecliningTheProfilesWritesNone) {
  profiles();
  calc1.icalc = 1;
  switch_.irmag = switch_.ipmag = switch_.ipgrv = 1;
  answers({"Yes", "No"});
  EXPECT_EQ(run(), "\n");
  EXPECT_EQ(boxes().size(), 2u);
  for (const char* f : kfiles) EXPECT_FALSE(exists(f)) << f;
  EXPECT_FALSE(depopen());
}

TEST_F(Exit, AnExistingFileIsOverwrittenOnlyWhenAllowed) {
  profiles();
  calc1.icalc = 1;
  switch_.irmag = 1;
  const std::string old = std::string(30, 'o') + "\n" + std::string(300, 'p') + "\n";
  dir.write("hcalc.out", old);
  dir.write("gcalc.out", old);
  // Exit, output, then No for hcalc.out and Yes for gcalc.out.
  answers({"Yes", "Yes", "No", "Yes"});
  EXPECT_EQ(run(),
            "\n"
            " calculated gravity  profile written to gcalc.out\n\n"
            " reduced-to-pole magnetic profile written to rcalc.out\n\n");
  const std::vector<Box> shown = boxes();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[2].text, "hcalc.out exists, OK to overwrite?");
  EXPECT_EQ(shown[3].text, "gcalc.out exists, OK to overwrite?");
  for (int k = 2; k < 4; ++k) {
    EXPECT_EQ(shown[k].buttons, "Yes No");
    EXPECT_EQ(shown[k].icon, "question");
    EXPECT_EQ(shown[k].def, 0) << "Yes is the default";
  }
  EXPECT_EQ(dir.read("hcalc.out"), old);
  // The overwritten file holds exactly the new lines.
  readsback("gcalc.out", 4, grvdata.gx, grvdata.gz, calc1.gc);
  EXPECT_EQ(lines("gcalc.out").size(), 4u);
  readsback("rcalc.out", 6, magdata.x, magdata.z, rmagdata.ra);
}

TEST_F(Exit, AFileThatCannotBeWrittenIsReportedAndTheOthersWritten) {
  // A folder and a pipe (which must not make the exit wait for a reader).
  profiles();
  switch_.irmag = switch_.ipmag = switch_.ipgrv = 1;
  ASSERT_EQ(::mkdir("rcalc.out", 0777), 0);
  ASSERT_EQ(::mkfifo("pmcalc.out", 0666), 0);
  answers({"Yes", "Yes", "Yes", "OK", "Yes"});
  EXPECT_EQ(run(), "\n pseudogravity profile written to pgcalc.out\n\n");
  const std::vector<std::string> expected = {
      "Do you really want to exit?",        "output calculated profiles?",
      "rcalc.out exists, OK to overwrite?", "rcalc.out cannot be written.",
      "pmcalc.out exists, OK to overwrite?", "pmcalc.out cannot be written."};
  EXPECT_EQ(texts(), expected);
  readsback("pgcalc.out", 6, magdata.x, magdata.z, pgrvdata.pg);
}

// A disk that fills part-way through (here a file-size limit) leaves the
// earlier file as it was and says so; nothing half-written takes its name.
TEST_F(Exit, AFullDiskKeepsTheEarlierFile) {
  profiles();
  switch_.irmag = 1;
  const std::string old = "the earlier reduced profile\n";
  std::FILE* f = std::fopen("rcalc.out", "w");
  ASSERT_NE(f, nullptr);
  std::fputs(old.c_str(), f);
  std::fclose(f);
  struct rlimit before;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  void (*oldsig)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = 100;  // bytes: less than the six lines to be written
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  answers({"Yes", "Yes", "Yes", "OK"});
  const std::string out = run();
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldsig);
  EXPECT_EQ(out, "\n");
  const std::vector<std::string> expected = {"Do you really want to exit?",
                                             "output calculated profiles?",
                                             "rcalc.out exists, OK to overwrite?",
                                             "rcalc.out cannot be written."};
  EXPECT_EQ(texts(), expected);
  EXPECT_EQ(dir.read("rcalc.out"), old);
  // No half-written file is left beside it.
  int others = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.path().filename().string().rfind("rcalc.out.", 0) == 0) ++others;
  EXPECT_EQ(others, 0);
}

TEST_F(Exit, TheProgramEndsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  answers({"Yes"});
  EXPECT_EXIT(callexitdlg(), testing::ExitedWithCode(0), "");
  answers({"No"});
  callexitdlg();  // returns
  EXPECT_TRUE(depopen());
}

}  // namespace
