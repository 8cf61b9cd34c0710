// "New Bod", "Del Bod", "Prop" and checkcor, driven by scripted clicks.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "model/calc.h"
#include "model/modfile.h"
#include "tests/model/edit_fixture.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kentrytitle = "Quarne - click on points (clockwise); click NewBod to cl  ose";

class BodyEdit : public EditTest {};

// Two bodies entered by clicks, the second snapping onto two corners of the
// first, so that they share a side; moving a shared corner moves both.
TEST_F(BodyEdit, NewBodSnapsOntoCornersAndBodiesShareThem) {
  newmod();
  ASSERT_EQ(model.iopn, 1);
  // eps is 0.1 km: 0.05 from a corner snaps, 0.15 does not.
  clicks({px(1, 1), px(3, 1), "{tcl {set ::during $::title}}", px(3, 2), px(1, 2), "newbod"});
  callnewboddlg();
  EXPECT_EQ(eval("string trimright $::during"), kentrytitle);
  clicks({px(3.05f, 1.0f), px(5, 1), px(5, 2), px(3.0f, 1.95f), px(3.15f, 1.5f), "newbod"});
  clearlogs();
  callnewboddlg();
  EXPECT_EQ(trimmedtitle(), "Quarne");
  ASSERT_EQ(model.nbod, 2);
  ASSERT_EQ(model.ncor, 7);
  const ModelSpec m = getmodel();
  EXPECT_EQ(m.bodies[0].corners, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(m.bodies[1].corners, (std::vector<int>{2, 5, 6, 3, 7}));
  EXPECT_EQ(model.ibod, 0);
  // A new body starts with all properties 0 and this property line.
  EXPECT_EQ(read("quarne.bod"),
            "0.00 0.00e-03 0 0 0 0 0 >P 1\n   1   2   3   4 >B 1\n"
            "0.00 0.00e-03 0 0 0 0 0 >P 2\n   2   5   6   3   7 >B 2\n");
  EXPECT_EQ(records(), corners(m));
  // The chain in light gray: four lines and the closing one.
  EXPECT_EQ(lines("LightGray"), 5);
  EXPECT_TRUE(messages().empty());

  // Mov Cor on the shared corner 3: both bodies follow.
  clicks({px(3, 2), px(3.5f, 2.5f)});
  callmovcordlg();
  float xc = 0, zc = 0;
  at(3.5f, 2.5f, xc, zc);
  EXPECT_EQ(model1.xb(3), xc);
  EXPECT_EQ(model1.zb(3), zc);
  EXPECT_EQ(getmodel().bodies[0].corners[2], 3);
  EXPECT_EQ(getmodel().bodies[1].corners[3], 3);
  EXPECT_EQ(records(), corners(getmodel()));
  EXPECT_EQ(model.iopn, 1);  // a new model stays new
}

// How many corners an entry needs, and what it leaves behind.
TEST_F(BodyEdit, EntryNeedsThreeCorners) {
  open(ModelSpec{});
  struct Case {
    std::vector<std::string> clicks;
    int nbod, ncor;
    Lines messages;
  } cases[] = {
      {{px(1, 1), px(2, 1), px(2, 2), "newbod"}, 1, 3, {}},
      // Two are refused; the corners stay, the list goes.
      {{px(4, 1), px(5, 1), "newbod"}, 1, 5, {"not enough corners to define a body"}},
      {{"newbod"}, 1, 5, {"not enough corners to define a body"}},
      // The next body starts with an empty list.
      // 0.15 from corner 5 is too far to snap.
      {{px(5.15f, 1), px(5, 3), px(5, 4), "newbod"}, 2, 8, {}},
      // The pick's variables are shared with every dialog, so a nested one
      // can leave any integer there: the limits lie outside the section.
      {{"-2147483648 -2147483648", "2147483647 2147483647", "0 -2147483648", "newbod"}, 2, 8,
       {"not enough corners to define a body"}},
  };
  for (const Case& c : cases) {
    clearlogs();
    clicks(c.clicks);
    callnewboddlg();
    EXPECT_EQ(model.nbod, c.nbod);
    EXPECT_EQ(model.ncor, c.ncor);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(trimmedtitle(), "Quarne");
    EXPECT_EQ(model.iopn, 3);
  }
  EXPECT_EQ(getmodel().bodies[1].corners, (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(vertx.loca(2), 3);
  EXPECT_EQ(read("quarne.bod").substr(read("quarne.bod").find(">P 2")),
            ">P 2\n   6   7   8 >B 2\n");
}

// checkcor: a corner clicked above the gravity stations lands within 0.001
// below the line joining the neighbouring stations; others stay.
TEST_F(BodyEdit, CornersAboveTheStationsMoveJustBelowThem) {
  switch_.igrv = 1;
  grvdata.ng = 5;
  const float gx[5] = {0, 2.5f, 5, 7.5f, 10}, gz[5] = {0.5f, 0.3f, 0.6f, 0.2f, 0.4f};
  for (int i = 0; i < 5; ++i) {
    grvdata.gx(i + 1) = gx[i];
    grvdata.gz(i + 1) = gz[i];
  }
  struct Case {
    float x, z;   // the point
    bool moves;
  } cases[] = {{1.0f, 0.0995f, true}, {6.0f, 0.0515f, true}, {3.0f, 0.1995f, true},
               {4.0f, 1.5f, false}, {1.0f, 0.45f, false}};
  for (const Case& c : cases) {
    float x = c.x, z = c.z;
    checkcor(x, z, pscale.zmin);
    EXPECT_EQ(x, c.x);
    // The station line at x.
    int i = 1;
    while (gx[i] < c.x) ++i;
    const float t = (c.x - gx[i - 1]) / (gx[i] - gx[i - 1]);
    const float line = gz[i - 1] + t * (gz[i] - gz[i - 1]);
    if (c.moves) {
      EXPECT_GE(z, line) << c.x;
      EXPECT_LE(z, line + 0.00105f) << c.x;
    } else {
      EXPECT_EQ(z, c.z) << c.x;
    }
  }
  // Through "New Bod" too.
  open(ModelSpec{});
  clicks({px(1, 0.1f), px(2, 1), px(1, 1), "newbod"});
  callnewboddlg();
  const float line = 0.5f - 0.2f * model1.xb(1) / 2.5f;
  EXPECT_GE(model1.zb(1), line);
  EXPECT_LE(model1.zb(1), line + 0.0011f);
  // With more than 510 stations the line is not used.
  grvdata.ng = 511;
  float x = 1, z = 0.1f;
  checkcor(x, z, pscale.zmin);
  EXPECT_EQ(z, 0.1f);
}

TEST_F(BodyEdit, DelBodAndPropTitles) {
  open(threebodies());
  clicks({"{tcl {lappend ::seen $::title}}", px(2, 1.5f), "{tcl {lappend ::seen $::title}}",
          "newbod"});
  calldelboddlg();
  clicks({"{tcl {lappend ::seen $::title}}", px(7, 1)});
  callpropdlg();
  EXPECT_EQ(eval("lmap t $::seen {string trimright $t}"),
            "{Quarne - click on body to delete} {Quarne - click on body again to confirm} "
            "{Quarne - click on body}");
  EXPECT_EQ(trimmedtitle(), "Quarne");
}

TEST_F(BodyEdit, DelBodRemovesOneBodyAfterConfirmation) {
  open(threebodies());
  const ModelSpec before = getmodel();
  const std::string bod = read("quarne.bod");
  struct Case {
    std::vector<std::string> clicks;
  } cancels[] = {
      {{px(2, 1.5f), px(4, 1.5f)}},  // confirmed in another body
      {{px(2, 1.5f), px(8, 1)}},     // confirmed outside every body
      {{px(2, 1.5f), px(20, 1)}},    // outside the model window
      {{px(7, 1)}},                  // outside every body at once
      {{px(2, 1.5f), "newbod"}},
  };
  for (const Case& c : cancels) {
    clearlogs();
    clicks(c.clicks);
    calldelboddlg();
    EXPECT_EQ(getmodel(), before);
    EXPECT_EQ(read("quarne.bod"), bod);
    EXPECT_EQ(trimmedtitle(), "Quarne");
    EXPECT_TRUE(messages().empty());
    if (c.clicks.size() == 2) {
      EXPECT_EQ(lines("magenta"), 4);  // the highlight, closed
    }
    EXPECT_EQ(pending(), 0);
  }
  EXPECT_EQ(model.iopn, 3);

  clearlogs();
  clicks({px(4, 1.5f), px(4.5f, 1.2f)});
  calldelboddlg();
  ModelSpec after = before;
  after.bodies.erase(after.bodies.begin() + 1);
  EXPECT_EQ(getmodel(), after);
  EXPECT_EQ(vertx.loca(2), 4);  // the lists stay packed
  EXPECT_EQ(read("quarne.bod"),
            "  0.100   1.000E-03     0.00     0.00    0.00        0.0    0.0 >P 1\n"
            "   1   2   3   4 >B 1\n"
            " -0.300   3.000E-03     0.00     0.00    0.00        0.0    0.0 >P 2\n"
            "   7   8   9 >B 2\n");
  EXPECT_EQ(model.ncor, 10);  // the corners stay
  EXPECT_GT(lines("black"), 0);

  // A body entered now has all properties 0.
  clicks({px(6, 3), px(7, 3), px(7, 4), "newbod"});
  callnewboddlg();
  EXPECT_EQ(getmodel().bodies[2], (BodySpec{{11, 12, 13}}));
}

// Prop: what a user may type and what is stored.
TEST_F(BodyEdit, PropStoresOnlyWhatTheModelFileHolds) {
  open(threebodies());
  struct Case {
    std::string answer;  // {n value ...}
    int ret;
    BodySpec body2;      // body 2 afterwards
    std::string message;
  } cases[] = {
      {"1 0.25 2 1e-4 3 10 4 -10 5 0.01 6 45 7 -20", 1,
       {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 45, -20}, ""},
      {"1 0.5", 0, {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 45, -20}, ""},  // Cancel
      // Letters or NaN are no number: that value stays.
      {"1 abc 2 NaN 3 inf 6 50", 1, {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 50, -20}, ""},
      // A value its field cannot hold is refused by name (the dialog then
      // opens again, and is cancelled here): nothing changes.
      {"1 100", 1, {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 50, -20},
       "Density Contrast must be a number from -9.999 to 99.999."},
      {"1 -10 2 0.5", 1, {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 50, -20},
       "Density Contrast must be a number from -9.999 to 99.999."},
      {"3 100000", 1, {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 50, -20},
       "Near-side Extent (positive) must be a number from -9999.99 to 99999.99."},
      {"4 -1e4", 1, {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 50, -20},
       "Far-side Extent (negative) must be a number from -9999.99 to 99999.99."},
      // The remanent direction: an inclination and an azimuth.
      {"6 90.5", 1, {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 50, -20},
       "Remanent Inclination must be a number from -90 to 90."},
      {"7 -361", 1, {{2, 5, 6, 3}, 0.25f, 1e-4f, 10, -10, 0.01f, 50, -20},
       "Remanent Declination must be a number from -360 to 360."},
      // The widest values that fit, and any finite G value.
      {"1 -9.999 2 3e30 3 99999.99 4 -9999.99 5 -2.5e-20 6 -90 7 360", 1,
       {{2, 5, 6, 3}, -9.999f, 3e30f, 99999.99f, -9999.99f, -2.5e-20f, -90, 360}, ""},
  };
  for (const Case& c : cases) {
    clearlogs();
    const std::string bod = read("quarne.bod");
    eval("set ::propanswer {" + c.answer + "}; set ::propret " + std::to_string(c.ret));
    clicks({px(4, 1.5f)});
    callpropdlg();
    EXPECT_EQ(getmodel().bodies[1], c.body2) << c.answer;
    EXPECT_EQ(getmodel().bodies[0], threebodies().bodies[0]);
    EXPECT_EQ(messages(), c.message.empty() ? Lines{} : Lines{c.message}) << c.answer;
    if (!c.message.empty() || c.ret == 0) {
      EXPECT_EQ(read("quarne.bod"), bod) << c.answer;
    }
    EXPECT_EQ(trimmedtitle(), "Quarne");
    EXPECT_EQ(lines("magenta"), 4);
  }
  // Every stored value reads back from the model file.
  model.iopn = 3;
  writemod();
  const ModelSpec stored = getmodel();
  editmod();
  ASSERT_EQ(model.iopn, 2);
  EXPECT_EQ(getmodel().bodies[1].rho, stored.bodies[1].rho);
  EXPECT_FLOAT_EQ(getmodel().bodies[1].sus, stored.bodies[1].sus);
  EXPECT_FLOAT_EQ(getmodel().bodies[1].pl1, stored.bodies[1].pl1);
}

TEST_F(BodyEdit, PropShowsTheBodyAndKeepsWhatSixDecimalsHide) {
  ModelSpec m = threebodies();
  m.bodies[1].sus = 1.5e-7f;
  open(m);
  eval("set ::propanswer {}");
  clicks({px(4, 1.5f)});
  callpropdlg();
  EXPECT_EQ(eval("lindex $::propshown 0"),
            "0.200000 0.000000 5.000000 -5.000000 0.500000 30.000000 10.000000");
  EXPECT_EQ(getmodel().bodies[1], m.bodies[1]);
  // Typed anew, the shown value is stored.
  eval("set ::propanswer {2 0.000001}");
  clicks({px(4, 1.5f)});
  callpropdlg();
  EXPECT_EQ(getmodel().bodies[1].sus, 1e-6f);
  // A non-finite value the body holds is refused, not written.
  clearlogs();
  model1.rho(2) = NAN;
  eval("set ::propanswer {}");
  clicks({px(4, 1.5f)});
  callpropdlg();
  EXPECT_EQ(messages(), Lines{"Density Contrast must be a number from -9.999 to 99.999."});
  EXPECT_EQ(read("quarne.bod").find("nan"), std::string::npos);
  // A click outside every body ends at once.
  clearlogs();
  clicks({px(7, 1)});
  callpropdlg();
  EXPECT_EQ(eval("llength $::propshown"), "4");  // the refused dialog opened twice
  EXPECT_EQ(trimmedtitle(), "Quarne");
}

// The forward calculation of a model built by clicks equals that of the
// same polygons read from a model file.
TEST_F(BodyEdit, ClickedModelCalculatesAsTheFileModel) {
  switch_.igrv = 1;
  switch_.imag = 1;
  grvdata.ng = magdata.n = 41;
  for (int i = 1; i <= 41; ++i) {
    grvdata.gx(i) = magdata.x(i) = 0.25f * static_cast<float>(i - 1);
    grvdata.gz(i) = magdata.z(i) = -0.1f;
  }
  magxyz.ef(1) = 50000;
  magxyz.ef(2) = 60;
  magxyz.ef(3) = 5;
  magxyz.azmuth = 90;
  newmod();
  clicks({px(2, 1), px(4, 1), px(4, 2.5f), px(2, 2), "newbod"});
  callnewboddlg();
  clicks({px(4, 1), px(6, 1.5f), px(4, 2.5f), "newbod"});
  callnewboddlg();
  ASSERT_EQ(model.ncor, 5);
  eval("set ::propanswer {1 0.3 2 0.004}");
  clicks({px(3, 1.5f)});
  callpropdlg();
  eval("set ::propanswer {1 -0.2 2 0.001 5 0.002 6 45 7 30}");
  clicks({px(4.5f, 1.5f)});
  callpropdlg();
  callcalcdlg();
  ASSERT_EQ(calc1.icalc, 1);
  std::vector<float> gc(calc1.gc.v, calc1.gc.v + 41), hc(calc1.hc.v, calc1.hc.v + 41);
  // The same polygons in a model file of our own.
  std::string text;
  for (int k = 1; k <= 5; ++k) {
    char line[64];
    std::snprintf(line, sizeof line, "%.9g %.9g\n", model1.xb(k), model1.zb(k));
    text += line;
  }
  text += ">> BODY SPECS\n0.3 0.004 0 0 0 0 0 >P 1\n1 2 3 4 >B 1\n"
          "-0.2 0.001 0 0 0.002 45 30 >P 2\n2 5 3 >B 2\n";
  write("same.mod", text);
  setifile("same.mod");
  editmod();
  ASSERT_EQ(model.iopn, 2);
  callcalcdlg();
  ASSERT_EQ(calc1.icalc, 1);
  float gmax = 0, hmax = 0;
  for (int i = 0; i < 41; ++i) {
    gmax = std::max(gmax, std::fabs(gc[i]));
    hmax = std::max(hmax, std::fabs(hc[i]));
  }
  ASSERT_GT(gmax, 1.0f);
  ASSERT_GT(hmax, 10.0f);
  for (int i = 0; i < 41; ++i) {
    EXPECT_FLOAT_EQ(calc1.gc(i + 1), gc[i]) << i;
    EXPECT_FLOAT_EQ(calc1.hc(i + 1), hc[i]) << i;
  }
}

}  // namespace
