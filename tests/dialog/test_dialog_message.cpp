// gvmessagebox on a real Tk (under Xvfb): the buttons, icon and default of
// each box type, the answer for every button and for closing the window,
// hostile texts shown as written, and the three fatal errors; gvretitledlg.
#include <string>
#include <vector>

#include "dialog/dialog.h"
#include "tests/dialog/test_dialog_fixture.h"

namespace {

// Presses button k (or closes the window, k = -1) once the box holds the
// grab, after noting what it shows: title, message, bitmap, button labels,
// default index. A watchdog destroys a box nobody answered.
const char* kAnswerer = R"tcl(
  proc answerbox {k} {
    if {![winfo exists .msg] || [grab current] ne ".msg"} {
      after 10 [list answerbox $k]
      return
    }
    set bitmap [expr {[winfo exists .msg.bitmap] ? [.msg.bitmap cget -bitmap] : "none"}]
    set labels {}
    set def {}
    for {set i 0} {[winfo exists .msg.button$i]} {incr i} {
      lappend labels [.msg.button$i cget -text]
      if {[.msg.button$i cget -default] eq "active"} {set def $i}
    }
    set ::seen [list [wm title .msg] [.msg.msg cget -text] $bitmap $labels $def]
    if {$k < 0} {
      uplevel #0 [wm protocol .msg WM_DELETE_WINDOW]
    } else {
      .msg.button$k invoke
    }
  }
  proc watchdog {} {set ::timedout 1; catch {destroy .msg}}
)tcl";

class MessageBox : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    withTk();
    eval(kAnswerer);
    eval("set ::timedout 0");
  }
  // Shows a box and answers it with button k (-1: close the window).
  int ask(int ibox, int icon, int idef, int k, const char* message = "message") {
    eval("set ::seen {}; after 0 {answerbox " + std::to_string(k) + "};"
         " set ::dog [after 10000 watchdog]");
    int answer = gvmessagebox("Quarne", message, ibox, icon, idef);
    eval("after cancel $::dog");
    EXPECT_EQ(eval("set ::timedout"), "0");
    return answer;
  }
  std::string seen(int i) { return eval("lindex $::seen " + std::to_string(i)); }
};

TEST_F(MessageBox, AnswerForEveryButtonAndForClosing) {
  struct Box {
    int ibox;
    const char* labels;
    std::vector<int> answers;  // buttons left to right, then closed
  } boxes[] = {
      {1, "Abort Retry Ignore", {1, 6, 3, 3}},
      {2, "OK", {5, 5}},
      {3, "OK Cancel", {5, 2, 2}},
      {4, "Retry Cancel", {6, 2, 2}},
      {5, "Yes No", {7, 4, 4}},
      {6, "Yes No Cancel", {7, 4, 2, 2}},
      {7, "Stats Cancel", {8, 2, 2}},
  };
  for (const Box& b : boxes) {
    int nbutton = static_cast<int>(b.answers.size()) - 1;
    for (int k = 0; k <= nbutton; ++k) {
      int press = k < nbutton ? k : -1;
      SCOPED_TRACE("box " + std::to_string(b.ibox) + " press " + std::to_string(press));
      EXPECT_EQ(ask(b.ibox, 2, 1, press), b.answers[k]);
      EXPECT_EQ(seen(3), b.labels);
      EXPECT_EQ(eval("winfo exists .msg"), "0");
    }
  }
}

TEST_F(MessageBox, IconsDefaultsAndTexts) {
  const char* bitmaps[] = {"warning", "info", "question", "error", "none"};
  for (int icon = 1; icon <= 5; ++icon) {
    SCOPED_TRACE(icon);
    ask(2, icon, 1, 0);
    EXPECT_EQ(seen(2), bitmaps[icon - 1]);
  }
  for (int idef = 1; idef <= 3; ++idef) {
    SCOPED_TRACE(idef);
    EXPECT_EQ(ask(6, 3, idef, 0), 7);
    EXPECT_EQ(seen(4), std::to_string(idef - 1));
  }
  const std::string hostile = "File a[exit]$b{c}\\d\"e\" not found";
  ask(2, 2, 1, 0, hostile.c_str());
  EXPECT_EQ(seen(0), "Quarne");
  EXPECT_EQ(seen(1), hostile);
  EXPECT_EQ(eval("info exists ::b"), "0");
}

