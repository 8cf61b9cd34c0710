// The Save button: the latest run's records appended to quarne.dep under a
// running index with every other column as the run wrote it, the log entry
// of each Save, and the message when no run has written quarne.tmp.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "depth/record.h"
#include "depth/solfile.h"
#include "saveexit_fixture.h"
#include "session/operations.h"

namespace {

using saveexittest::SaveExitTest;
using saveexittest::setfield;

// Three solutions as a depth run writes them (large eastings and negative
// values included, so that a copy through numbers would show).
const depth::Solution kruns[] = {
    {612345.678f, 5234567.5f, 12.5f, -3.25f, -2.75f, 14.2f, 45.0f, 0.0f, 0.0f, 0.0f, 1.0f, 26,
     "   euler", "     mag", "   sheet"},
    {-0.001f, 0.0f, 1234.567f, -99999.0f, 9999.0f, 0.333f, -45.0f, 12.5f, 167.5f, -0.004567f,
     2.5f, 26, "   euler", "     mag", "    line"},
    {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 3.0f, 17, "  locwav",
     "  rtpmag", "     rod"},
};

// Writes the records to quarne.tmp with the depth runs' own writer.
void writerun() {
  depth::SolutionRun run(depth::SolStatus::replace);
  ASSERT_TRUE(run.ok());
  for (const depth::Solution& s : kruns) ASSERT_TRUE(depth::solput(depth::soltmp, s));
}

std::string blanks(int n) { return std::string(n, ' '); }

class Save : public SaveExitTest {};

TEST_F(Save, TwiceStoresTheRunTwiceUnderTwoIndices) {
  writerun();
  const std::string tmp = dir.read("quarne.tmp");
  setfield(print.string1, "  euler depths - observed magnetics");
  setfield(print.string2, "  window  =  11  dimension =   1.0  tolerance =   5.0  unknowns =   3");

  callsavedlg();
  callsavedlg();

  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(print.isoln, 2);
  EXPECT_EQ(dir.read("quarne.tmp"), tmp) << "the solution file is not changed";

  const std::vector<std::string> run = lines("quarne.tmp");
  const std::vector<std::string> dep = lines("quarne.dep");
  ASSERT_EQ(run.size(), 3u);
  ASSERT_EQ(dep.size(), 1u + 2 * run.size());
  for (int save = 1; save <= 2; ++save) {
    for (size_t k = 0; k < run.size(); ++k) {
      const std::string& line = dep[1 + (save - 1) * run.size() + k];
      SCOPED_TRACE("save " + std::to_string(save) + " record " + std::to_string(k + 1));
      ASSERT_EQ(line.size(), 136u);
      // Every column but the index is the run's own text.
      std::string expected = run[k];
      expected.replace(107, 5, "    " + std::to_string(save));
      EXPECT_EQ(line, expected);
      depth::SolutionRecord r;
      ASSERT_TRUE(depth::solparse(line.data(), static_cast<int>(line.size()), r));
      EXPECT_EQ(r.s.index, save);
      EXPECT_FLOAT_EQ(r.s.dist, kruns[k].dist);
      EXPECT_STREQ(r.s.target, kruns[k].target);
    }
  }

  const std::vector<std::string> log = lines("quarne.log");
  const std::vector<std::string> expected = {
      "index =    1",
      "  euler depths - observed magnetics" + blanks(100 - 35),
      "  window  =  11  dimension =   1.0  tolerance =   5.0  unknowns =   3" + blanks(100 - 69),
      "index =    2",
      "  euler depths - observed magnetics" + blanks(100 - 35),
      "  window  =  11  dimension =   1.0  tolerance =   5.0  unknowns =   3" + blanks(100 - 69),
  };
  EXPECT_EQ(log, expected);
}

// A disk that fills part-way through a Save (a file-size limit here): the
// records it had written are taken back, so quarne.dep holds only the runs
// saved before, and the run keeps no index.
TEST_F(Save, AFullDiskTakesBackAHalfWrittenRun) {
  writerun();
  callsavedlg();
  const std::string before = dir.read("quarne.dep");
  struct rlimit was;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
  void (*oldsig)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = was;
  small.rlim_cur = before.size() + 200;  // room for one record and a half
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  callsavedlg();
  ::setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, oldsig);
  EXPECT_EQ(dir.read("quarne.dep"), before);
  EXPECT_EQ(print.isoln, 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("quarne.dep cannot be written"), std::string::npos)
      << boxes()[0].text;
  // The next Save, with room again, stores the run under index 2.
  callsavedlg();
  EXPECT_EQ(print.isoln, 2);
  EXPECT_EQ(lines("quarne.dep").size(), 1u + 2 * 3u);
}

TEST_F(Save, EveryLineOfTheSolutionFileIsARecord) {
  // A short line reads as blank-padded, a long one is cut after column 136,
  // and a last line without a newline still counts.
  std::string longline(140, 'x');
  longline.replace(107, 5, "   99");
  dir.write("quarne.tmp", "short\n" + longline + "\n" + std::string(20, '7'));
  callsavedlg();
  const std::vector<std::string> dep = lines("quarne.dep");
  ASSERT_EQ(dep.size(), 4u);
  EXPECT_EQ(dep[1], "short" + blanks(102) + "    1" + blanks(24));
  EXPECT_EQ(dep[2], std::string(107, 'x') + "    1" + std::string(24, 'x'));
  EXPECT_EQ(dep[3], std::string(20, '7') + blanks(87) + "    1" + blanks(24));
}

TEST_F(Save, AnEmptySolutionFileStillCountsAndLogs) {
  // No depth run in this session: the description fields were never filled
  // and are logged as blanks.
  dir.write("quarne.tmp", "");
  print.isoln = 4;
  callsavedlg();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(print.isoln, 5);
  EXPECT_EQ(lines("quarne.dep").size(), 1u);
  const std::vector<std::string> expected = {"index =    5", blanks(100), blanks(100)};
  EXPECT_EQ(lines("quarne.log"), expected);
}

TEST_F(Save, WithoutASolutionFileThereIsNothingToSave) {
  setfield(print.string1, "  euler depths - observed gravity");
  callsavedlg();
  const std::vector<saveexittest::Box> shown = boxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Quarne");
  EXPECT_EQ(shown[0].text, "There is nothing to save: no depth run has written quarne.tmp yet.");
  EXPECT_EQ(shown[0].icon, "info");
  EXPECT_EQ(shown[0].buttons, "OK");
  EXPECT_EQ(print.isoln, 0);
  EXPECT_EQ(lines("quarne.dep").size(), 1u) << "only the header";
  EXPECT_EQ(dir.read("quarne.log"), "");
}

TEST_F(Save, ASolutionFileThatIsNoPlainFileIsNotRead) {
  // A folder, and a pipe that would make the Save wait for a writer.
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "folder" : "pipe");
    ASSERT_EQ(k == 0 ? ::mkdir("quarne.tmp", 0777) : ::mkfifo("quarne.tmp", 0666), 0);
    tcl("set ::boxes {}");
    callsavedlg();
    EXPECT_EQ(texts(), std::vector<std::string>{"quarne.tmp cannot be read; nothing was saved."});
    EXPECT_EQ(print.isoln, 0);
    EXPECT_EQ(dir.read("quarne.log"), "");
    std::filesystem::remove("quarne.tmp");
  }
}

}  // namespace
