// The Exit button with a model open: a new model written without asking, a
// changed one asked about and written (or left as it was), an unchanged one
// left alone, and the console lines that report it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/modfile.h"
#include "model/workfiles.h"
#include "saveexit_fixture.h"
#include "session/exit.h"

namespace {

using saveexittest::Box;
using saveexittest::SaveExitTest;

// One triangle over three corners.
const char* const kmodel =
    "  1.0  2.0\n"
    "  3.0  2.0\n"
    "  2.0  4.0\n"
    ">> BODY SPECS\n"
    "  0.250   1.000E-03     0.00     0.00    0.00        0.0    0.0 >P 1\n"
    "   1   2   3 >B 1\n";

// Fixture for the model tests. editmod leaves model.iopn at 2 and newmod at 1; the helpers below
// bring a test to one of these states or to the edited state 3, and run() then goes through the
// exit.
class ExitModel : public SaveExitTest {
 protected:
  // The test framework calls this even when an ASSERT has ended the test early, so both closes run
  // before the base class tears down its own part.
  void TearDown() override {
    corclose();
    bodclose(false);
    SaveExitTest::TearDown();
  }
  void setifile(const std::string& name) {
    // The field has 80 characters, blank-padded and without a terminating NUL: "lake.mod" fills 8
    // and leaves 72 blanks. A longer name is cut.
    for (int i = 0; i < 80; ++i) model.ifile[i] = i < static_cast<int>(name.size()) ? name[i] : ' ';
  }
  // Reads the model file `name` and changes its first corner, as the corner
  // editor does.
  void edited(const std::string& name) {
    dir.write(name, kmodel);
    setifile(name);
    editmod();
    ASSERT_EQ(model.iopn, 2);
    // The change is made twice, in the array and through corput, so both hold the same corner.
    // Only x moves, from 1.0 to 1.5; z stays at 2.0 as in kmodel.
    model1.xb(1) = 1.5f;
    ASSERT_TRUE(corput(1, 1.5f, 2.0f));
    // Set by hand, since no editor runs here. With 3 the exit asks about saving; with the 2 that
    // editmod leaves it does not.
    model.iopn = 3;
  }
  std::string run() {
    testing::internal::CaptureStdout();
    // An EXPECT, not an ASSERT: a failure must still reach the next line, which ends the capture,
    // or the following CaptureStdout would abort the program.
    EXPECT_TRUE(exitsteps());
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(ExitModel, ANewModelIsWrittenWithoutAsking) {
  setifile("survey.mod");
  newmod();
  ASSERT_EQ(model.iopn, 1);
  model.ncor = 1;
  model1.xb(1) = 4.0f;
  model1.zb(1) = 0.5f;
  ASSERT_TRUE(corput(1, 4.0f, 0.5f));
  answers({"Yes"});
  EXPECT_EQ(run(), "\n new model written to survey.mod\n");
  EXPECT_EQ(texts(), std::vector<std::string>{"Do you really want to exit?"});
  const std::vector<std::string> file = lines("survey.mod");
  ASSERT_EQ(file.size(), 2u);
  // Each number takes 16 characters with six significant digits and four trailing blanks, hence
  // 4.00000 but 0.500000.
  EXPECT_EQ(file[0], "     4.00000        0.500000    ");
  EXPECT_EQ(file[1], ">> BODY SPECS");
}

TEST_F(ExitModel, AChangedModelIsWrittenWhenTheUserAgrees) {
  edited("lake.mod");
  // The first answer goes to the exit question, the second to the question about saving.
  answers({"Yes", "Yes"});
  EXPECT_EQ(run(),
            "\n"
            " edited model written to lake.mod\n"
            "    old model written to lake.bak\n"
            "\n");
  const std::vector<Box> shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "save changes to model file?");
  EXPECT_EQ(shown[1].buttons, "Yes No");
  EXPECT_EQ(shown[1].icon, "question");
  // Buttons count from 0, so 1 is the second of "Yes No".
  EXPECT_EQ(shown[1].def, 1) << "No is the default";
  const std::vector<std::string> file = lines("lake.mod");
  ASSERT_GE(file.size(), 6u);
  EXPECT_EQ(file[0], "     1.50000         2.00000    ");
  EXPECT_EQ(file[3], ">> BODY SPECS");
  // The backup holds the old bytes, not the old values written again in the 16-character layout.
  EXPECT_EQ(dir.read("lake.bak").substr(0, 9), "  1.0  2.");
}

TEST_F(ExitModel, DecliningLeavesTheModelFileAsItWas) {
  edited("lake.mod");
  answers({"Yes", "No"});
  EXPECT_EQ(run(), "\n");
  EXPECT_EQ(model.iopn, 0);
  EXPECT_EQ(dir.read("lake.mod"), kmodel);
}

TEST_F(ExitModel, AModelFileWithTheBackupNameHasNoOldModelLine) {
  edited("survey.bak");
  answers({"Yes", "Yes"});
  EXPECT_EQ(run(), "\n edited model written to survey.bak\n\n");
  EXPECT_EQ(lines("survey.bak")[0], "     1.50000         2.00000    ");
}

TEST_F(ExitModel, AnUnchangedModelIsNeitherAskedAboutNorWritten) {
  dir.write("lake.mod", kmodel);
  setifile("lake.mod");
  editmod();
  ASSERT_EQ(model.iopn, 2);
  answers({"Yes"});
  EXPECT_EQ(run(), "\n");
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(dir.read("lake.mod"), kmodel);
}

TEST_F(ExitModel, TheModelIsReportedBeforeTheProfiles) {
  setifile("new.mod");
  newmod();
  magdata.n = 2;
  magdata.x(2) = 1.0f;
  switch_.imag = 1;
  switch_.irmag = 1;
  // A new model takes no answer, so the second Yes is left for the profile.
  answers({"Yes", "Yes"});
  EXPECT_EQ(run(),
            "\n"
            " new model written to new.mod\n"
            " reduced-to-pole magnetic profile written to rcalc.out\n"
            "\n");
  EXPECT_EQ(lines("new.mod"), std::vector<std::string>{">> BODY SPECS"});
}

}  // namespace
