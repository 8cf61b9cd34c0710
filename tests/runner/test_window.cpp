// quarne-depth against the window: the same profile, command file and
// dialog values give the same quarne.dep and quarne.log, byte for byte, as
// the start-up, the method buttons (their dialogs answered by stand-ins)
// and Save after each run.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "depth/euler.h"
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
  std::string dialog;
  std::string option, value;
};

struct MethodRun {
  std::string method;  // euler, msw, werner
  std::vector<Field> fields;
};

struct Case {
  std::string name;
  std::function<std::string()> profile;  // the profile file's text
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
    double x = i * dx;
    std::snprintf(line, sizeof line, "%10.4f %8.3f %14.6f\n", x, alt, f(x));
    s += line;
  }
  return s;
}

const sheets::Field kfield{60.0, 5.0, 30.0, 50000.0};
const char* kfieldgroup = "efield=50000.0, einc=60.0, edec=5.0, azmuth=30.0";

const MethodRun keuler{"euler", {}};
const MethodRun kmsw{"msw", {}};
const MethodRun kwerner{"werner", {}};
const MethodRun keulersolved{"euler",
                       {{1, "4", "euler-specify-dimension", "no"},
                        {3, "21", "euler-window-length", "21"},
                        {4, "0.5", "euler-tolerance", "0.5"}}};
const MethodRun keulerline{"euler",
                     {{2, "2", "euler-dimension", "2"}, {3, "9", "euler-window-length", "9"}}};
const MethodRun kmswsheet{"msw",
                    {{1, "1", "msw-window-length", "43"},
                     {2, "8", "msw-clustering-radius", "8"},
                     {3, "3", "msw-minimum-number", "3"},
                     {4, "1", "msw-number-of-sources", "1"},
                     {6, "1", "msw-solution-type", "sheet"}}};
const MethodRun kwernerdeg{"werner",
                     {{1, "0", "werner-degree", "0"}, {2, "10", "werner-clustering-radius", "10"}}};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"example magnetics, first-use values", [] { return example("magnetic.mag"); }, false,
       "efield=50000.0, einc=65.0, edec=5.0, azmuth=30.0, vex=1.", {keuler, kmsw, kwerner}},
      {"example gravity, first-use values", [] { return example("gravity.grv"); }, true,
       "azmuth=30.0", {keuler, kmsw, kwerner}},
      {"example magnetics, values entered", [] { return example("magnetic.mag"); }, false,
       "efield=50000.0, einc=65.0, edec=5.0, azmuth=30.0, vex=2.",
       {keulersolved, kmswsheet, kwernerdeg}},
      {"example magnetics read backwards", [] { return reversed("magnetic.mag"); }, false,
       "efield=50000.0, einc=65.0, edec=5.0, azmuth=30.0", {keulerline, kmsw, kwerner}},
      {"thin sheet dipping 60",
       [] {
         return synthetic(801, 0.05, -0.1, [](double x) {
           return sheets::sheet(kfield, 0.01, 0.05, 60.0, x, -0.1, 20.3, 1.6);
         });
       },
       false, kfieldgroup, {keuler, kmswsheet, kwerner}},
      {"thin sheet below the section of a large exaggeration",
       [] {
         return synthetic(801, 0.05, -0.1, [](double x) {
           return sheets::sheet(kfield, 0.01, 0.05, 60.0, x, -0.1, 20.3, 1.6);
         });
       },
       false, std::string(kfieldgroup) + ", vex=20.", {kwerner}},
      {"contact dipping 70",
       [] {
         return synthetic(801, 0.05, -0.1, [](double x) {
           return sheets::contact(kfield, 0.01, 70.0, x, -0.1, 20.3, 1.6);
         });
       },
       false, kfieldgroup, {keulersolved, kmsw, kwernerdeg}},
      {"horizontal cylinder",
       [] {
         sources::cd c = sources::amplitude(500.0, 30.0);
         return synthetic(1001, 0.1, 0.0,
                          [c](double x) { return sources::cylinder(x, 47.3, 8.4, c); });
       },
       false, kfieldgroup, {keulerline, kmsw}},
      {"horizontal cylinder, index solved",
       [] {
         sources::cd c = sources::amplitude(500.0, 30.0);
         return synthetic(1001, 0.1, 0.0,
                          [c](double x) { return sources::cylinder(x, 47.3, 8.4, c); });
       },
       false, kfieldgroup, {keulersolved, kwernerdeg}},
      {"gravity cylinder",
       [] {
         return synthetic(1001, 0.1, 0.0,
                          [](double x) { return sources::cylgravity(x, 47.3, 8.4, 40.0); });
       },
       true, "azmuth=0.0", {keulerline, kmsw, kwerner}},
  };
  return all;
}

