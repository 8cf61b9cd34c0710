// quarne-depth against the window: the same profile, command file and
// dialog values give the same quarne.dep and quarne.log, byte for byte, as
// the start-up, the method buttons (their dialogs answered by stand-ins)
// and Save after each run.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "depth/autocor.h"
#include "depth/euler.h"
#include "depth/exteul.h"
#include "depth/hgrad.h"
#include "depth/hilbert.h"
#include "depth/locwav.h"
#include "depth/msw.h"
#include "depth/operations.h"
#include "depth/persist.h"
#include "depth/werner.h"
#include "session/depfiles.h"
#include "session/operations.h"
#include "session/quarne.h"
#include "tests/depth/sheets.h"
#include "tests/depth/sources.h"
#include "tests/runner/runner_fixture.h"
#include "tests/session/startup_fixture.h"
#include "workspace/field.h"

namespace {

using namespace runnertest;

// One dialog field: the value the stand-in dialog gives and the same value
// as the runner's option takes it.
struct Field {
  int row;
  // May differ in form from the option's value, since the dialog can return a code where the
  // runner takes a word: "1" against "sheet".
  std::string dialog;
  // The option is kept without its leading dashes, which are added when the command line is built.
  std::string option, value;
};

struct MethodRun {
  std::string method;  // as --method names it
  // Rows not listed are left alone on both sides, so an empty list tests the first-use values.
  std::vector<Field> fields;
};

struct Case {
  std::string name;
  std::function<std::string()> profile;  // the profile file's text
  // Decides four things together: the profile's file name, gfile or hfile in the command file, the
  // answer to the profile selection dialog, and the runner's -g.
  bool gravity;
  std::string command;                   // the command file's group, without the file names
  std::vector<MethodRun> runs;  // each method once: its options hold for the batch
};

const char* kexamples = QUARNE_EXAMPLES;

std::string example(const char* file) { return slurp(std::string(kexamples) + "/" + file); }

// The example's magnetic profile read from its last sample to its first:
// decreasing distances, negated at load, with the map table kept as read.
std::string reversed(const char* file) {
  std::vector<std::string> l = runnertest::lines(example(file));
  std::string out = l[0] + "\n";
  for (size_t k = l.size(); k-- > 1;) out += l[k] + "\n";
  return out;
}

// n samples dx apart of f(distance, altitude), three columns.
std::string synthetic(int n, double dx, double alt, const std::function<double(double)>& f) {
  std::string s;
  char line[100];
  for (int i = 0; i < n; ++i) {
    // Multiplied rather than summed step by step, so rounding does not build up along the profile.
    double x = i * dx;
    std::snprintf(line, sizeof line, "%10.4f %8.3f %14.6f\n", x, alt, f(x));
    s += line;
  }
  return s;
}

const sheets::Field kfield{60.0, 5.0, 30.0, 50000.0};
// The same field as kfield, written for the command file. The two must be changed together, or the
// profile is computed in one field and interpreted in another.
const char* kfieldgroup = "efield=50000.0, einc=60.0, edec=5.0, azmuth=30.0";

const MethodRun keuler{"euler", {}};
const MethodRun kmsw{"msw", {}};
const MethodRun kwerner{"werner", {}};
// Row 1 shows the two forms of one choice: the dialog's 4 is the runner's "no". Row 2, the
// dimension, is left out here and is set by keulerline instead.
const MethodRun keulersolved{"euler",
                       {{1, "4", "euler-specify-dimension", "no"},
                        {3, "21", "euler-window-length", "21"},
                        {4, "0.2", "euler-tolerance", "0.2"}}};
const MethodRun keulerline{"euler",
                     {{2, "2", "euler-dimension", "2"}, {3, "9", "euler-window-length", "9"}}};
// The dialog's 1 in the first row stands for a window length of 43, and its 1 in row 6 for the
// sheet solution type. The other rows take the same number on both sides.
const MethodRun kmswsheet{"msw",
                    {{1, "1", "msw-window-length", "43"},
                     {2, "8", "msw-clustering-radius", "8"},
                     {3, "3", "msw-minimum-number", "3"},
                     {4, "1", "msw-number-of-sources", "1"},
                     {6, "1", "msw-solution-type", "sheet"}}};
const MethodRun kexteul{"exteul", {}};
const MethodRun kexteulboth{"exteul",
                            {{1, "2", "exteul-solution-type", "both"},
                             {2, "15", "exteul-window-length", "15"},
                             {3, "20", "exteul-maximum-depth-error", "20"},
                             {4, "0.5", "exteul-clustering-radius", "0.5"},
                             {5, "2", "exteul-minimum-number", "2"}}};
const MethodRun kansig{"ansig", {{2, "9", "ansig-window-length", "9"}}};
const MethodRun kansigfirst{"ansig", {}};
// The order of the fields has no effect, since each sets its own variable and its own option.
const MethodRun kansigsheet{"ansig",
                            {{3, "1", "ansig-solution-type", "sheet"},
                             {2, "15", "ansig-window-length", "15"},
                             {4, "0.5", "ansig-minimum-amplitude", "0.5"}}};
const MethodRun kautocor{"autocor", {}};
// The minimum length, 15, is larger than the maximum, 9, so the window and the runner must also
// agree on a reversed pair.
const MethodRun kautocorset{"autocor",
                            {{1, "15", "autocor-window-length-min", "15"},
                             {2, "9", "autocor-window-length-max", "9"},
                             {3, "0.5", "autocor-convergence-primary", "0.5"},
                             {4, "2", "autocor-convergence-secondary", "2"},
                             {5, "2", "autocor-subsampling-factor", "2"}}};
const MethodRun khgrad{"hgrad", {}};
const MethodRun khgradwide{"hgrad", {{2, "11", "hgrad-window-length", "11"}}};
const MethodRun klocwav{"locwav", {}};
const MethodRun klocwavwide{"locwav", {{3, "9", "locwav-window-length", "9"}}};
const MethodRun kwernerdeg{"werner",
                     {{1, "0", "werner-degree", "0"}, {2, "10", "werner-clustering-radius", "10"}}};

const std::vector<Case>& cases() {
  // Built on the first call and then reused. The profiles are held as functions, so the text of
  // each is made only when its case runs.
  static const std::vector<Case> all = {
      {"example magnetics, first-use values", [] { return example("magnetic.mag"); }, false,
       "efield=50000.0, einc=65.0, edec=5.0, azmuth=30.0, vex=1.",
       {keuler, kmsw, kwerner, kansig, kautocor}},
      {"example gravity, first-use values", [] { return example("gravity.grv"); }, true,
       "azmuth=30.0",
       {keuler, kmsw, kwerner, kexteulboth, kansigsheet, kautocor, khgrad, klocwav}},
      {"example magnetics, values entered", [] { return example("magnetic.mag"); }, false,
       "efield=50000.0, einc=65.0, edec=5.0, azmuth=30.0, vex=2.",
       {keulersolved, kmswsheet, kwernerdeg, kexteulboth, kansigsheet, kautocorset,
        klocwavwide}},
      {"example magnetics read backwards", [] { return reversed("magnetic.mag"); }, false,
       "efield=50000.0, einc=65.0, edec=5.0, azmuth=30.0",
       {keulerline, kmsw, kwerner, kexteulboth, kansigfirst, kautocor}},
      {"thin sheet dipping 60",
       [] {
         // 801 samples 0.05 apart cover distances 0 to 40, with the sheet near the middle at 20.3.
         // The altitude of -0.1 is given twice, for the file's column and for the field
         // calculation, and the two must agree.
         return synthetic(801, 0.05, -0.1, [](double x) {
           return sheets::sheet(kfield, 0.01, 0.05, 60.0, x, -0.1, 20.3, 1.6);
         });
       },
       false, kfieldgroup,
       {keuler, kmswsheet, kwerner, kexteulboth, kansigsheet, kautocor, klocwav}},
      {"thin sheet below the section of a large exaggeration",
       [] {
         // The same profile as the case before; only the exaggeration of 20 in the command group
         // and the single method differ.
         return synthetic(801, 0.05, -0.1, [](double x) {
           return sheets::sheet(kfield, 0.01, 0.05, 60.0, x, -0.1, 20.3, 1.6);
         });
       },
       false, std::string(kfieldgroup) + ", vex=20.", {kwerner}},
      {"contact dipping 70",
       [] {
         // Same sampling and position as the sheet cases, with a contact as the source.
         return synthetic(801, 0.05, -0.1, [](double x) {
           return sheets::contact(kfield, 0.01, 70.0, x, -0.1, 20.3, 1.6);
         });
       },
       false, kfieldgroup, {keulersolved, kmsw, kwernerdeg, kexteulboth, kansig}},
      {"horizontal cylinder",
       [] {
         // 1001 samples 0.1 apart cover 0 to 100, so the source at 47.3 has profile on both sides.
         sources::cd c = sources::amplitude(500.0, 30.0);
         return synthetic(1001, 0.1, 0.0,
                          [c](double x) { return sources::cylinder(x, 47.3, 8.4, c); });
       },
       false, kfieldgroup, {keulerline, kmsw, kansigsheet, kautocorset}},
      {"horizontal cylinder, index solved",
       [] {
         // Repeats the cylinder in a case of its own because an option holds for the whole batch:
         // euler cannot appear in one case both with the dimension given and with it solved.
         sources::cd c = sources::amplitude(500.0, 30.0);
         return synthetic(1001, 0.1, 0.0,
                          [c](double x) { return sources::cylinder(x, 47.3, 8.4, c); });
       },
       false, kfieldgroup, {keulersolved, kwernerdeg}},
      {"gravity cylinder",
       [] {
         // Gravity data, so the command group carries only an azimuth and no magnetic field
         // values.
         return synthetic(1001, 0.1, 0.0,
                          [](double x) { return sources::cylgravity(x, 47.3, 8.4, 40.0); });
       },
       true, "azmuth=0.0",
       {keulerline, kmsw, kwerner, kexteulboth, kansig, kautocorset, khgradwide, klocwavwide}},
  };
  return all;
}

// The answer row of each dialog (OK is 1).
int answerrow(const std::string& method) {
  if (method == "euler" || method == "ansig") return 5;
  if (method == "msw") return 8;
  if (method == "hgrad" || method == "locwav") return 5;
  if (method == "exteul" || method == "autocor") return 7;
  // werner is the method that gets here; its fields use rows 1 and 2.
  return 4;
}

class WindowEquivalence : public startuptest::StartupTest {
 protected:
  // A fresh program's dialog values.
  void freshdialogs() {
    // These values outlive a dialog call, and the runner starts as a new process for each case.
    // Without the reset, numbers entered in one case would carry over into the next on the
    // window's side only. A method with its own parameter block needs a line here.
    depth::persistent<depth::eulerparms>() = depth::eulerparms{};
    depth::persistent<depth::mswparms>() = depth::mswparms{};
    depth::persistent<depth::wernerparms>() = depth::wernerparms{};
    depth::persistent<depth::exteulparms>() = depth::exteulparms{};
    depth::persistent<depth::ansigparms>() = depth::ansigparms{};
    depth::persistent<depth::autocorparms>() = depth::autocorparms{};
    depth::persistent<depth::hgradparms>() = depth::hgradparms{};
    depth::persistent<depth::locwavparms>() = depth::locwavparms{};
  }

