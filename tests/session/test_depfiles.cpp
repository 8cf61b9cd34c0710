// quarne.dep and quarne.log: the header line, and what a run replaces.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/tempdir.h"
#include "session/depfiles.h"

namespace {

// Opening replaces quarne.dep at once with its heading, while quarne.log is replaced only by the
// first entry written. Old contents are planted first so that both moments can be seen, and the
// files are read back while still open.
TEST(DepFiles, HeaderLineAndReplacedContents) {
  InTempDir dir;
  dir.write("quarne.dep", "old depth records\nmore\n");
  dir.write("quarne.log", "index =    1\nold run\n");
  ASSERT_TRUE(opendepfiles());
  EXPECT_TRUE(depopen());
  EXPECT_TRUE(logopen());

  std::string dep = dir.read("quarne.dep");
  // 136 columns and the newline.
  ASSERT_EQ(dep.size(), 137u) << dep;
  EXPECT_EQ(dep.back(), '\n');
  // Each label ends in its column (1-based).
  struct Label {
    const char* text;
    int end;
  } labels[] = {{"X", 9},        {"Y", 21},       {"dist", 35},    {"elev", 45},
                {"depth", 55},   {"function", 66}, {"OMstrike", 75}, {"OMdip", 82},
                {"GMSdip", 90},  {"physprop", 101}, {"si", 106},      {"index", 113},
                {"method", 120}, {"source", 128},  {"target", 136}};
  std::string expect(136, ' ');
  for (const Label& l : labels) {
    std::string t = l.text;
    // Places a label by its last column: "dist" ending in 35 fills columns 32 to 35.
    expect.replace(l.end - t.size(), t.size(), t);
  }
  EXPECT_EQ(dep.substr(0, 136), expect);

  // The log keeps the earlier run's entries until this run writes one.
  EXPECT_EQ(dir.read("quarne.log"), "index =    1\nold run\n");
  fortran::Format index("('index = ',I4)");
  fortran::FortranArg one[] = {fortran::FortranArg(1)};
  ASSERT_TRUE(logwrite(index, one, 1));
  fortran::FortranArg two[] = {fortran::FortranArg(2)};
  // The second write must append; only the first clears the old text.
  ASSERT_TRUE(logwrite(index, two, 1));
  EXPECT_EQ(dir.read("quarne.log"), "index =    1\nindex =    2\n");

  fortran::Format rec("(F12.3,I5)");
  fortran::FortranArg r[] = {fortran::FortranArg(1.5f), fortran::FortranArg(3)};
  ASSERT_TRUE(depwrite(rec, r, 2));
  // Skips the 137-character heading; F12.3 and I5 give 17 characters.
  EXPECT_EQ(dir.read("quarne.dep").substr(137), "       1.500    3\n");
  closedepfiles();
  // After closing, writes report failure to the caller.
  EXPECT_FALSE(depopen());
  EXPECT_FALSE(depwrite(rec, r, 2));
  EXPECT_FALSE(logwrite(index, one, 1));
}

TEST(DepFiles, CreatedWhenAbsent) {
  InTempDir dir;
  ASSERT_TRUE(opendepfiles());
  EXPECT_EQ(dir.read("quarne.log"), "");
  EXPECT_EQ(dir.read("quarne.dep").size(), 137u);
  closedepfiles();
}

}  // namespace
