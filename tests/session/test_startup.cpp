// The start-up routine end to end inside one process: command file,
// profiles or dummy profiles, the refusals that send the user back to the
// dialog, the first display on the canvas, the files and the window title.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "startup_fixture.h"
#include "session/operations.h"
#include "session/quarne.h"
#include "workspace/workspace.h"

namespace startuptest {
namespace {

std::string example(const std::string& name) {
  std::ifstream in(std::string(QUARNE_EXAMPLES) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string field(const char* f, int n) { return std::string(f, n); }

using Startup = StartupTest;

// quarne with the dialog's fields; mode b, canvas 10 unless given.
int start(const std::string& cmd, const std::string& mag, const std::string& grv,
          float startx = 0, float delx = 0, int nobs = 0, float magalt = 0, float grvalt = 0,
          char ans = 'b', int iplotr = 10) {
  return quarne(Field(cmd).f, iplotr, Field(mag).f, Field(grv).f, startx, delx, nobs, magalt,
                grvalt, ans);
}

TEST_F(Startup, DummyProfiles) {
  ASSERT_EQ(start("", "", "", 0.0f, 1.0f, 101, -0.1f, 0.0f, 'b'), kquarnedone);
  EXPECT_EQ(switch_.imag, 1);
  EXPECT_EQ(switch_.igrv, 1);
  ASSERT_EQ(magdata.n, 101);
  ASSERT_EQ(grvdata.ng, 101);
  for (int i : {1, 2, 101}) {
    EXPECT_EQ(magdata.x(i), static_cast<float>(i - 1));
    EXPECT_EQ(grvdata.gx(i), static_cast<float>(i - 1));
    EXPECT_EQ(coords.dm(i), magdata.x(i));
    EXPECT_EQ(coords.xg(i), grvdata.gx(i));
    EXPECT_EQ(magdata.a(i), 0.0f);
    EXPECT_EQ(magdata.z(i), -0.1f);
    EXPECT_EQ(grvdata.gz(i), 0.0f);
  }
  EXPECT_EQ(magdata.amin, -10.0f);
  EXPECT_EQ(magdata.amax, 10.0f);
  EXPECT_EQ(grvdata.gmin, -10.0f);
  EXPECT_EQ(grvdata.gmax, 10.0f);
  EXPECT_EQ(pscale.xmin, 0.0f);
  EXPECT_EQ(pscale.xmax, 100.0f);
  EXPECT_EQ(model.delx, 1.0f);
  // The section's top is the highest observation; its bottom comes from the
  // distance range (vex 1): 100 x 3.55 / 8.6 below it.
  EXPECT_EQ(pscale.zmin, -0.1f);
  EXPECT_NEAR(pscale.zmax, -0.1f + 100.001f * 3.55f / 8.6f, 1e-3f);
  EXPECT_EQ(save.xminsav, 0.0f);
  EXPECT_EQ(save.xmaxsav, 100.0f);
  EXPECT_EQ(save.zminsav, -0.1f);
  EXPECT_EQ(save.zmaxsav, 0.0f) << "saved before the section's set-up";
  EXPECT_EQ(save.aminsav, -10.0f);
  EXPECT_EQ(save.gmaxsav, 10.0f);
  EXPECT_EQ(boxcol.icolor, 500);
  EXPECT_EQ(boxcol.icsw, 1);
  EXPECT_EQ(boxcol.nhor, 640);
  EXPECT_EQ(parms1.vex, 1.0f);
  EXPECT_EQ(plot.vex, 1.0f);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(tcl("wm title ."), "Quarne - ");

  // Each profile: 100 segments and 101 diamonds in the profile window and as
  // many for its altitudes in the section.
  EXPECT_EQ(lines("DarkOrange1"), 200);
  EXPECT_EQ(symbols("DarkOrange1"), 202);
  EXPECT_EQ(lines("DeepSkyBlue"), 200);
  EXPECT_EQ(symbols("DeepSkyBlue"), 202);
  EXPECT_EQ(dir.read("quarne.dep").substr(0, 9), "        X");
  EXPECT_EQ(dir.read("quarne.log"), "");

  struct Mode {
    char ans;
    int imag, igrv, n, ng;
  } modes[] = {{'m', 1, 0, 5, 0}, {'M', 1, 0, 5, 0}, {'g', 0, 1, 0, 5}, {'G', 0, 1, 0, 5}};
  for (const Mode& m : modes) {
    SetUp();
    ASSERT_EQ(start("", "", "", 10.0f, 0.5f, 5, -1.0f, -2.0f, m.ans), kquarnedone) << m.ans;
    EXPECT_EQ(switch_.imag, m.imag) << m.ans;
    EXPECT_EQ(switch_.igrv, m.igrv) << m.ans;
    EXPECT_EQ(magdata.n, m.n) << m.ans;
    EXPECT_EQ(grvdata.ng, m.ng) << m.ans;
    EXPECT_EQ(pscale.xmin, 10.0f);
    EXPECT_EQ(pscale.xmax, 12.0f);
    EXPECT_EQ(pscale.zmin, m.imag ? -1.0f : -2.0f) << m.ans;
  }
}

TEST_F(Startup, TheExampleDataSet) {
  for (const char* f : {"quarne.prm", "magnetic.mag", "gravity.grv"}) dir.write(f, example(f));
  ASSERT_EQ(start("quarne.prm", "", "", 0, 0, 0, 0, 0, 'b', -11), kquarnedone);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(field(parms1.hfile, 56).substr(0, 13), "magnetic.mag ");
  EXPECT_EQ(magxyz.ef(1), 50000.0f);
  EXPECT_EQ(magxyz.ef(2), 65.0f);
  EXPECT_EQ(magxyz.ef(3), 5.0f);
  EXPECT_EQ(magxyz.azmuth, 30.0f);
  EXPECT_EQ(switch_.imag, 1);
  EXPECT_EQ(switch_.igrv, 1);
  EXPECT_EQ(magdata.n, 301);
  EXPECT_EQ(grvdata.ng, 201);
  EXPECT_EQ(boxcol.iplotr, -11);
  EXPECT_EQ(boxcol.nhor, 800);
  EXPECT_EQ(boxcol.nvert, 600);
  EXPECT_EQ(tcl(".f.c cget -background"), "white");
  // Both profiles: the interval is taken over the gravity samples.
  EXPECT_EQ(pscale.xmin, 0.0f);
  EXPECT_EQ(pscale.xmax, 30.0f);
  EXPECT_FLOAT_EQ(model.delx, 0.15f);
  EXPECT_EQ(pscale.zmin, -0.15f);
  EXPECT_EQ(save.zmaxsav, 0.0f);
  EXPECT_EQ(coords.xm(1), 431250.0f);
  EXPECT_EQ(lines("DarkOrange1"), 2 * 300);
  EXPECT_EQ(symbols("DarkOrange1"), 2 * 301);
  EXPECT_EQ(lines("DeepSkyBlue"), 2 * 200);
  EXPECT_EQ(symbols("DeepSkyBlue"), 2 * 201);
  // The vertical titles are drawn one upright letter after another.
  std::string texts = tcl("join [lmap i [.f.c find withtag all] {expr {[.f.c type $i] eq {text} "
                          "? [.f.c itemcget $i -text] : [continue]}}] {}");
  for (const char* t : {"Distance", "Amplitude", "Elevation"})
    EXPECT_NE(texts.find(t), std::string::npos) << t;
  EXPECT_EQ(tcl("wm title ."), "Quarne - quarne.prm");
  EXPECT_EQ(model.iopn, 0);
  EXPECT_EQ(field(switch_.gfile, 80), std::string(80, ' '));
}

TEST_F(Startup, TheModeSelectsTheFilesRead) {
  dir.write("m.mag", "0 -0.1 5\n1 -0.1 7\n2 -0.1 6\n");
  dir.write("g.grv", "0 0 1\n2 0 2\n");
  // Mode m with a gravity file named: the gravity file is not read, so it
  // need not even exist.
  ASSERT_EQ(start("", "m.mag", "absent.grv", 0, 0, 0, 0, 0, 'm'), kquarnedone);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(switch_.imag, 1);
  EXPECT_EQ(switch_.igrv, 0);
  EXPECT_EQ(grvdata.ng, 0);
  EXPECT_EQ(lines("DeepSkyBlue"), 0);
  EXPECT_EQ(tcl("wm title ."), "Quarne - m.mag");

  SetUp();
  ASSERT_EQ(start("", "absent.mag", "g.grv", 0, 0, 0, 0, 0, 'g'), kquarnedone);
  EXPECT_EQ(switch_.imag, 0);
  EXPECT_EQ(switch_.igrv, 1);
  EXPECT_EQ(magdata.n, 0);
  EXPECT_EQ(grvdata.ng, 2);
  EXPECT_EQ(grvdata.gmin, 1.0f);
  EXPECT_EQ(tcl("wm title ."), "Quarne - absent.mag") << "the title names the first file given";

  // Only the gravity file given in mode b: no dummy magnetic profile.
  SetUp();
  ASSERT_EQ(start("", "", "g.grv", 0, 1, 10, 0, 0, 'b'), kquarnedone);
  EXPECT_EQ(switch_.imag, 0);
  EXPECT_EQ(grvdata.ng, 2);
}

TEST_F(Startup, TheCommandFileNamesWinOverTheDialogs) {
  dir.write("a.mag", "0 0 1\n1 0 2\n");
  dir.write("b.mag", "0 0 1\n1 0 2\n2 0 3\n");
  dir.write("c.prm", "$parms hfile='b.mag', title1='shared', iplotr=12, vex=2. $\n");
  ASSERT_EQ(start("c.prm", "a.mag", "", 0, 0, 0, 0, 0, 'b', 10), kquarnedone);
  EXPECT_EQ(magdata.n, 3);
  // iplotr of the command file has no effect.
  EXPECT_EQ(parms1.jplotr, 12);
  EXPECT_EQ(boxcol.iplotr, 10);
  EXPECT_EQ(boxcol.nhor, 640);
  EXPECT_EQ(plot.vex, 2.0f);
}

TEST_F(Startup, DecreasingDistancesWarnOnTheConsole) {
  dir.write("d.mag", "10 0 1\n9 0 2\n8 0 3\n7 0 4\n");
  testing::internal::CaptureStdout();
  ASSERT_EQ(start("", "d.mag", ""), kquarnedone);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Warning: sign of x-coordinates has been changed\n");
  EXPECT_EQ(magdata.x(1), -10.0f);
  EXPECT_EQ(magdata.x(4), -7.0f);
  EXPECT_EQ(coords.dm(1), 10.0f);
  EXPECT_EQ(pscale.xmin, -10.0f);
  EXPECT_EQ(model.delx, 1.0f);
}

TEST_F(Startup, RefusedInputsWriteNothingAndLeaveTheWorkspaceEmpty) {
  dir.write("one.mag", "# x z v\n1 0 5\n");
  dir.write("good.mag", "0 0 1\n1 0 2\n");
  dir.write("junk.grv", std::string("\x01\x02\xff\0binary\0\n\x7f", 13));
  dir.write("flat.grv", "5 0 1\n5 0 2\n");
  struct Case {
    const char* what;
    const char* cmd;
    const char* mag;
    const char* grv;
    int nobs;
    float delx;
    const char* message;
  } cases[] = {
      {"absent command file", "none.prm", "good.mag", "", 0, 0,
       "Cannot open the command file none.prm."},
      {"absent magnetic file", "", "gone.mag", "", 0, 0,
       "Cannot open the magnetic profile file gone.mag."},
      {"a directory", "", ".", "", 0, 0, "Cannot open the magnetic profile file .."},
      {"one sample", "", "one.mag", "", 0, 0,
       "The magnetic profile file one.mag holds fewer than two readable samples."},
      {"binary gravity file after a good magnetic one", "", "good.mag", "junk.grv", 0, 0,
       "The gravity profile file junk.grv holds fewer than two readable samples."},
      {"no distance range", "", "", "flat.grv", 0, 0,
       "The distances of the gravity profile file flat.grv do not change from the first "
       "sample to the last."},
      {"Nobs 1", "", "", "", 1, 1, "Nobs must lie between 2 and 4096."},
      {"Nobs 4097", "", "", "", 4097, 1, "Nobs must lie between 2 and 4096."},
      {"Nobs left empty", "", "", "", 0, 1, "Nobs must lie between 2 and 4096."},
      {"Delx 0", "", "", "", 10, 0, "Delx must be greater than 0."},
      {"Delx too large", "", "", "", 4096, 1e35f,
       "The dummy profiles would reach beyond the range of real numbers."},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(start(c.cmd, c.mag, c.grv, 0, c.delx, c.nobs, 0, 0, 'b'), kquarneretry) << c.what;
    std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u) << c.what;
    EXPECT_EQ(m[0], c.message) << c.what;
    EXPECT_EQ(tcl("lrange [lindex $::boxes 0] 2 end"), "info 0 OK") << c.what;
    EXPECT_EQ(tcl("lindex $::boxes 0 0"), "Quarne");
    EXPECT_FALSE(std::ifstream("quarne.dep").good()) << c.what;
    EXPECT_FALSE(std::ifstream("quarne.log").good()) << c.what;
    EXPECT_EQ(switch_.imag, 0) << c.what;
    EXPECT_EQ(magdata.n, 0) << c.what;
    EXPECT_EQ(tcl(".f.c find all"), "") << c.what;
  }
  // Nobs 2 and 4096 are the limits that are accepted.
  for (int nobs : {2, 4096}) {
    SetUp();
    EXPECT_EQ(start("", "", "", 0, 1, nobs, 0, 0, 'm'), kquarnedone);
    EXPECT_EQ(magdata.n, nobs);
  }
}

TEST_F(Startup, OddFileNamesAndLongTitles) {
  std::string odd = "a [exit] $b {c}.mag";
  dir.write(odd, "0 0 1\n1 0 2\n");
  ASSERT_EQ(start("", odd, ""), kquarnedone);
  EXPECT_EQ(tcl("wm title ."), "Quarne - " + odd);
  // An absent file of that name is named as it stands too.
  SetUp();
  ASSERT_EQ(start("", "x [exit] $y.mag", ""), kquarneretry);
  EXPECT_EQ(messages().at(0), "Cannot open the magnetic profile file x [exit] $y.mag.");

  // The title is cut to 79 characters; the profile name to 56.
  SetUp();
  std::string longname = std::string(56, 'p');
  dir.write(longname, "0 0 1\n1 0 2\n");
  std::string given = longname + std::string(24, 'q');
  ASSERT_EQ(start("", given, ""), kquarnedone);
  EXPECT_EQ(magdata.n, 2);
  EXPECT_EQ(tcl("wm title ."), "Quarne - " + given.substr(0, 70));
}

TEST_F(Startup, TheDialogIsAskedAgainAfterARefusal) {
  dir.write("good.mag", "0 0 1\n1 0 2\n2 0 4\n");
  // First answer: a command file that does not exist. Second: the command
  // file removed and a magnetic file given; the blank field must not bring
  // the old name back.
  tcl("set ::answers [list "
      "[list missing.prm 10 1 {} {} {} {} {} {} {} b 1] "
      "[list {} 12 -1 good.mag {} {} {} {} {} {} b 1]]");
  callquarnedlg();
  EXPECT_EQ(tcl("set ::dialogs"), "2");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Cannot open the command file missing.prm.");
  EXPECT_EQ(switch_.imag, 1);
  EXPECT_EQ(magdata.n, 3);
  EXPECT_EQ(boxcol.iplotr, -12);
  EXPECT_EQ(tcl("wm title ."), "Quarne - good.mag");

  // Cancel: nothing happens.
  SetUp();
  tcl("set ::answers [list [list good.mag 10 1 {} {} {} {} {} {} {} b 0]]");
  callquarnedlg();
  EXPECT_EQ(tcl("set ::dialogs"), "1");
  EXPECT_EQ(switch_.imag, 0);
  EXPECT_FALSE(std::ifstream("quarne.dep").good());

  // Dummy values kept in the fields: Nobs corrected on the second answer.
  SetUp();
  tcl("set ::answers [list "
      "[list {} 10 1 {} {} 5 2 1 -0.5 0 m 1] "
      "[list {} 10 1 {} {} 5 2 11 -0.5 0 m 1]]");
  callquarnedlg();
  EXPECT_EQ(tcl("set ::dialogs"), "2");
  EXPECT_EQ(magdata.n, 11);
  EXPECT_EQ(magdata.x(11), 25.0f);
  EXPECT_EQ(magdata.z(1), -0.5f);
}

// The two inputs that end the program: a command file with an error, and a
// canvas code that is none of +-10 ... +-15.
TEST_F(Startup, ErrorsThatEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  dir.write("bad.prm", "$parms hfile='x.mag', colour=3 $\n");
  dir.write("x.mag", "0 0 1\n1 0 2\n");
  EXPECT_EXIT(start("bad.prm", "", ""), testing::ExitedWithCode(0),
              "box: There is an error in the command file.");
  EXPECT_FALSE(std::ifstream("quarne.dep").good()) << "nothing is written";
  EXPECT_EXIT(start("", "x.mag", "", 0, 0, 0, 0, 0, 'b', 16), testing::ExitedWithCode(0),
              "invalid iplotr");
  EXPECT_EXIT(start("", "x.mag", "", 0, 0, 0, 0, 0, 'b', 9), testing::ExitedWithCode(0),
              "invalid iplotr");
  EXPECT_FALSE(std::ifstream("quarne.dep").good());
}

}  // namespace
}  // namespace startuptest