  // Defines the Tcl procedure that takes the place of the method's dialog. For kwernerdeg it
  // becomes wernerdlg with the body "set ::gvResult1 {0}; set ::gvResult2 {10}; set ::gvResult4
  // 1", the last being OK. The braces keep each value a single Tcl word.
  void answer(const MethodRun& r) {
    std::string body;
    for (const Field& f : r.fields)
      body += "set ::gvResult" + std::to_string(f.row) + " {" + f.dialog + "}; ";
    body += "set ::gvResult" + std::to_string(answerrow(r.method)) + " 1";
    startuptest::tcl("proc " + r.method + "dlg {} {" + body + "}");
  }

  // The window: start-up with the command file naming the profile, then
  // each run and Save; returns quarne.dep and quarne.log.
  std::pair<std::string, std::string> window(const Case& c) {
    // A fresh program: workspace, page, canvas and dialog values.
    wsreset();
    // The plot state and the canvas are cleared as well, because several cases run within one test
    // and one interpreter.
    pltsys1 = pltsys1_t{};
    pltsys2 = pltsys2_t{};
    startuptest::tcl(".f.c delete all");
    freshdialogs();
    char cf[80], none[80];
    // 10 is the length of "window.prm" and is passed again to quarne below, so a new name needs
    // both numbers changed.
    fieldcopy(cf, 80, "window.prm", 10);
    fieldclear(none, 80);
    // Reads window.prm from the current directory, so the caller must have written it and the
    // profile it names beforehand.
    EXPECT_EQ(quarne(cf, 10, none, none, 0.0f, 1.0f, 2, 0.0f, 0.0f, 'b'), kquarnedone);
    startuptest::tcl(std::string("proc selectdlg2 {} {set ::gvResult1 ") +
                     (c.gravity ? "2" : "1") + "; set ::gvResult2 1}");
    for (const MethodRun& r : c.runs) {
      answer(r);
      // Removed so that nothing left by the previous run can be taken for this one's result.
      std::remove("quarne.tmp");
      if (r.method == "euler") calleulerdlg();
      if (r.method == "msw") callmswdlg();
      if (r.method == "werner") callwernerdlg();
      if (r.method == "exteul") callexteuldlg();
      if (r.method == "ansig") callansigdlg();
      if (r.method == "autocor") callautocordlg();
      if (r.method == "hgrad") callhgraddlg();
      if (r.method == "locwav") calllocwavdlg();
      // The list of boxes is emptied in SetUp and not between cases, so one unexpected message
      // also fails the checks after it.
      EXPECT_TRUE(messages().empty()) << c.name << ": " << r.method;
      // Saved after each run, before the next one starts, which puts the records in the order of
      // the runner's --method list.
      callsavedlg();
    }
    // Closed first so that both files are finished when they are read.
    closedepfiles();
    return {slurp("quarne.dep"), slurp("quarne.log")};
  }
};

TEST_F(WindowEquivalence, RecordsAndLogEqualSavesFromTheWindow) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const char* file = c.gravity ? "profile.grv" : "profile.mag";
    spit(file, c.profile());
    // The window learns the profile from its command file, for example hfile='profile.mag'.
    spit("window.prm", std::string(" $parms\n ") + (c.gravity ? "gfile='" : "hfile='") + file +
                           "',\n " + c.command + "\n $\n");
    // The same group without the file name, since the runner takes the profile as an argument.
    spit("runner.prm", " $parms\n " + c.command + "\n $\n");
    auto [dep, log] = window(c);

