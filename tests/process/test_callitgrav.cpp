// Itgrav button against stand-in dialogs: the profiles it takes and their
// milligal scale, the symbols in the section, the points in quarne.tmp, the
// presets of the dialog, and the refusals (a sign that cannot be modelled,
// dialog values out of range, values that are not numbers).
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "handler_fixture.h"
#include "process/itgrav.h"
#include "process/operations.h"

namespace handlertest {
namespace {

// Gravity of a basin: a smooth low of 8 mGal.
float low(float x) { return -8.0f * std::exp(-std::pow((x - 20.0f) / 6.0f, 2.0f)) - 0.5f; }

constexpr int ngrv = 41;

class ItgravButton : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    tcl("proc itgravdlg {} {\n"
        "  lappend ::calls [list itgravdlg $::gvResult3 $::gvResult4 $::gvResult6]\n"
        "  standin_answer ::itans 8\n"
        "}\n"
        "set ::itans {}");
    dir_ = std::filesystem::temp_directory_path() / ("quarne-itgrav-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    std::filesystem::remove("quarne.tmp");
    gravity(ngrv, 0.0f, 1.0f, low);
    firstdisplay();
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  // One press: the profile code, then the dialog's answers
  // {maxit eps rho dz1 type const kk ok}.
  void press(int code, const std::string& answers) {
    tcl("set ::calls {}; set ::messages {}; set ::pick {{" + std::to_string(code) +
        " 1}}; set ::itans {{" + answers + "}}");
    callitgravdlg();
  }

  std::vector<canvastest::Item> symbols() {
    std::vector<canvastest::Item> out;
    for (const canvastest::Item& it : canvastest::items())
      if (it.type == "text") out.push_back(it);
    return out;
  }

  static std::string file(const char* name) {
    std::ifstream f(name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // The inversion itself on the same values, for the points expected.
  struct Expected {
    std::vector<float> depth;
    std::vector<char> mark;
  };
  static Expected expected(int n, const float* g, const float* x, const float* z, int maxit,
                           float rho, float dz1, bool ridge, float cnst, float soff,
                           float sfact) {
    Expected e{std::vector<float>(n), std::vector<char>(n)};
    process::ItgrvResult r;
    EXPECT_EQ(process::itgrv(maxit, 0.01f, soff, sfact, n, View1<const float>(g, n),
                             View1<const float>(x, n), View1<const float>(z, n), rho, dz1, ridge,
                             cnst, View1<float>(e.depth.data(), n),
                             View1<char>(e.mark.data(), n), r),
              process::itgrv_ok);
    return e;
  }

  // quarne.tmp holds exactly these points, and the symbols are drawn there
  // in the colour given.
  void expectresult(const float* x, const Expected& e, const char* colour) {
    std::string want;
    int marks = 0;
    for (size_t k = 0; k < e.depth.size(); ++k) {
      char line[64];
      std::snprintf(line, sizeof line, "%12.3f%12.3f\n", x[k], e.depth[k]);
      want += line;
      marks += e.mark[k] != ' ';
    }
    EXPECT_EQ(file("quarne.tmp"), want);
    const std::vector<canvastest::Item> s = symbols();
    ASSERT_EQ(static_cast<int>(s.size()), marks);
    size_t j = 0;
    for (size_t k = 0; k < e.mark.size(); ++k) {
      if (e.mark[k] == ' ') continue;
      EXPECT_EQ(s[j].text, std::string(1, e.mark[k])) << k;
      EXPECT_EQ(s[j].fill, colour);
      // At the point, in the section window's transform.
      EXPECT_NEAR(s[j].x(), (x[k] - plot.dxp(1)) / plot.xpix, 1.5) << k;
      ++j;
    }
  }

 private:
  std::filesystem::path dir_, old_;
};

TEST_F(ItgravButton, BasinOnTheGravityProfile) {
  press(2, "5 .01 -0.3 0.5 b 0 9 1");
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_TRUE(messages().empty());
  const Expected e = expected(ngrv, &grvdata.g(1), &grvdata.gx(1), &grvdata.gz(1), 5, -0.3f, 0.5f,
                              false, 0.0f, 0.0f, 1.0f);
  expectresult(&grvdata.gx(1), e, "blue");
  // The next dialog shows the contrast, depth and constant of this run.
  press(2, "20 .01 -0.3 0.5 r 0 12 0");
  EXPECT_EQ(calls()[1], "itgravdlg -0.300000 0.500000 0.000000");
}

TEST_F(ItgravButton, RidgeWithAConstantAndTwentyIterations) {
  // Twenty iterations run as eleven; red symbols.
  press(2, "20 .01 0.25 6 r 9.5 12 1");
  std::vector<float> z(ngrv);
  for (int k = 1; k <= ngrv; ++k) z[k - 1] = grvdata.gz(k);
  const Expected e = expected(ngrv, &grvdata.g(1), &grvdata.gx(1), z.data(), 11, 0.25f, 6.0f,
                              true, 9.5f, 0.0f, 1.0f);
  expectresult(&grvdata.gx(1), e, "red");
}

TEST_F(ItgravButton, PseudogravityInItsOwnUnits) {
  // The pseudogravity of the magnetic profile at 37 units per milligal: the
  // result is that of the gravity itself, symbol for symbol.
  magnetic(ngrv, 0.0f, 1.0f, low);
  for (int i = 1; i <= ngrv; ++i) pgrvdata.pg(i) = 37.0f * grvdata.g(i) + 5.0f;
  pgrvdata.pgmin = 37.0f * grvdata.gmin + 5.0f;
  pgrvdata.pgmax = 37.0f * grvdata.gmax + 5.0f;
  switch_.ipgrv = 1;
  press(5, "1 .01 -0.3 0.5 b 0 2 1");
  const Expected g = expected(ngrv, &grvdata.g(1), &grvdata.gx(1), &magdata.z(1), 1, -0.3f, 0.5f,
                              false, 0.0f, 0.0f, 1.0f);
  expectresult(&magdata.x(1), g, "green");
  int dots = 0;
  for (char c : g.mark) dots += c == '.';
  EXPECT_GT(dots, 0);
  EXPECT_LT(dots, ngrv);
}

TEST_F(ItgravButton, ContinuedGravityFromItsRaisedLevel) {
  for (int i = 1; i <= ngrv; ++i) contdata.co(i) = 0.8f * grvdata.g(i);
  contdata.nco = ngrv;
  contdata.zup = 1.5f;
  contdata.comin = 0.8f * grvdata.gmin;
  contdata.comax = 0.8f * grvdata.gmax;
  switch_.icont = 2;
  angles.continc = 1.0e38f;
  press(6, "5 .01 -0.3 0.5 b 0 9 1");
  std::vector<float> z(ngrv);
  for (int k = 1; k <= ngrv; ++k) z[k - 1] = grvdata.gz(k) - 1.5f;
  const float sfact = (contdata.comax - contdata.comin) / (grvdata.gmax - grvdata.gmin);
  const float soff = contdata.comin - grvdata.gmin * sfact;
  const Expected e = expected(ngrv, &contdata.co(1), &grvdata.gx(1), z.data(), 5, -0.3f, 0.5f,
                              false, 0.0f, soff, sfact);
  expectresult(&grvdata.gx(1), e, "blue");
  EXPECT_EQ(grvdata.gz(1), -2.0f);  // the altitudes stay as they were
}

TEST_F(ItgravButton, WhatItDoesNotTake) {
  // Profiles it does not invert: no dialog, nothing drawn or written.
  magnetic(ngrv, 0.0f, 1.0f, low);
  switch_.irmag = 1;
  switch_.icont = 1;
  contdata.nco = ngrv;
  for (int code : {0, 1, 3, 4, 5, 6, 7}) {
    press(code, "5 .01 -0.3 0.5 b 0 9 1");
    EXPECT_EQ(calls(), std::vector<std::string>{"selectdlg1"}) << code;
  }
  // Neither gravity nor pseudogravity: not even the selection.
  switch_.igrv = 0;
  press(2, "5 .01 -0.3 0.5 b 0 9 1");
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(symbols().empty());
  EXPECT_FALSE(std::filesystem::exists("quarne.tmp"));
}

TEST_F(ItgravButton, RefusalsLeaveTheLastResult) {
  std::ofstream("quarne.tmp") << "the previous run\n";
  struct Case {
    const char* answers;
    const char* message;  // nullptr: none
    bool console;
  } cases[] = {
      {"5 .01 0 0.5 b 0 9 1", nullptr, false},                 // density contrast 0
      // A ridge whose reference plane lies above the mean station level, 2 up.
      {"5 .01 -0.3 0.5 b 0 9 0", nullptr, false},              // Cancel
      {"5 .01 0.3 -2.5 r 0 9 1", "fatal error, rho and g must have same algebraic sign.", true},
      // Numbers out of range: the dialog refuses them and asks again,
      // answered here with Cancel.
      {"0 .01 -0.3 0.5 b 0 9 1} {5 .01 -0.3 0.5 b 0 9 0", "Iterations must be a number from 1 to 9999.", false},
      {"-4 .01 -0.3 0.5 b 0 9 1} {5 .01 -0.3 0.5 b 0 9 0", "Iterations must be a number from 1 to 9999.", false},
      {"5 .01 -30 0.5 b 0 9 1} {5 .01 -0.3 0.5 b 0 9 0", "Density Contrast must be a number from -20 to 20.", false},
      {"5 .01 -0.3 1e6 b 0 9 1} {5 .01 -0.3 0.5 b 0 9 0",
       "Reference Plane Depth must be a number from -100000 to 100000.", false},
      {"5 .01 -0.3 0.5 b 1e9 9 1} {5 .01 -0.3 0.5 b 0 9 0",
       "Constant to Add to Profile must be a number from -1e+07 to 1e+07.", false},
      {"5 .01 -0.3 0.5 b 0 16 1} {5 .01 -0.3 0.5 b 0 9 0", "Color must be a number from 0 to 15.", false},
      {"5 .01 -0.3 0.5 x 0 9 1", "Mode must be r (ridge) or b (basin).", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    testing::internal::CaptureStdout();
    press(2, c.answers);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, c.console ? " fatal error, rho and g must have same algebraic sign.\n" : "");
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(m[0], c.message);
    }
    EXPECT_TRUE(symbols().empty());
    EXPECT_EQ(file("quarne.tmp"), "the previous run\n");
  }
}

TEST_F(ItgravButton, ValuesThatAreNotNumbers) {
  std::ofstream("quarne.tmp") << "the previous run\n";
  // In the profile: a message and nothing else.
  for (float bad : {NAN, INFINITY, -INFINITY}) {
    grvdata.g(7) = bad;
    press(2, "5 .01 -0.3 0.5 b 0 9 1");
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "The profile holds values that are not finite numbers: nothing is "
                              "inverted."});
    EXPECT_TRUE(symbols().empty());
    EXPECT_EQ(file("quarne.tmp"), "the previous run\n");
  }
  grvdata.g(7) = low(grvdata.gx(7));
  // In the dialog a text that is no number leaves the value as it was: here
  // the contrast of the last accepted run, 0, so nothing is done.
  press(2, "5 .01 0 0.5 b 0 9 1");
  press(2, "five nan abc {} b x9 y 1");
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(symbols().empty());
  EXPECT_EQ(file("quarne.tmp"), "the previous run\n");
  // Huge values end in a message too, never in a canvas item or a field of
  // asterisks.
  for (int i = 1; i <= ngrv; ++i) grvdata.g(i) = -3.0e37f;
  press(2, "5 .01 -0.001 0.5 b 0 9 1");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(symbols().empty());
  EXPECT_EQ(file("quarne.tmp"), "the previous run\n");
}

}  // namespace
}  // namespace handlertest
