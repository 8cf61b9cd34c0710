// The "EditMod" and "New Mod" buttons.
#include <gtest/gtest.h>

#include "model/modfile.h"
#include "model/operations.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// A triangle of three corners and one body of density 0.25. The spacing is that of the program's
// own writer, which lets a later test look for the rewritten density by its exact columns.
const char* const kLake =
    "     0.00000         1.00000    \n"
    "     2.00000         1.00000    \n"
    "     2.00000         3.00000    \n"
    ">> BODY SPECS\n"
    "  0.250   1.000E-03     0.00     0.00    0.00        0.0    0.0 >P 1\n"
    "   1   2   3 >B 1\n";

class Buttons : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The name field is padded with blanks and has no terminator, so it is blanked first and then
    // gets exactly the ten characters of the name. The 60 blanks expected in the window title come
    // from this padding.
    std::memset(prmfile.file0, ' ', sizeof prmfile.file0);
    std::memcpy(prmfile.file0, "quarne.prm", 10);
  }
  // Counts canvas commands that contain the text, one per item drawn or erased since the logs were
  // last cleared.
  int count(const char* what) {
    int n = 0;
    for (const std::string& c : canvas())
      if (c.find(what) != std::string::npos) ++n;
    return n;
  }
  // Line items of a colour.
  int lines(const std::string& colour) {
    int n = 0;
    for (const std::string& c : canvas())
      if (c.rfind("create line", 0) == 0 && c.find("-fill " + colour) != std::string::npos) ++n;
    return n;
  }
  // The name the last model dialog was shown, without its padding.
  std::string shown() {
    // Entries of ::dialogs hold the dialog's name and then the file name it was given. For an
    // all-blank name find_last_not_of returns npos, and npos + 1 wraps to 0, which yields the
    // empty string.
    const std::string d = eval("lindex $::dialogs end 1");
    return d.substr(0, d.find_last_not_of(' ') + 1);
  }
};

TEST_F(Buttons, EditModReadsAndDrawsTheModel) {
  write("lake.mod", kLake);
  setifile("lake.mod");
  calleditmoddlg();
  EXPECT_EQ(eval("lindex $::dialogs end 0"), "editmoddlg");
  EXPECT_EQ(shown(), "lake.mod");
  EXPECT_EQ(title(), "Quarne - quarne.prm" + std::string(60, ' '));
  ASSERT_EQ(model.iopn, 2);
  EXPECT_EQ(boxcol.icolor, 500);
  EXPECT_EQ(count("-outline DeepPink -fill black"), 3);  // the corners
  EXPECT_EQ(lines("DeepPink"), 3);                         // the triangle
  EXPECT_TRUE(exists("lake.bak"));
}

TEST_F(Buttons, EditModAnswersChangeTheNameOrCancel) {
  write("other.mod", kLake);
  setifile("lake.mod");
  // The answer differs from the preset name, and only other.mod exists on disk, so an open model
  // shows that the answered name was used.
  eval("set ::dlgfile other.mod");
  calleditmoddlg();
  EXPECT_EQ(model.iopn, 2);
  EXPECT_EQ(std::string(model.ifile, 9), std::string("other.mod"));
  // Cancel: no model, nothing drawn.
  model.iopn = 0;
  clearlogs();
  eval("set ::dlgret 0");
  calleditmoddlg();
  EXPECT_EQ(model.iopn, 0);
  EXPECT_TRUE(canvas().empty());
}

TEST_F(Buttons, EditModWithAModelOpenAsksFirst) {
  write("lake.mod", kLake);
  setifile("lake.mod");
  calleditmoddlg();
  ASSERT_EQ(model.iopn, 2);
  // An edit of the open model, as the editing operations make it.
  model1.rho(1) = 0.5f;
  writebod();
  model.iopn = 3;
  // Remembered so that the Cancel branch can show that no further dialog was opened.
  const int dialogs = std::stoi(eval("llength $::dialogs"));

  clearlogs();
  answer("1");  // Cancel
  calleditmoddlg();
  EXPECT_EQ(messages(), Lines{"Write out and erase the current model?"});
  EXPECT_EQ(model.iopn, 3);
  EXPECT_EQ(std::stoi(eval("llength $::dialogs")), dialogs);
  EXPECT_TRUE(canvas().empty());
  EXPECT_EQ(read("lake.mod"), kLake);

  clearlogs();
  answer("0");  // OK: written, erased, then the dialog
  calleditmoddlg();
  EXPECT_EQ(messages(), Lines{"Write out and erase the current model?"});
  // The edited density reached the file before the model was erased, and the original text had
  // 0.250 here.
  EXPECT_NE(read("lake.mod").find("  0.500   1.000E-03"), std::string::npos);
  // Erasing is seen as the same three corners and three edges drawn again in black; the model read
  // afterwards is drawn in DeepPink.
  EXPECT_EQ(count("-outline black -fill black"), 3);
  EXPECT_EQ(lines("black"), 3);
  ASSERT_EQ(model.iopn, 2);  // read again
  // This value comes back from the file, not from the earlier assignment.
  EXPECT_EQ(model1.rho(1), 0.5f);
  EXPECT_EQ(lines("DeepPink"), 3);
}

TEST_F(Buttons, NewModStartsEmpty) {
  write("lake.mod", kLake);
  setifile("lake.mod");
  eval("set ::dlgfile fresh.mod");
  callnewmoddlg();
  EXPECT_EQ(eval("lindex $::dialogs end 0"), "newmoddlg");
  EXPECT_EQ(shown(), "");  // the entry starts empty
  // iopn is 1 for a model started empty and 2 for one read from a file.
  EXPECT_EQ(model.iopn, 1);
  EXPECT_EQ(model.ncor, 0);
  EXPECT_TRUE(exists("fresh.mod"));
  EXPECT_TRUE(canvas().empty());
  EXPECT_EQ(boxcol.icolor, 500);
  // An empty answer leaves the name blank: no model.
  model.iopn = 0;
  eval("set ::dlgfile {}");
  callnewmoddlg();
  EXPECT_EQ(model.iopn, 0);
  // Cancel.
  eval("set ::dlgfile x.mod; set ::dlgret 0");
  callnewmoddlg();
  EXPECT_EQ(model.iopn, 0);
  // Cancel must take effect before the file is created.
  EXPECT_FALSE(exists("x.mod"));
}

}  // namespace
