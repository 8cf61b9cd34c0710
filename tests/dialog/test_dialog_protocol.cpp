// Read-back conversions of the dialog bridge, alone and through a real
// interpreter (stand-in dialog procedures set the answers).
#include <climits>
#include <cstring>
#include <string>

#include "dialog/dialog.h"
#include "dialog/dialog_protocol.h"
#include "tests/dialog/test_dialog_fixture.h"

namespace {

TEST(DialogConversion, Integers) {
  struct Case {
    const char* text;
    bool found;
    int value;
  } cases[] = {
      {"010", true, 8},        {"0x10", true, 16},     {"0X1f", true, 31},
      {"123.0", true, 123},    {"2,5", true, 2},       {"  -12", true, -12},
      {"+7", true, 7},         {"-0x10", true, -16},   {"08", true, 0},
      {"0", true, 0},          {"12abc", true, 12},    {"\t 5", true, 5},
      {"99999999999", true, INT_MAX},                  {"-99999999999", true, INT_MIN},
      {"", false, 0},          {" ", false, 0},        {"abc", false, 0},
      {"-", false, 0},         {".5", false, 0},       {"x10", false, 0},
  };
  for (const Case& c : cases) {
    int v = -777;
    EXPECT_EQ(gvdlg::scanint(c.text, v), c.found) << '"' << c.text << '"';
    EXPECT_EQ(v, c.found ? c.value : -777) << '"' << c.text << '"';
  }
}

TEST(DialogConversion, Reals) {
  struct Case {
    const char* text;
    bool found;
    float value;
  } cases[] = {
      {"2,5", true, 2.0f},        {"2.5", true, 2.5f},       {" -.5", true, -0.5f},
      {"+3.", true, 3.0f},        {"1.5e3", true, 1500.0f},  {"1.5E-2", true, 0.015f},
      {"1.0e38", true, 1.0e38f},  {"-1.0e38", true, -1.0e38f},
      {"1.5e", true, 1.5f},       {"1.5e+", true, 1.5f},     {"7x", true, 7.0f},
      {"0x10", true, 0.0f},       {"1e-50", true, 0.0f},     {"12 35", true, 12.0f},
      {"", false, 0},             {" ", false, 0},           {"e5", false, 0},
      {".", false, 0},            {"-", false, 0},           {"inf", false, 0},
      {"nan", false, 0},          {"1e39", false, 0},        {"1e400", false, 0},
  };
  for (const Case& c : cases) {
    float v = -777.0f;
    EXPECT_EQ(gvdlg::scanreal(c.text, v), c.found) << '"' << c.text << '"';
    EXPECT_EQ(v, c.found ? c.value : -777.0f) << '"' << c.text << '"';
  }
}

TEST(DialogConversion, TextsAreCutToTheFieldAndNulFilled) {
  char field[80];
  std::memset(field, 'z', sizeof field);
  gvdlg::copytext("abc", field, 80);
  EXPECT_EQ(std::string(field, 3), "abc");
  for (int i = 3; i < 80; ++i) ASSERT_EQ(field[i], '\0') << i;

  std::string longname(81, 'n');
  longname[79] = 'L';
  longname[80] = 'X';
  char guard[82];
  std::memset(guard, '#', sizeof guard);
  gvdlg::copytext(longname.c_str(), guard, 80);
  EXPECT_EQ(std::string(guard, 80), longname.substr(0, 80));
  EXPECT_EQ(guard[80], '#');  // nothing beyond the field

  char one = '?';
  gvdlg::copytext("ridge", &one, 1);
  EXPECT_EQ(one, 'r');
}

// Through the interpreter: a stand-in eulerdlg sets the typed answers.
using DialogReadBack = DialogTest;

TEST_F(DialogReadBack, NumbersAsTypedIntoTheDialog) {
  eval("proc eulerdlg {} {set ::gvResult1 010; set ::gvResult2 {2,5};"
       " set ::gvResult3 0x10; set ::gvResult4 { }; set ::gvResult5 1}");
  int mdim = 3, iwin = 5, iret = 0;
  float edim = 1, err = 0.25f;
  gveulerdlg(mdim, edim, iwin, err, iret);
  EXPECT_EQ(mdim, 8);
  EXPECT_EQ(edim, 2.0f);
  EXPECT_EQ(iwin, 16);
  EXPECT_EQ(err, 0.25f);  // a blank keeps the value
  EXPECT_EQ(iret, 1);

  // Empty and non-numeric answers keep every value; Cancel reads back 0.
  eval("proc eulerdlg {} {set ::gvResult1 {}; set ::gvResult2 abc;"
       " set ::gvResult3 { }; set ::gvResult4 {}; set ::gvResult5 0}");
  gveulerdlg(mdim, edim, iwin, err, iret);
  EXPECT_EQ(mdim, 8);
  EXPECT_EQ(edim, 2.0f);
  EXPECT_EQ(iwin, 16);
  EXPECT_EQ(err, 0.25f);
  EXPECT_EQ(iret, 0);
}

TEST_F(DialogReadBack, FileNamesAreCutTo80AndNulFilled) {
  std::string name81(80, 'f');
  name81 += 'X';
  eval("proc editmoddlg {} {set ::gvResult1 " + name81 + "; set ::gvResult2 1}");
  char file[80];
  std::memset(file, ' ', sizeof file);
  int iret = 0;
  gveditmoddlg(file, iret);
  EXPECT_EQ(std::string(file, 80), name81.substr(0, 80));
  EXPECT_EQ(iret, 1);

  eval("proc editmoddlg {} {set ::gvResult1 {my lake.mod}; set ::gvResult2 1}");
  gveditmoddlg(file, iret);
  EXPECT_EQ(std::string(file, 11), "my lake.mod");
  for (int i = 11; i < 80; ++i) ASSERT_EQ(file[i], '\0') << i;

  // An empty answer leaves the name as it was.
  eval("proc editmoddlg {} {set ::gvResult1 {}; set ::gvResult2 1}");
  gveditmoddlg(file, iret);
  EXPECT_EQ(std::string(file, 11), "my lake.mod");
}

TEST_F(DialogReadBack, PresetTextArrivesUnchanged) {
  const std::string hostile = "C:\\data\\a[exit]$b{c}\"q\".mod";
  char file[80];
  std::memset(file, ' ', sizeof file);
  std::memcpy(file, hostile.data(), hostile.size());
  eval("proc newmoddlg {} {set ::seen $::gvResult1; set ::gvResult2 0}");
  int iret = 1;
  gvnewmoddlg(file, iret);
  EXPECT_EQ(eval("set ::seen"), hostile + std::string(80 - hostile.size(), ' '));
  EXPECT_EQ(iret, 0);
}

// The commands themselves, as the trace echoes them.
TEST_F(DialogReadBack, CommandsAsEvaluated) {
  eval("proc pmagparmsdlg {} {set ::gvResult4 1}");
  float inc = 45, dec = -2.5f, az = 30.25f;
  int iret = 0;
  Et_EvalTrace = 1;
  ::testing::internal::CaptureStdout();
  gvpmagparmsdlg(inc, dec, az, iret);
  std::string echo = ::testing::internal::GetCapturedStdout();
  Et_EvalTrace = 0;
  const char* lines[] = {
      "set gvResult1 \"45.000000\"\n",
      "set gvResult2 \"-2.500000\"\n",
      "set gvResult3 \"30.250000\"\n",
      "pmagparmsdlg\n",
      "GvResults $gvResult1\n",
      "GvResults $gvResult2\n",
      "GvResults $gvResult3\n",
      "GvResults $gvResult4\n",
  };
  std::size_t at = 0;
  for (const char* line : lines) {
    std::size_t found = echo.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "in\n" << echo;
    at = found + std::strlen(line);
  }
  EXPECT_EQ(az, 30.25f);
  EXPECT_EQ(iret, 1);
}

// A preset that the user leaves alone reads back as the same float, the
// 1.0e38 gravity marker included (six decimals: finer values are rounded).
TEST_F(DialogReadBack, UntouchedPresetsRoundTrip) {
  // The body-properties dialog presets seven reals and limits none of them.
  eval("proc propdlg {} {set ::gvResult8 1}");
  struct Case {
    float in, out;
  } cases[] = {{1.0e38f, 1.0e38f}, {-1.0e38f, -1.0e38f}, {45.5f, 45.5f}, {0.001f, 0.001f},
               {-90, -90},         {1.0e-7f, 0.0f},     {0.1234567f, 0.123457f}};
  for (const Case& c : cases) {
    float rho = c.in, sus = c.in, pl1 = c.in, pl2 = c.in, rem1 = c.in, rem2 = c.in, rem3 = c.in;
    int iret = 0;
    gvpropdlg(rho, sus, pl1, pl2, rem1, rem2, rem3, iret);
    for (float v : {rho, sus, pl1, pl2, rem1, rem2, rem3}) EXPECT_EQ(v, c.out) << c.in;
    EXPECT_EQ(iret, 1);
  }
}

// A variable that does not exist is no answer; the previous read-back's text
// left in the result buffer must not be taken for it.
TEST_F(DialogReadBack, MissingVariableKeepsTheValue) {
  eval("proc wernerdlg {} {set ::gvResult1 6; catch {unset ::gvResult2};"
       " set ::gvResult3 1; set ::gvResult4 1}");
  int ndeg = 0, ipltall = 0, iret = 0;
  float eps = 0.5f;
  gvwernerdlg(ndeg, eps, ipltall, iret);
  EXPECT_EQ(ndeg, 6);
  EXPECT_EQ(eps, 0.5f);
  EXPECT_EQ(ipltall, 1);
  EXPECT_EQ(iret, 1);
}

// A dialog procedure that fails reads nothing back: the OK flag an earlier
// dialog left in the variable must not count.
TEST_F(DialogReadBack, FailedProcedureIsCancel) {
  eval("set ::gvResult1 9; set ::gvResult2 9; set ::gvResult5 1");
  eval("proc hgraddlg {} {error broken}");
  int mdim = 3, iwin = 5, iret = 1;
  gvhgraddlg(mdim, iwin, iret);
  EXPECT_EQ(mdim, 3);
  EXPECT_EQ(iwin, 5);
  EXPECT_EQ(iret, 0);

  // Picks end (iy = -1); a swap is not confirmed (iy = 0).
  int ix = 7, iy = 7;
  gvpickcordlg(ix, iy);  // no PickCor procedure at all
  EXPECT_EQ(iy, -1);
  gvdelboddlg(ix, iy = 7);
  EXPECT_EQ(iy, -1);
  gvswapdlg(ix, iy = 7);
  EXPECT_EQ(iy, 0);
  EXPECT_EQ(ix, 7);
}

}  // namespace