TEST_F(MessageBox, BlankPaddedFieldsAsTheCoreHoldsThem) {
  std::string message(512, ' ');
  message.replace(0, 24, "error opening model file");
  eval("set ::seen {}; after 0 {answerbox 0}; set ::dog [after 10000 watchdog]");
  EXPECT_EQ(gvmessagebox("Quarne", message.c_str(), 2, 2, 1, 6, 512), 5);
  eval("after cancel $::dog");
  EXPECT_EQ(eval("set ::timedout"), "0");
  EXPECT_EQ(seen(0), "Quarne");
  // Leading blanks dropped, trailing ones kept, at most 511 characters.
  EXPECT_EQ(seen(1), message.substr(0, 511));
}

using MessageBoxFatal = DialogTest;

TEST_F(MessageBoxFatal, InvalidArgumentsEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(gvmessagebox("Quarne", "m", 0, 2, 1), ::testing::ExitedWithCode(255),
              "^Fatal Error: gvmessagebox - invalid box type\n$");
  EXPECT_EXIT(gvmessagebox("Quarne", "m", 8, 2, 1), ::testing::ExitedWithCode(255),
              "Fatal Error: gvmessagebox - invalid box type");
  EXPECT_EXIT(gvmessagebox("Quarne", "m", 2, 0, 1), ::testing::ExitedWithCode(255),
              "^Fatal Error: gvmessagebox - invalid icon type\n$");
  EXPECT_EXIT(gvmessagebox("Quarne", "m", 2, 6, 1), ::testing::ExitedWithCode(255),
              "Fatal Error: gvmessagebox - invalid icon type");
  EXPECT_EXIT(gvmessagebox("Quarne", "m", 6, 2, 0), ::testing::ExitedWithCode(255),
              "^Fatal Error: gvmessagebox - invalid default button\n$");
  EXPECT_EXIT(gvmessagebox("Quarne", "m", 6, 2, 4), ::testing::ExitedWithCode(255),
              "Fatal Error: gvmessagebox - invalid default button");
  // A default beyond the box's own buttons is refused the same way.
  EXPECT_EXIT(gvmessagebox("Quarne", "m", 2, 2, 2), ::testing::ExitedWithCode(255),
              "Fatal Error: gvmessagebox - invalid default button");
}

class Retitle : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    withTk();
    eval("rename wm _wm; proc wm args {lappend ::wmlog $args; uplevel 1 [linsert $args 0 _wm]}");
  }
};

TEST_F(Retitle, ClearsThenSetsTheTitleAsWritten) {
  std::string title(79, ' ');
  title.replace(0, 34, "Quarne - C:\\data\\new[1]$x{y}.prm\"z");
  eval("set ::wmlog {}");
  gvretitledlg(title.c_str(), 79);
  EXPECT_EQ(eval("_wm title ."), title);
  EXPECT_EQ(eval("llength $::wmlog"), "2");
  EXPECT_EQ(eval("lindex $::wmlog 0 2"), std::string(81, ' '));
  EXPECT_EQ(eval("lindex $::wmlog 1 2"), title);

  // A shorter title leaves nothing of the longer one; a long one shows whole.
  gvretitledlg("Quarne");
  EXPECT_EQ(eval("_wm title ."), "Quarne");
  std::string longtitle = "Quarne - " + std::string(300, 'w');
  gvretitledlg(longtitle.c_str());
  EXPECT_EQ(eval("_wm title ."), longtitle);
}

}  // namespace
