// "New Cor", "Del Cor", "Mov Cor", delcor1, the picking rule, the refusals
// of all six editing buttons and their concurrency.
#include <gtest/gtest.h>

#include "model/modfile.h"
#include "tests/model/edit_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using List = std::vector<int>;

class CorEdit : public EditTest {};

// Ten corners, two bodies sharing corners 5 and 6 and a third of three.
ModelSpec tencorners() {
  ModelSpec m;
  m.x = {1, 2, 3, 4, 4, 3, 6, 7, 7, 6};
  m.z = {1, 1, 1, 1, 2, 2, 1, 1, 3, 3};
  m.bodies = {{{1, 2, 3, 4, 5, 6}, 0.1f}, {{6, 5, 7, 10}}, {{8, 9, 10}}};
  return m;
}

TEST_F(CorEdit, DelCorRemovesAndRenumbersEverywhere) {
  struct Case {
    int corner;
    float x, z;  // where it is clicked
    std::vector<List> lists;
    Lines messages;
  } cases[] = {
      // Corner 5, shared by bodies 1 and 2: out of both, 6 ... 10 become 5 ... 9.
      {5, 4, 2, {{1, 2, 3, 4, 5}, {5, 6, 9}, {7, 8, 9}}, {}},
      // A corner of the three-corner body leaves two, with the warning.
      {9, 7, 3, {{1, 2, 3, 4, 5, 6}, {6, 5, 7, 9}, {8, 9}}, {"Warning: zero area body"}},
      // Corner 1, the first of a list.
      {1, 1, 1, {{1, 2, 3, 4, 5}, {5, 4, 6, 9}, {7, 8, 9}}, {}},
  };
  for (const Case& c : cases) {
    open(tencorners());
    clearlogs();
    ModelSpec want = tencorners();
    want.x.erase(want.x.begin() + (c.corner - 1));
    want.z.erase(want.z.begin() + (c.corner - 1));
    for (size_t i = 0; i < 3; ++i) want.bodies[i].corners = c.lists[i];
    clicks({px(c.x, c.z), "{tcl {set ::during $::title}}", px(c.x + 0.05f, c.z)});
    calldelcordlg();
    EXPECT_EQ(eval("string trimright $::during"), "Quarne - click on corner again to confirm");
    EXPECT_EQ(getmodel(), want) << c.corner;
    EXPECT_EQ(records(), corners(want)) << c.corner;
    // The body work file shows the new numbers.
    ModelSpec tmp = want;
    setmodel(tmp);
    std::string bod = read("quarne.bod");
    writebod();
    EXPECT_EQ(bod, read("quarne.bod"));
    EXPECT_EQ(messages(), c.messages) << c.corner;
    EXPECT_EQ(trimmedtitle(), "Quarne");
    EXPECT_EQ(model.iopn, 3);
  }
  // The lists stay packed.
  EXPECT_EQ(vertx.loca(2), 5);
  EXPECT_EQ(vertx.loca(3), 9);
}

TEST_F(CorEdit, DelCorConfirmationElsewhereCancels) {
  open(tencorners());
  const ModelSpec before = getmodel();
  const std::string bod = read("quarne.bod"), cor = read("quarne.cor");
  const std::vector<std::string> seconds[] = {
      {px(3, 1)},      // another corner
      {px(4, 1.5f)},   // no corner near
      {"newbod"},      // ended
  };
  for (const auto& second : seconds) {
    clearlogs();
    std::vector<std::string> c = {px(4, 2)};
    c.insert(c.end(), second.begin(), second.end());
    clicks(c);
    calldelcordlg();
    EXPECT_EQ(getmodel(), before);
    EXPECT_EQ(read("quarne.bod"), bod);
    EXPECT_EQ(read("quarne.cor"), cor);
    EXPECT_EQ(trimmedtitle(), "Quarne");
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(diamonds("LightGray"), second[0] == "newbod" ? 0 : 1);
    EXPECT_EQ(diamonds("white"), 1) << "the highlight";
  }
}

