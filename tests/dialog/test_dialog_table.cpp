// Every dialog function against a stand-in procedure: which variables it
// presets (with which text, in which order), which procedure it evaluates,
// which variables it reads back in which order, and where each answer lands.
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialog/dialog.h"
#include "tests/dialog/test_dialog_fixture.h"

namespace {

// The outputs, blank-separated; texts up to their first NUL.
void item(std::ostringstream& o, int v) { o << ' ' << v; }
// Streams print six significant digits by default, so 0.01f gives "0.01" and 50000.0f gives
// "50000". The expected outputs rely on this: they carry no trailing zeros, unlike the presets.
void item(std::ostringstream& o, float v) { o << ' ' << v; }
void item(std::ostringstream& o, char v) { o << ' ' << v; }
template <std::size_t N>
void item(std::ostringstream& o, const char (&v)[N]) {
  // The array need not hold a NUL, so the search stops at N. A field left blank-padded comes out
  // with its blanks; an expected text such as "run.prm" therefore also checks that the function
  // ended the answer with a NUL.
  o << ' ' << std::string(v, strnlen(v, N));
}
// The comma fold writes the arguments from left to right, and substr drops the blank in front of
// the first: out(12, 240) builds " 12 240" and returns "12 240". At least one argument is needed,
// because substr(1) throws on an empty string.
template <class... A>
std::string out(const A&... a) {
  std::ostringstream o;
  (item(o, a), ...);
  return o.str().substr(1);
}

// A blank-padded 80-character field.
struct Field {
  char f[80];
  // No NUL is stored, as in a Fortran character variable. The text may have at most 80 characters,
  // since the copy length comes from s alone.
  explicit Field(const char* s) {
    std::memset(f, ' ', sizeof f);
    std::memcpy(f, s, std::strlen(s));
  }
};

struct Row {
  const char* proc;
  std::vector<std::string> presets;                   // "n=value", in order
  std::vector<std::pair<int, std::string>> answers;   // in the expected read order
  std::function<std::string()> call;                  // from fixed start values
  std::string outputs;
};

// Pads an expected preset to the full field width, since the whole 80-character field is expected
// in the variable, trailing blanks included.
std::string blanks(int n) { return std::string(n, ' '); }

// Each lambda holds its own start values and hands them to the function by reference, so a row
// doesn't depend on the rows before it. The start values differ from the answers wherever
// possible, so that an answer that isn't stored shows up in the outputs.
std::vector<Row> rows() {
  return {
      {"quarnedlg", {},
       {{1, "run.prm"}, {2, "12"}, {3, "-1"}, {4, "m.mag"}, {5, "g.grv"}, {6, "1.5"},
        {7, "0.25"}, {8, "100"}, {9, "-0.1"}, {10, "-0.2"}, {11, "b"}, {12, "1"}},
       [] {
         Field f1(""), f2(""), f3("");
         int iplotr = 0, ibk = 0, nobs = 0, iret = 0;
         float startx = 0, delx = 0, magalt = 0, grvalt = 0;
         char ans = 'x';
         gvquarnedlg(f1.f, iplotr, ibk, f2.f, f3.f, startx, delx, nobs, magalt, grvalt, ans,
                     iret);
         return out(f1.f, iplotr, ibk, f2.f, f3.f, startx, delx, nobs, magalt, grvalt, ans,
                    iret);
       },
       "run.prm 12 -1 m.mag g.grv 1.5 0.25 100 -0.1 -0.2 b 1"},
      {"BoxInit", {},
       {{1, "12.0"}, {2, "240.0"}, {3, "35.0"}, {4, "300.0"}},
       [] {
         // The answers have a decimal point although the arguments are integers: "12.0" must
         // arrive as 12.
         int a = 0, b = 0, c = 0, d = 0;
         gvwindowdlg(a, b, c, d);
         return out(a, b, c, d);
       },
       "12 240 35 300"},
      {"geologydlg", {},
       {{1, "a.geo"}, {2, "b.sec"}, {3, "1"}},
       [] {
         Field f1(" "), f2(" ");
         int iret = 0;
         gvgeologydlg(f1.f, f2.f, iret);
         return out(f1.f, f2.f, iret);
       },
       "a.geo b.sec 1"},
      {"selectdlg", {}, {{1, "3"}, {2, "1"}},
       [] {
         int p = 9, r = 9;
         gvselectdlg(p, r);
         return out(p, r);
       },
       "3 1"},
      {"selectdlg1", {}, {{1, "6"}, {2, "1"}},
       [] {
         int p = 9, r = 9;
         gvselectdlg1(p, r);
         return out(p, r);
       },
       "6 1"},
      {"selectdlg2", {}, {{1, "0"}, {2, "0"}},
       [] {
         // Starting from 9 makes the zero answers visible; with a start of 0 the row would pass
         // even if nothing were stored.
         int p = 9, r = 9;
         gvselectdlg2(p, r);
         return out(p, r);
       },
       "0 0"},
      {"magparmsdlg", {},
       {{1, "50000"}, {2, "60"}, {3, "-5"}, {4, "90"}, {5, "1"}},
       [] {
         float f = 1, i = 2, d = 3, az = 4;
         int r = 0;
         gvmagparmsdlg(f, i, d, az, r);
         return out(f, i, d, az, r);
       },
       "50000 60 -5 90 1"},
      {"pmagparmsdlg", {"1=45.000000", "2=10.500000", "3=-30.000000"},
       {{1, "46"}, {2, "11"}, {3, "31"}, {4, "1"}},
       [] {
         // Real presets are expected with six decimals, so 10.5f becomes "10.500000", while the
         // answers may be written in any form, here "11".
         float i = 45, d = 10.5f, az = -30;
         int r = 0;
         gvpmagparmsdlg(i, d, az, r);
         return out(i, d, az, r);
       },
       "46 11 31 1"},
      {"upcontdlg", {},
       {{1, "2.5"}, {2, "1"}, {3, "0.5"}, {4, "1"}},
       [] {
         float z = 0, p = 0, a = 0;
         int r = 0;
         gvupcontdlg(z, p, a, r);
         return out(z, p, a, r);
       },
       "2.5 1 0.5 1"},
      {"itgravdlg", {"3=0.300000", "4=2.000000", "6=1.500000"},
       {{1, "5"}, {2, ".01"}, {3, "0.4"}, {4, "3"}, {5, "r"}, {6, "2"}, {7, "9"}, {8, "1"}},
       [] {
         // Just rho, dz1 and cnst are preset, as variables 3, 4 and 6. The other arguments start
         // at values that must not appear among the presets, yet all eight variables are read
         // back.
         int maxit = 0, kk = 0, r = 0;
         float eps = 0, rho = 0.3f, dz1 = 2, cnst = 1.5f;
         char type = 'x';
         gvitgravdlg(maxit, eps, rho, dz1, type, cnst, kk, r);
         return out(maxit, eps, rho, dz1, type, cnst, kk, r);
       },
       "5 0.01 0.4 3 r 2 9 1"},
      {"swapdlg", {}, {{1, "100"}, {2, "-1"}},
       [] {
         int x = 0, y = 0;
         gvswapdlg(x, y);
         return out(x, y);
       },
       "100 -1"},
      {"editmoddlg", {"1=lake.mod" + blanks(72)}, {{1, "new.mod"}, {2, "1"}},
       [] {
         // "lake.mod" has 8 characters, so 72 blanks follow it in the expected preset.
         Field f("lake.mod");
         int r = 0;
         gveditmoddlg(f.f, r);
         return out(f.f, r);
       },
       "new.mod 1"},
      {"newmoddlg", {"1=" + blanks(80)}, {{1, "x.mod"}, {2, "1"}},
       [] {
         // An empty name is still preset, as 80 blanks, which differs from a row with an empty
         // preset list.
         Field f("");
         int r = 0;
         gvnewmoddlg(f.f, r);
         return out(f.f, r);
       },
       "x.mod 1"},
      {"PickCor", {}, {{1, "10"}, {2, "20"}},
       [] {
         int x = 0, y = 0;
         gvpickcordlg(x, y);
         return out(x, y);
       },
       "10 20"},
      {"PickBod", {}, {{1, "30"}, {2, "40"}},
       [] {
         int x = 0, y = 0;
         gvdelboddlg(x, y);
         return out(x, y);
       },
       "30 40"},
      {"propdlg",
       {"1=0.500000", "2=0.001000", "3=10.000000", "4=-10.000000", "5=1.000000",
        "6=45.000000", "7=90.000000"},
       {{1, "0.25"}, {2, "0.002"}, {3, "11"}, {4, "-11"}, {5, "2"}, {6, "46"}, {7, "91"},
        {8, "1"}},
       [] {
         float rho = 0.5f, sus = 0.001f, p1 = 10, p2 = -10, r1 = 1, r2 = 45, r3 = 90;
         int r = 0;
         gvpropdlg(rho, sus, p1, p2, r1, r2, r3, r);
         return out(rho, sus, p1, p2, r1, r2, r3, r);
       },
       "0.25 0.002 11 -11 2 46 91 1"},
      {"mswdlg", {"1=2", "2=5.000000", "3=3", "4=4", "6=1", "7=0"},
       {{1, "3"}, {2, "6"}, {3, "4"}, {4, "5"}, {6, "0"}, {7, "1"}, {8, "1"}},
       [] {
         // Variable 5 is left out on both sides: ish and ipl use 6 and 7, and the status is 8. A
         // function that numbered its variables without the gap would fail on presets and reads
         // alike.
         int iw = 2, minc = 3, nd = 4, ish = 1, ipl = 0, r = 0;
         float eps = 5;
         gvmswdlg(iw, eps, minc, nd, ish, ipl, r);
         return out(iw, eps, minc, nd, ish, ipl, r);
       },
       "3 6 4 5 0 1 1"},
      {"eulerdlg", {"1=3", "2=1.000000", "3=7", "4=0.100000"},
       {{1, "4"}, {2, "2"}, {3, "9"}, {4, "0.2"}, {5, "1"}},
       [] {
         int m = 3, w = 7, r = 0;
         float e = 1, err = 0.1f;
         gveulerdlg(m, e, w, err, r);
         return out(m, e, w, err, r);
       },
       "4 2 9 0.2 1"},
      {"exteuldlg", {"1=2", "2=5", "3=1.000000", "4=1.500000", "5=1", "6=0"},
       {{1, "1"}, {2, "7"}, {3, "2"}, {4, "2.5"}, {5, "3"}, {6, "1"}, {7, "1"}},
       [] {
         int ish = 2, w = 5, minc = 1, ipl = 0, r = 0;
         float em = 1, rad = 1.5f;
         gvexteuldlg(ish, w, em, rad, minc, ipl, r);
         return out(ish, w, em, rad, minc, ipl, r);
       },
       "1 7 2 2.5 3 1 1"},
      // ansigdlg holds iwin in r2 and isheet in r3, against the argument order.
      {"ansigdlg", {"1=3", "2=9", "3=1", "4=0.500000"},
       {{1, "4"}, {2, "11"}, {3, "2"}, {4, "0.75"}, {5, "1"}},
       [] {
         // The answer 11 for variable 2 must land in w and the 2 for variable 3 in ish. As out
         // lists them in argument order, the result reads "4 2 11" and not "4 11 2".
         int m = 3, ish = 1, w = 9, r = 0;
         float th = 0.5f;
         gvansigdlg(m, ish, w, th, r);
         return out(m, ish, w, th, r);
       },
       "4 2 11 0.75 1"},
      {"hgraddlg", {"1=3", "2=7"}, {{1, "4"}, {2, "9"}, {5, "1"}},
       [] {
         // The status is read from variable 5 although there are just two values before it; 3 and
         // 4 are neither preset nor read.
         int m = 3, w = 7, r = 0;
         gvhgraddlg(m, w, r);
         return out(m, w, r);
       },
       "4 9 1"},
      {"locwavdlg", {"1=3", "2=4", "3=7"}, {{1, "4"}, {2, "3"}, {3, "11"}, {5, "1"}},
       [] {
         int m = 3, n = 4, w = 7, r = 0;
         gvlocwavdlg(m, n, w, r);
         return out(m, n, w, r);
       },
       "4 3 11 1"},
      {"autocordlg", {"1=2", "2=4", "3=0.100000", "4=1.000000", "5=1", "6=0"},
       {{1, "3"}, {2, "5"}, {3, "0.2"}, {4, "2"}, {5, "2"}, {6, "1"}, {7, "1"}},
       [] {
         int n1 = 2, n2 = 4, isub = 1, icp = 0, r = 0;
         float e1 = 0.1f, e2 = 1;
         gvautocordlg(n1, n2, e1, e2, isub, icp, r);
         return out(n1, n2, e1, e2, isub, icp, r);
       },
       "3 5 0.2 2 2 1 1"},
      {"wernerdlg", {"1=2", "2=5.000000", "3=1"}, {{1, "3"}, {2, "7.5"}, {3, "0"}, {4, "1"}},
       [] {
         int nd = 2, ipl = 1, r = 0;
         float eps = 5;
         gvwernerdlg(nd, eps, ipl, r);
         return out(nd, eps, ipl, r);
       },
       "3 7.5 0 1"},
  };
}

// Logs, by traces on gvResult1 ... gvResult12: the writes before the
// procedure runs (the presets) and the reads after it returns (read-backs).
const char* kTraces = R"tcl(
  set ::phase preset
  set ::presets {}
  set ::reads {}
  proc logwrite {name1 name2 op} {
    if {$::phase eq "preset"} {
      regexp {(\d+)$} $name1 -> n
      lappend ::presets "$n=[set ::gvResult$n]"
    }
  }
  proc logread {name1 name2 op} {
    if {$::phase eq "readback"} {
      regexp {(\d+)$} $name1 -> n
      lappend ::reads $n
    }
  }
  for {set i 1} {$i <= 12} {incr i} {
    trace add variable ::gvResult$i write logwrite
    trace add variable ::gvResult$i read logread
  }
)tcl";

