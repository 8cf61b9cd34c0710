// quarne-depth over many profiles: the order of the input kept whatever the
// number of workers, bad files reported one line each while the others are
// processed, options refused with the dialog's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/runner/runner_fixture.h"
#include "tests/support/tempdir.h"

namespace {

using namespace runnertest;

// Checks the program against itself: each test writes its profiles into a temporary directory,
// runs quarne-depth through the shell, and compares a batch with a one-worker run or with runs of
// single files, so no expected depths are stored here. sheet() makes the profiles, headers()
// recovers the file order from the output, and the fixture writes q.prm, holding this command
// group, before each test. The exit status tells the outcomes apart: 0 for success, 1 when some
// files failed, 2 when the options were refused.
const char* kcommand = " $parms\n efield=50000.0, einc=65.0, edec=5.0, azmuth=30.0\n $\n";

// A profile of n samples over a thin sheet at x0, 1.2 deep.
std::string sheet(double x0, int n = 300) {
  std::string s = "# distance altitude field\n";
  char line[80];
  for (int i = 0; i < n; ++i) {
    // h is the 1.2 depth plus the 0.1 between the datum and the altitude of -0.1.
    double x = 0.1 * i, w = x - x0, h = 1.3;
    std::snprintf(line, sizeof line, "%8.3f %7.3f %12.5f\n", x, -0.1,
                  1000.0 * (0.5 * h - 0.87 * w) / (w * w + h * h));
    s += line;
  }
  return s;
}

// The run-header lines of a standard output, in order.
std::vector<std::string> headers(const std::string& out) {
  // A header reads "# name  index...", so the name is what lies between the two leading characters
  // and the two blanks before "index". Asking rfind for position 0 makes it a plain prefix test.
  std::vector<std::string> h;
  for (const std::string& l : lines(out))
    if (l.rfind("# ", 0) == 0) h.push_back(l.substr(2, l.find("  index") - 2));
  return h;
}

class Batch : public ::testing::Test {
 protected:
  // Constructed with the fixture, before SetUp runs, so q.prm lands in the temporary directory.
  InTempDir dir;
  void SetUp() override { spit("q.prm", kcommand); }
};

TEST_F(Batch, OutputFollowsTheInputOrderWhateverTheWorkers) {
  std::vector<std::string> names;
  std::string args;
  for (int k = 0; k < 40; ++k) {
    // Profiles of different lengths take different times.
    std::string name = "p" + std::to_string(k) + ".mag";
    // The sheet position repeats every 17 files and the length every 7, so no two of the 40
    // profiles are alike and swapped results would show. Lengths run from 100 to 682 samples.
    spit(name, sheet(5.0 + 0.37 * (k % 17), 100 + 97 * (k % 7)));
    names.push_back(name);
    args += " " + name;
  }
  Ran one = quarnedepth("-q -j 1 -c q.prm -m euler -m msw" + args);
  Ran many = quarnedepth("-q -j 8 -c q.prm -m euler -m msw" + args);
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(many.status, 0) << many.err;
  EXPECT_EQ(many.out, one.out);
  std::vector<std::string> h = headers(many.out);
  // Two methods give two headers per file, and they must be adjacent: p23.mag owns entries 46 and
  // 47.
  ASSERT_EQ(h.size(), 2 * names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    EXPECT_EQ(h[2 * k], names[k]);
    EXPECT_EQ(h[2 * k + 1], names[k]);
  }
  // Each profile's run is the run of that profile alone.
  Ran alone = quarnedepth("-q -c q.prm -m euler -m msw p23.mag");
  // The first line of the output is printed once per batch, not once per file, so it is cut off
  // before looking for this section inside the larger output.
  std::string section = alone.out.substr(alone.out.find('\n') + 1);
  EXPECT_NE(many.out.find(section), std::string::npos);
  // An empty section would be found in any text, so this keeps the search above meaningful.
  EXPECT_GT(lines(section).size(), 4u);
}

TEST_F(Batch, BadFilesAreReportedAndTheOthersProcessed) {
  spit("good1.mag", sheet(12.0));
  spit("good2.mag", sheet(17.0));
  // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
  // the \x7f escape.
  std::string binary = "\x7f" "ELF\x02\x01\x01";
  // 7919 is odd, so each 256 steps pass through every byte value, zero included.
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>((i * 7919) % 256);
  spit("binary.mag", binary);
  std::string nan = sheet(12.0);
  size_t at = nan.find("\n  10.000") + 1;
  nan.replace(at, nan.find('\n', at) - at, "  10.000  -0.100          NaN");
  spit("nan.mag", nan);
  spit("few.mag", "# one sample\n 1.0 0.0 3.0\n");

  struct Bad {
    const char* file;
    const char* why;
  };
  // Listed in the order of the command line below, because the error lines must come in that order
  // even with three workers.
  const Bad bad[] = {{"missing.mag", "cannot be opened"},
                     {"binary.mag", "is not a text file"},
                     {"nan.mag", "line 102: NaN is not a number"},
                     {"few.mag", "fewer than two readable samples"}};
  // The empty string sends results to standard output; the other sends them to one file per
  // profile in outdir.
  for (const char* out : {"", "-o outdir "}) {
    SCOPED_TRACE(out);
    std::system("rm -rf outdir && mkdir outdir");
    Ran r = quarnedepth(std::string("-q -j 3 ") + out +
                        "-c q.prm -m euler good1.mag missing.mag binary.mag nan.mag few.mag "
                        "good2.mag");
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> err = lines(r.err);
    ASSERT_EQ(err.size(), 4u) << r.err;
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(err[k].rfind(std::string("quarne-depth: ") + bad[k].file + ": ", 0), 0u)
          << err[k];
      EXPECT_NE(err[k].find(bad[k].why), std::string::npos) << err[k];
    }
    // The good files run alone give the reference, and the length checks make sure it holds more
    // than headings.
    Ran g1 = quarnedepth("-q -c q.prm -m euler good1.mag");
    Ran g2 = quarnedepth("-q -c q.prm -m euler good2.mag");
    ASSERT_GT(lines(g1.out).size(), 3u);
    ASSERT_GT(lines(g2.out).size(), 3u);
    // On standard output the batch equals the first file's output followed by the second's without
    // its opening line.
    if (*out == '\0') {
      EXPECT_EQ(r.out, g1.out + g2.out.substr(g2.out.find('\n') + 1));
    } else {
      Ran f1 = quarnedepth("-q -c q.prm -m euler -o . good1.mag");
      EXPECT_EQ(slurp("outdir/good1.dep"), slurp("good1.dep"));
      EXPECT_GT(lines(slurp("outdir/good2.dep")).size(), 2u);
      // A profile that failed must not leave a result file behind.
      EXPECT_NE(access("outdir/nan.dep", F_OK), 0);
    }
  }
}