// The picking rule: positions from quarne.cor, nearest wins, the lower
// number on a tie, a click farther than eps waits for the next.
TEST_F(CorEdit, PickingTakesTheNearestCornerOfTheWorkFile) {
  ModelSpec m;
  m.x = {2, 2, 3, 3};  // corners 1 and 2 in one place
  m.z = {1, 1, 1.5f, 3};
  m.bodies = {{{1, 3, 4}}};
  struct Case {
    std::vector<std::string> clicks;
    int moved;     // the corner Mov Cor moved, 0 none
    int used;      // clicks taken
  } cases[] = {
      {{px(2, 1), px(5, 4)}, 1, 2},                   // a tie: the lower number
      {{px(3.55f, 1.0f), px(5, 4)}, 3, 2},            // corner 3's record, not xb
      {{px(3, 1.2f), px(3, 2.95f), px(5, 4)}, 4, 3},  // too far: the next click
      {{px(3, 3.15f), px(5, 4)}, 0, 2},               // 0.15 is too far
      {{px(3, 2.05f), "newbod", px(1, 1)}, 0, 2},     // too far, then ended
      {{px(20, 1), px(5, 4)}, 0, 2},                  // outside the window, then too far
  };
  for (const Case& c : cases) {
    open(m);
    // Corner 3's record says (3.6, 1): the work file is what is picked from.
    corput(3, 3.6f, 1.0f);
    clicks(c.clicks);
    callmovcordlg();
    EXPECT_EQ(pending(), static_cast<int>(c.clicks.size()) - c.used);
    float xc = 0, zc = 0;
    at(5, 4, xc, zc);
    for (int k = 1; k <= 4; ++k) {
      const bool moved = k == c.moved;
      EXPECT_EQ(model1.xb(k), moved ? xc : m.x[k - 1]) << k;
      EXPECT_EQ(model1.zb(k), moved ? zc : m.z[k - 1]) << k;
    }
    EXPECT_EQ(trimmedtitle(), "Quarne");
    eval("set ::clicks {}");
  }
}

TEST_F(CorEdit, NewCorSplitsTheSideOfEveryBodyHavingIt) {
  struct Case {
    float x1, z1, x2, z2;  // the two endpoints clicked
    std::vector<List> lists;
    float mx, mz;          // the new corner
    Lines messages;
  } cases[] = {
      // The side 6-5 shared by bodies 1 and 2: one corner for both.
      {4, 2, 3, 2, {{1, 2, 3, 4, 5, 11, 6}, {6, 11, 5, 7, 10}, {8, 9, 10}}, 3.5f, 2, {}},
      // The closing side 10-8 of body 3 gets the corner at the end.
      {6, 3, 7, 1, {{1, 2, 3, 4, 5, 6}, {6, 5, 7, 10}, {8, 9, 10, 11}}, 6.5f, 2, {}},
      // The closing side 6-1 of body 1.
      {1, 1, 3, 2, {{1, 2, 3, 4, 5, 6, 11}, {6, 5, 7, 10}, {8, 9, 10}}, 2, 1.5f, {}},
      // No body joins 1 and 3: a message, no corner.
      {1, 1, 3, 1, {{1, 2, 3, 4, 5, 6}, {6, 5, 7, 10}, {8, 9, 10}}, 0, 0,
       {"no body has a side joining these two corners"}},
      // The same corner twice: nothing.
      {1, 1, 1, 1, {{1, 2, 3, 4, 5, 6}, {6, 5, 7, 10}, {8, 9, 10}}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    open(tencorners());
    clearlogs();
    ModelSpec want = tencorners();
    for (size_t i = 0; i < 3; ++i) want.bodies[i].corners = c.lists[i];
    if (c.mx != 0) {
      want.x.push_back(c.mx);
      want.z.push_back(c.mz);
    }
    const std::string bod = read("quarne.bod");
    clicks({px(c.x1, c.z1), "{tcl {set ::during $::title}}", px(c.x2, c.z2)});
    callnewcordlg();
    EXPECT_EQ(eval("string trimright $::during"),
              "Quarne - click on the other endpoint of the line segment   to split");
    EXPECT_EQ(getmodel(), want) << c.x1 << " " << c.x2;
    EXPECT_EQ(records(), corners(want));
    EXPECT_EQ(messages(), c.messages);
    if (c.mx == 0) {
      EXPECT_EQ(read("quarne.bod"), bod);
    }
    EXPECT_EQ(trimmedtitle(), "Quarne");
  }
}

// The midpoint is taken from the records' six digits.
TEST_F(CorEdit, NewCorMidpointFromTheWorkFile) {
  ModelSpec m;
  m.x = {1.0000004f, 3.0000004f, 2};
  m.z = {1, 1, 2};
  m.bodies = {{{1, 2, 3}}};
  open(m);
  clicks({px(1, 1), px(3, 1)});
  callnewcordlg();
  ASSERT_EQ(model.ncor, 4);
  EXPECT_EQ(model1.xb(4), 2.0f);
}

// Each refusal leaves everything as it was, the model state included.
TEST_F(CorEdit, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    void (*button)();
    int iopn;       // 0: no model open
    int nbod, ncor; // a model of that many triangles and loose corners
    Lines messages;
  } cases[] = {
      {"New Bod", callnewboddlg, 0, 0, 0, {"open a model file first using newmod or editmod"}},
      {"Del Bod", calldelboddlg, 0, 0, 0, {"open a model file first using newmod or editmod"}},
      {"Prop", callpropdlg, 0, 0, 0, {"open a model file first using newmod or editmod"}},
      {"New Cor", callnewcordlg, 0, 0, 0, {"open a model file first using newmod or editmod"}},
      {"Del Cor", calldelcordlg, 0, 0, 0, {"open a model file first using newmod or editmod"}},
      {"Mov Cor", callmovcordlg, 0, 0, 0, {"open a model file first using newmod or editmod"}},
      {"Del Bod", calldelboddlg, 2, 0, 3, {"no bodies available"}},
      {"Prop", callpropdlg, 2, 0, 3, {"no bodies available"}},
      {"New Cor", callnewcordlg, 2, 0, 3, {"no bodies available"}},
      {"Del Cor", calldelcordlg, 2, 0, 0, {"no corners available"}},
      {"Mov Cor", callmovcordlg, 2, 0, 0, {"no corners available"}},
      {"New Bod", callnewboddlg, 2, 50, 0, {kmanybod}},
  };
  for (const Case& c : cases) {
    ModelSpec m;
    for (int i = 0; i < c.nbod; ++i) {
      const float x = 0.15f * static_cast<float>(i);
      m.x.insert(m.x.end(), {x, x + 0.1f, x});
      m.z.insert(m.z.end(), {1, 1, 2});
      m.bodies.push_back({{3 * i + 1, 3 * i + 2, 3 * i + 3}});
    }
    for (int k = 0; k < c.ncor; ++k) {
      m.x.push_back(1.0f + static_cast<float>(k));
      m.z.push_back(4);
    }
    open(m);
    model.iopn = c.iopn;
    clearlogs();
    eval("set ::picks {}");
    clicks({px(1, 4), px(2, 4), px(3, 4), "newbod"});
    c.button();
    EXPECT_EQ(messages(), c.messages) << c.what;
    EXPECT_EQ(model.iopn, c.iopn) << c.what;
    EXPECT_EQ(getmodel(), m) << c.what;
    EXPECT_EQ(eval("llength $::picks"), "0") << c.what;
  }
}