using DialogTable = DialogTest;

TEST_F(DialogTable, EveryFunctionPresetsRunsAndReadsBackItsRow) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.proc);
    // Unsetting a Tcl variable also removes its traces. Without this, the traces of the previous
    // row would stay and each access would be logged twice. The catch covers variables that don't
    // exist yet.
    for (int i = 1; i <= 12; ++i) eval("catch {unset ::gvResult" + std::to_string(i) + "}");
    eval(kTraces);
    // The phase changes before the first assignment, so that the answers set below aren't logged
    // as presets.
    std::string body = "set ::phase dialog; lappend ::called " + std::string(row.proc) + ";";
    std::vector<std::string> order;
    for (const auto& [n, text] : row.answers) {
      // Braces keep the answer literal. For swapdlg the body gets " set ::gvResult1 {100}; set
      // ::gvResult2 {-1};".
      body += " set ::gvResult" + std::to_string(n) + " {" + text + "};";
      order.push_back(std::to_string(n));
    }
    // This must be the last command of the body: from here on each read of a traced variable
    // counts as a read-back.
    body += " set ::phase readback";
    eval("set ::called {}; proc " + std::string(row.proc) + " {} {" + body + "}");

    std::string outputs = row.call();

    // The list gets one entry per run, so a second evaluation of the procedure would fail here
    // too.
    EXPECT_EQ(eval("set ::called"), row.proc);
    std::vector<std::string> presets;
    int n = std::stoi(eval("llength $::presets"));
    // Elements are fetched one at a time because the printed form of a Tcl list adds braces around
    // texts with blanks, such as the padded file names.
    for (int i = 0; i < n; ++i) presets.push_back(eval("lindex $::presets " + std::to_string(i)));
    EXPECT_EQ(presets, row.presets);
    std::vector<std::string> reads;
    n = std::stoi(eval("llength $::reads"));
    for (int i = 0; i < n; ++i) reads.push_back(eval("lindex $::reads " + std::to_string(i)));
    // Order and number both count: a variable read twice, or one read without an answer in the
    // row, makes the lists differ.
    EXPECT_EQ(reads, order);
    EXPECT_EQ(outputs, row.outputs);
    eval("rename " + std::string(row.proc) + " {}");
  }
}

}  // namespace