// The answer row of each dialog (OK is 1).
int answerrow(const std::string& method) {
  return method == "euler" ? 5 : method == "msw" ? 8 : 4;
}

class WindowEquivalence : public startuptest::StartupTest {
 protected:
  // A fresh program's dialog values.
  void freshdialogs() {
    depth::persistent<depth::eulerparms>() = depth::eulerparms{};
    depth::persistent<depth::mswparms>() = depth::mswparms{};
    depth::persistent<depth::wernerparms>() = depth::wernerparms{};
  }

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
    freshdialogs();
    char cf[80], none[80];
    fieldcopy(cf, 80, "window.prm", 10);
    fieldclear(none, 80);
    EXPECT_EQ(quarne(cf, 10, none, none, 0.0f, 1.0f, 2, 0.0f, 0.0f, 'b'), kquarnedone);
    startuptest::tcl(std::string("proc selectdlg2 {} {set ::gvResult1 ") +
                     (c.gravity ? "2" : "1") + "; set ::gvResult2 1}");
    for (const MethodRun& r : c.runs) {
      answer(r);
      std::remove("quarne.tmp");
      if (r.method == "euler") calleulerdlg();
      if (r.method == "msw") callmswdlg();
      if (r.method == "werner") callwernerdlg();
      EXPECT_TRUE(messages().empty()) << c.name << ": " << r.method;
      callsavedlg();
    }
    closedepfiles();
    return {slurp("quarne.dep"), slurp("quarne.log")};
  }
};

TEST_F(WindowEquivalence, RecordsAndLogEqualSavesFromTheWindow) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const char* file = c.gravity ? "profile.grv" : "profile.mag";
    spit(file, c.profile());
    spit("window.prm", std::string(" $parms\n ") + (c.gravity ? "gfile='" : "hfile='") + file +
                           "',\n " + c.command + "\n $\n");
    spit("runner.prm", " $parms\n " + c.command + "\n $\n");
    auto [dep, log] = window(c);

    std::string args = "-q -c runner.prm -o out";
    if (c.gravity) args += " -g";
    for (const MethodRun& r : c.runs) {
      args += " -m " + r.method;
      for (const Field& f : r.fields) args += " --" + f.option + "=" + f.value;
    }
    std::system("rm -rf out && mkdir out");
    Ran ran = quarnedepth(args + " " + file);
    ASSERT_EQ(ran.status, 0) << ran.err;
    std::string rdep = slurp("out/profile.dep"), rlog = slurp("out/profile.log");
    // Every run found something: equal files are not two empty ones.
    std::vector<std::string> l = runnertest::lines(dep);
    ASSERT_GT(l.size(), c.runs.size());
    for (size_t k = 1; k <= c.runs.size(); ++k) {
      bool found = false;
      for (size_t i = 1; i < l.size(); ++i)
        found = found || std::stoi(l[i].substr(107, 5)) == static_cast<int>(k);
      EXPECT_TRUE(found) << "run " << k << " saved no record";
    }
    EXPECT_EQ(rdep, dep);
    EXPECT_EQ(rlog, log);
  }
}

}  // namespace