TEST_F(Batch, OptionsOutOfRangeAreRefusedWithTheDialogsMessages) {
  spit("good.mag", sheet(12.0));
  struct Case {
    const char* args;
    const char* message;
  };
  // Both spellings, --name=value and --name value, are used, while the message quotes the option
  // and value separated by a blank in either case.
  const Case cases[] = {
      {"-m euler --euler-tolerance=1000",
       "--euler-tolerance 1000: Tolerance (zero for all solutions) must be a number from "
       "-99.9 to 999.9."},
      {"-m msw --msw-number-of-sources 11",
       "--msw-number-of-sources 11: Number of sources must be a number from 1 to 10."},
      {"-m msw --msw-clustering-radius=-1",
       "--msw-clustering-radius -1: Clustering radius as a percent of depth must be a number "
       "from 0 to 999.9."},
      {"-m autocor --autocor-subsampling-factor=100000",
       "--autocor-subsampling-factor 100000: Subsampling factor must be a number from -9999 "
       "to 99999."},
      {"-m werner --werner-clustering-radius=nan",
       "--werner-clustering-radius nan: Clustering radius as a percent of depth must be a "
       "number from -99.9 to 999.9."},
      {"-m werner --werner-degree=two", "--werner-degree two: two is not a whole number"},
      {"-m msw --msw-window-length=22", "--msw-window-length 22: takes one of 21, 43, 87"},
      {"-m euler --jobs 0", "--jobs 0: must be a number from 1 to 1024"},
      {"-m kriging", "unknown method kriging"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Ran r = quarnedepth(std::string("-q -c q.prm ") + c.args + " good.mag");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind(std::string("quarne-depth: ") + c.message, 0), 0u) << r.err;
    // Options are checked before any profile is processed, so nothing may reach standard output.
    EXPECT_EQ(r.out, "");
  }
  // In range, the same options run.
  Ran ok = quarnedepth("-q -c q.prm -m euler --euler-tolerance=999.9 -m msw "
                       "--msw-number-of-sources 10 good.mag");
  // The values used here, 999.9 and 10, are the upper limits named in the messages above, so the
  // limits themselves are accepted.
  EXPECT_EQ(ok.status, 0) << ok.err;
}

TEST_F(Batch, HelpListsEveryMethodAndOptionAndTheManualDocumentsThem) {
  Ran r = quarnedepth("--help");
  EXPECT_EQ(r.status, 0);
  std::string manual = slurp(QUARNE_MANPAGE);
  // The manual source writes a minus as \-, so the backslashes are dropped to let "--jobs" be
  // found as plain text. Each pass removes one, which ends the loop.
  for (size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.erase(at, 1);
  for (const char* m : {"msw", "euler", "exteul", "ansig", "hgrad", "locwav", "autocor",
                        "werner"})
    EXPECT_NE(r.out.find(std::string("  ") + m + " ("), std::string::npos) << m;
  // Every option --help names is one the program takes.
  for (const std::string& l : lines(r.out)) {
    // An option line starts with six blanks and two dashes, so the match must be at position 0.
    size_t at = l.find("      --");
    if (at != 0 || l.find("-from") != std::string::npos) continue;
    // The search for the closing blank starts at 8, past the dashes: "      --jobs N" gives
    // "--jobs".
    std::string opt = l.substr(6, l.find(' ', 8) - 6);
    EXPECT_NE(manual.find(opt), std::string::npos) << opt << " is not in the manual";
    if (opt == "--command" || opt == "--files") continue;
    // The value @ and the unwritten good.mag may well cause an error; only the complaint that the
    // option is unknown counts as a failure.
    Ran bad = quarnedepth("-q -c q.prm -m euler " + opt + "=@ good.mag");
    EXPECT_EQ(bad.err.find("unknown option"), std::string::npos) << opt;
  }
}

}  // namespace