    std::string args = "-q -c runner.prm -o out";
    if (c.gravity) args += " -g";
    // Gives for example " -m werner --werner-degree=0 --werner-clustering-radius=10". The order of
    // the -m options is the order of the window's runs.
    for (const MethodRun& r : c.runs) {
      args += " -m " + r.method;
      for (const Field& f : r.fields) args += " --" + f.option + "=" + f.value;
    }
    // Made anew so that files from the previous case cannot be read as this one's.
    std::system("rm -rf out && mkdir out");
    Ran ran = quarnedepth(args + " " + file);
    ASSERT_EQ(ran.status, 0) << ran.err;
    std::string rdep = slurp("out/profile.dep"), rlog = slurp("out/profile.log");
    // Every run found something: equal files are not two empty ones.
    std::vector<std::string> l = runnertest::lines(dep);
    // The heading plus at least one record for each run.
    ASSERT_GT(l.size(), c.runs.size());
    // Run numbers count from 1 in the order of c.runs. The inner loop starts at 1 to pass the
    // heading, and takes the number from the five characters at offset 107 of each record.
    for (size_t k = 1; k <= c.runs.size(); ++k) {
      bool found = false;
      for (size_t i = 1; i < l.size(); ++i)
        found = found || std::stoi(l[i].substr(107, 5)) == static_cast<int>(k);
      EXPECT_TRUE(found) << "run " << k << " saved no record";
    }
    // Compared as whole texts, so a difference in spacing, order or line count fails as well.
    EXPECT_EQ(rdep, dep);
    EXPECT_EQ(rlog, log);
  }
}

}  // namespace