// At the capacities an edit is refused before it changes anything.
TEST_F(CorEdit, EditsAtCapacityAreRefused) {
  // 712 corners, 50 bodies over 500 references: 49 of ten corners, one of
  // ten. Body 1's side 1-2 is the one split below.
  ModelSpec full;
  for (int k = 0; k < maxcor; ++k) {
    full.x.push_back(0.01f * static_cast<float>(k % 100) + 0.005f);
    full.z.push_back(0.5f + 0.05f * static_cast<float>(k / 100));
  }
  for (int i = 0; i < maxbod; ++i) {
    BodySpec b;
    for (int k = 1; k <= 10; ++k) b.corners.push_back(10 * i + k);
    full.bodies.push_back(b);
  }
  full.x[0] = 5;
  full.z[0] = 4.5f;
  full.x[1] = 6;
  full.z[1] = 4.5f;
  ModelSpec lessrefs = full;  // room for references, not for corners
  lessrefs.bodies.pop_back();
  struct Case {
    const char* what;
    const ModelSpec* model;
    void (*button)();
    std::vector<std::string> clicks;
    Lines messages;
  } cases[] = {
      {"New Bod, 50 bodies", &full, callnewboddlg, {}, {kmanybod}},
      {"New Cor, 712 corners", &lessrefs, callnewcordlg, {px(5, 4.5f), px(6, 4.5f)}, {kmanycor}},
  };
  for (const Case& c : cases) {
    open(*c.model);
    clearlogs();
    const std::string cor = read("quarne.cor"), bod = read("quarne.bod");
    clicks(c.clicks);
    c.button();
    EXPECT_EQ(messages(), c.messages) << c.what;
    EXPECT_EQ(getmodel(), *c.model) << c.what;
    EXPECT_EQ(read("quarne.cor"), cor) << c.what;
    EXPECT_EQ(read("quarne.bod"), bod) << c.what;
  }

  // 500 references with room for corners: New Cor and New Bod refuse the
  // reference, New Bod keeps waiting and still closes nothing.
  ModelSpec refs;
  for (int k = 0; k < 500; ++k) {
    refs.x.push_back(0.01f * static_cast<float>(k % 100) + 0.005f);
    refs.z.push_back(0.5f + 0.05f * static_cast<float>(k / 100));
  }
  refs.x[0] = 5;
  refs.z[0] = 4.5f;
  refs.x[1] = 6;
  refs.z[1] = 4.5f;
  for (int i = 0; i < 10; ++i) {
    BodySpec b;
    for (int k = 1; k <= 50; ++k) b.corners.push_back(50 * i + k);
    refs.bodies.push_back(b);
  }
  open(refs);
  clearlogs();
  clicks({px(5, 4.5f), px(6, 4.5f)});
  callnewcordlg();
  EXPECT_EQ(messages(), Lines{kmanyref});
  EXPECT_EQ(getmodel(), refs);
  clearlogs();
  clicks({px(8, 3), px(9, 3), "newbod"});
  callnewboddlg();
  EXPECT_EQ(messages(), (Lines{kmanyref, kmanyref, "not enough corners to define a body"}));
  EXPECT_EQ(getmodel(), refs);

  // 712 corners with room for references: a new corner is refused, a
  // snapped one is taken.
  ModelSpec corners712 = refs;
  for (int k = 500; k < maxcor; ++k) {
    corners712.x.push_back(9.5f);
    corners712.z.push_back(0.2f + 0.01f * static_cast<float>(k - 500));
  }
  corners712.bodies.pop_back();
  open(corners712);
  clearlogs();
  clicks({px(8, 3), px(5, 4.5f), "newbod"});
  callnewboddlg();
  EXPECT_EQ(messages(), (Lines{kmanycor, "not enough corners to define a body"}));
  EXPECT_EQ(getmodel(), corners712);
}

