// Undo and redo of the editing buttons: the model areas and the work files
// come back byte for byte, one step per edit (a body entered is one), the
// ring's capacity, and the refusals.
#include <gtest/gtest.h>

#include <cstring>

#include "model/history.h"
#include "model/modfile.h"
#include "tests/model/edit_fixture.h"

namespace {

// Everything an undo restores.
struct Snapshot {
  int nbod, ncor, iopn, ibod;
  model1_t m1;
  vertx_t vx;
  std::string cor, bod;
};

std::string file(const char* name) {
  std::ifstream f(name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

Snapshot snap() {
  return {model.nbod, model.ncor, model.iopn, model.ibod, model1, vertx,
          file("quarne.cor"), file("quarne.bod")};
}

::testing::AssertionResult same(const Snapshot& a, const Snapshot& b) {
  if (a.nbod != b.nbod || a.ncor != b.ncor || a.iopn != b.iopn || a.ibod != b.ibod)
    return ::testing::AssertionFailure() << "counts or flags differ: nbod " << a.nbod << "/"
                                         << b.nbod << " ncor " << a.ncor << "/" << b.ncor
                                         << " iopn " << a.iopn << "/" << b.iopn;
  if (std::memcmp(&a.m1, &b.m1, sizeof a.m1) != 0)
    return ::testing::AssertionFailure() << "model1 differs";
  if (std::memcmp(&a.vx, &b.vx, sizeof a.vx) != 0)
    return ::testing::AssertionFailure() << "vertx differs";
  if (a.cor != b.cor) return ::testing::AssertionFailure() << "quarne.cor differs";
  if (a.bod != b.bod) return ::testing::AssertionFailure() << "quarne.bod differs";
  return ::testing::AssertionSuccess();
}

class History : public EditTest {
 protected:
  // Ten corners, two bodies sharing corners 5 and 6 and a third of three.
  void start() {
    ModelSpec m;
    m.x = {1, 2, 3, 4, 4, 3, 6, 7, 7, 6};
    m.z = {1, 1, 1, 1, 2, 2, 1, 1, 3, 3};
    m.bodies = {{{1, 2, 3, 4, 5, 6}, 0.1f}, {{6, 5, 7, 10}}, {{8, 9, 10}}};
    open(m);
    histreset();
  }
};

TEST_F(History, EachEditUndoneToTheBytesOfTheStartAndRedone) {
  start();
  struct Edit {
    const char* name;
    void (*fn)();
    std::vector<std::string> clicks;
  };
  const Edit edits[] = {
      {"Mov Cor", callmovcordlg, {px(7, 3), px(7.5f, 4)}},
      {"New Cor", callnewcordlg, {px(6, 3), px(7, 1)}},
      {"Del Cor", calldelcordlg, {px(1, 1), px(1, 1)}},
      {"Prop", callpropdlg, {px(5, 2.2f)}},
      // Four corners of their own: one step, not five.
      {"New Bod", callnewboddlg, {px(2, 5), px(4, 5), px(4, 7), px(2, 7), "newbod"}},
      {"Del Bod", calldelboddlg, {px(3.5f, 1.5f), px(3.5f, 1.5f)}},
  };
  eval("set ::propanswer {1 0.6 2 0.01 5 0.002}");
  std::vector<Snapshot> states{snap()};
  for (const Edit& e : edits) {
    clicks(e.clicks);
    e.fn();
    ASSERT_EQ(pending(), 0) << e.name << " " << title() << eval("set ::messages");
    EXPECT_EQ(histundos(), static_cast<int>(states.size())) << e.name;
    states.push_back(snap());
    EXPECT_FALSE(same(states.end()[-1], states.end()[-2])) << e.name << " changed nothing";
  }
  EXPECT_EQ(histredos(), 0);
  for (int i = 6; i >= 1; --i) {
    callundodlg();
    EXPECT_EQ(trimmedtitle(), std::string("Quarne - undone: ") + edits[i - 1].name);
    EXPECT_TRUE(same(snap(), states[i - 1])) << "undoing " << edits[i - 1].name;
  }
  EXPECT_EQ(model.iopn, 2);  // as read: Exit has nothing to save
  callundodlg();
  EXPECT_EQ(trimmedtitle(), "Quarne - nothing to undo");
  EXPECT_TRUE(same(snap(), states[0]));
  for (int i = 1; i <= 6; ++i) {
    callredodlg();
    EXPECT_EQ(trimmedtitle(), std::string("Quarne - redone: ") + edits[i - 1].name);
    EXPECT_TRUE(same(snap(), states[i])) << "redoing " << edits[i - 1].name;
  }
  callredodlg();
  EXPECT_EQ(trimmedtitle(), "Quarne - nothing to redo");
  // Two back, and a new edit: nothing to redo any more.
  callundodlg();
  callundodlg();
  clicks({px(7, 1), px(8, 2)});
  callmovcordlg();
  EXPECT_EQ(histredos(), 0);
  EXPECT_EQ(histundos(), 5);
  callundodlg();
  EXPECT_TRUE(same(snap(), states[4]));
}

// The undo entries follow what there is to undo and redo.
TEST_F(History, PopupEntriesFollowTheHistory) {
  eval("proc UndoState {u r} { lappend ::entries $u$r }; set ::entries {}");
  start();
  model1.xb(1) = 1.5f;
  commitedit(1, 1, BodyFile::keep, "Mov Cor");
  callundodlg();
  callredodlg();
  EXPECT_EQ(eval("set ::entries"), "00 10 01 10");
}

// An undo draws the model again when its corners or lists change, and
// leaves the drawing alone when only properties do.
TEST_F(History, RedrawnWhenTheDrawingChanges) {
  start();
  model1.xb(1) = 1.5f;
  commitedit(1, 1, BodyFile::keep, "Mov Cor");
  model1.rho(2) = 0.3f;
  commitedit(1, 0, BodyFile::rewrite, "Prop");
  clearlogs();
  callundodlg();
  EXPECT_TRUE(canvas().empty());
  EXPECT_EQ(model1.rho(2), 0.0f);
  callundodlg();
  // The thirteen sides erased and drawn again, in the background colour
  // and the model's.
  EXPECT_EQ(lines("black"), 13);
  EXPECT_EQ(lines("DeepPink"), 13);
  EXPECT_EQ(model1.xb(1), 1.0f);
}

TEST_F(History, RingKeepsTheLatestStepsAndDropsTheOldest) {
  start();
  const int edits = kundolevels + 3;
  for (int n = 1; n <= edits; ++n) {
    model1.xb(1) = static_cast<float>(n);
    commitedit(1, 1, BodyFile::keep, "Mov Cor");
  }
  EXPECT_EQ(histundos(), kundolevels);
  for (int n = 0; n < kundolevels; ++n) callundodlg();
  // The oldest state kept is the one after the third edit.
  EXPECT_EQ(model1.xb(1), 3.0f);
  float x = 0, z = 0;
  ASSERT_TRUE(corget(1, x, z));
  EXPECT_EQ(x, 3.0f);
  callundodlg();
  EXPECT_EQ(trimmedtitle(), "Quarne - nothing to undo");
  EXPECT_EQ(histredos(), kundolevels);
}

TEST_F(History, NoStepForAnEditThatChangedNothing) {
  start();
  // Prop answered with the values shown, and a body entry of too few
  // corners that snapped onto existing ones.
  clicks({px(5, 2.2f)});
  callpropdlg();
  clicks({px(1, 1), px(2, 1), "newbod"});
  callnewboddlg();
  EXPECT_EQ(messages(), std::vector<std::string>{"not enough corners to define a body"});
  EXPECT_EQ(histundos(), 0);
  // Too few corners, but one of them new: that corner is a step.
  clicks({px(1, 1), px(5, 5), "newbod"});
  callnewboddlg();
  EXPECT_EQ(model.ncor, 11);
  EXPECT_EQ(histundos(), 1);
  callundodlg();
  EXPECT_EQ(model.ncor, 10);
  EXPECT_EQ(trimmedtitle(), "Quarne - undone: New Bod");
}

TEST_F(History, RefusedWhileAPickWaitsOrABodyIsEntered) {
  start();
  model1.xb(1) = 1.5f;
  commitedit(1, 1, BodyFile::keep, "Mov Cor");
  const Snapshot before = snap();
  // Undo pressed while Mov Cor waits for its corner.
  clicks({"{tcl {undo; set ::during [string trimright $::title]}}", "newbod"});
  Tcl_CreateCommand(
      interp, "undo",
      [](ClientData, Tcl_Interp*, int, const char**) {
        callundodlg();
        return TCL_OK;
      },
      nullptr, nullptr);
  callmovcordlg();
  EXPECT_EQ(eval("set ::during"), "Quarne - undo refused: a pick is waiting");
  EXPECT_TRUE(same(snap(), before));
  // A body entry that another operation's pick interrupted.
  clicks({px(2, 5), px(4, 5), "{run movcor}", "newbod"});
  callnewboddlg();
  ASSERT_EQ(model.ibod, 1);
  callundodlg();
  EXPECT_EQ(trimmedtitle(), "Quarne - undo refused: a body is being entered");
  EXPECT_EQ(histundos(), 1);
}

TEST_F(History, NewModAndEditModStartAFreshHistory) {
  start();
  model1.xb(1) = 1.5f;
  commitedit(1, 1, BodyFile::keep, "Mov Cor");
  ASSERT_EQ(histundos(), 1);
  answer("0");  // write out and erase
  eval("set ::dlgfile fresh.mod");
  callnewmoddlg();
  ASSERT_EQ(model.iopn, 1);
  EXPECT_EQ(histundos(), 0);
  const Snapshot empty = snap();
  clicks({px(2, 5), px(4, 5), px(4, 7), "newbod"});
  callnewboddlg();
  ASSERT_EQ(histundos(), 1);
  callundodlg();
  EXPECT_EQ(model.ncor, 0);
  EXPECT_EQ(model.nbod, 0);
  EXPECT_EQ(model.iopn, 1);
  EXPECT_TRUE(same(snap(), empty));
  // EditMod of the file written, and its cancel: no model, no history.
  answer("0");
  eval("set ::dlgret 0");
  calleditmoddlg();
  EXPECT_EQ(model.iopn, 0);
  EXPECT_EQ(histundos() + histredos(), 0);
  callundodlg();
  EXPECT_EQ(trimmedtitle(), "Quarne - undo refused: no model is open");
}

}  // namespace