// "New Bod" while a corner operation waits ends it; pressed again after an
// operation interrupted a body being entered, it continues that body.
TEST_F(CorEdit, NewBodEndsCornerOperationsAndContinuesItsBody) {
  struct Case {
    const char* what;
    void (*button)();
    std::vector<std::string> clicks;  // up to the wait "New Bod" ends
    const char* title;                // the title meanwhile
  } cases[] = {
      {"New Cor, first", callnewcordlg, {},
       "Quarne - click on one endpoint of the line segment to sp  lit"},
      {"New Cor, second", callnewcordlg, {px(4, 2)},
       "Quarne - click on the other endpoint of the line segment   to split"},
      {"Del Cor, first", calldelcordlg, {}, "Quarne - click on corner to delete"},
      {"Del Cor, confirm", calldelcordlg, {px(4, 2)}, "Quarne - click on corner again to confirm"},
      {"Mov Cor, first", callmovcordlg, {}, "Quarne - click on corner to move"},
      {"Mov Cor, position", callmovcordlg, {px(4, 2)}, "Quarne - click on new position"},
  };
  for (const Case& c : cases) {
    open(tencorners());
    const ModelSpec before = getmodel();
    std::vector<std::string> k = c.clicks;
    k.push_back("{tcl {set ::during $::title}}");
    k.push_back("newbod");
    clicks(k);
    c.button();
    EXPECT_EQ(eval("string trimright $::during"), c.title) << c.what;
    EXPECT_EQ(trimmedtitle(), "Quarne") << c.what;
    EXPECT_EQ(getmodel(), before) << c.what;
    EXPECT_EQ(model.ibod, 0) << c.what;
  }

  // A body being entered, Mov Cor pressed meanwhile and ended by "New Bod":
  // the entry waits for "New Bod" again, which continues the same body.
  open(tencorners());
  clicks({px(1, 4), px(2, 4), "{run movcor}", px(6, 1), "newbod"});
  callnewboddlg();
  EXPECT_EQ(model.ibod, 1);
  EXPECT_EQ(model.nbod, 3);
  EXPECT_EQ(trimmedtitle(), "Quarne");
  EXPECT_EQ(pending(), 0);
  EXPECT_EQ(vertx.ncrn(4), 2);
  clicks({px(2, 5), "newbod"});
  callnewboddlg();
  EXPECT_EQ(model.ibod, 0);
  ASSERT_EQ(model.nbod, 4);
  EXPECT_EQ(getmodel().bodies[3].corners, (List{11, 12, 13}));

  // Operations meanwhile change the lists; the entry keeps up: Del Cor of a
  // corner it used renumbers it, Del Bod moves it down one body.
  open(tencorners());
  clicks({px(1, 4), px(2, 4), "{run delcor}", px(1, 4), px(1, 4)});
  callnewboddlg();
  EXPECT_EQ(model.ibod, 1);
  clicks({px(7.5f, 2.5f), "{run delbod}", px(6.8f, 1.5f), px(6.8f, 1.5f)});
  callnewboddlg();
  EXPECT_EQ(model.nbod, 2);
  clicks({px(2, 5), px(3, 5), "newbod"});
  callnewboddlg();
  ASSERT_EQ(model.nbod, 3);
  // Corner 11 at (1, 4) went: the one at (2, 4) became 11; 12 was clicked
  // before Del Bod and 13, 14 after it.
  EXPECT_EQ(getmodel().bodies[2].corners, (List{11, 12, 13, 14}));
  EXPECT_NEAR(model1.xb(11), 2.0f, 0.01f);
  EXPECT_EQ(vertx.loca(3), 10);
  EXPECT_NE(read("quarne.bod").find("  11  12  13  14 >B 3"), std::string::npos);
}

}  // namespace
