// Editing the model with scripted clicks: PickCor and PickBod take their
// answers from the list ::clicks, each entry one of
//   {ix iy}      a click at canvas pixel ix, iy
//   newbod       "New Bod" pressed (gvResult2 -1)
//   {run script} another button pressed meanwhile: the script runs inside
//                the wait (a nested operation), and the wait then ends with
//                whatever that operation's picks left in gvResult1, 2
//   {tcl script} the script runs (to look at the program meanwhile), and
//                the next entry answers
// An empty list answers "New Bod". propdlg records what it shows in
// ::propshown, sets the variables of ::propanswer {n value ...} and answers
// ::propret. The nested operations are the Tcl commands newbod, delbod,
// prop, newcor, delcor and movcor.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "model/edit.h"
#include "model/operations.h"
#include "plot/display.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"

class EditTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    eval(R"(
      set ::clicks {}
      set ::picks {}
      set ::propshown {}
      set ::propanswer {}
      set ::propret 1
      proc Pick {kind} {
        lappend ::picks $kind
        if {![llength $::clicks]} { set ::gvResult2 -1; return }
        set c [lindex $::clicks 0]
        set ::clicks [lrange $::clicks 1 end]
        if {$c eq "newbod"} { set ::gvResult2 -1; return }
        if {[lindex $c 0] eq "run"} { uplevel #0 [lindex $c 1]; return }
        if {[lindex $c 0] eq "tcl"} { uplevel #0 [lindex $c 1]; return [Pick $kind] }
        set ::gvResult1 [lindex $c 0]
        set ::gvResult2 [lindex $c 1]
      }
      proc PickCor {} { Pick cor }
      proc PickBod {} { Pick bod }
      proc propdlg {} {
        set shown {}
        for {set i 1} {$i <= 7} {incr i} { lappend shown [set ::gvResult$i] }
        lappend ::propshown $shown
        foreach {i v} $::propanswer { set ::gvResult$i $v }
        set ::gvResult8 $::propret
      }
    )");
    struct Op {
      const char* name;
      void (*fn)();
    };
    static const Op ops[] = {{"newbod", callnewboddlg}, {"delbod", calldelboddlg},
                             {"prop", callpropdlg},     {"newcor", callnewcordlg},
                             {"delcor", calldelcordlg}, {"movcor", callmovcordlg}};
    for (const Op& op : ops)
      Tcl_CreateCommand(
          interp, op.name,
          [](ClientData cd, Tcl_Interp*, int, const char**) {
            reinterpret_cast<void (*)()>(cd)();
            return TCL_OK;
          },
          reinterpret_cast<ClientData>(op.fn), nullptr);
    // The model window: 0 ... 10 km wide, from 0 km down to about 8.8 km
    // (exaggeration 0.5), on a 1000 x 800 canvas.
    boxcol.nhor = 1000;
    boxcol.nvert = 800;
    pscale.xmin = 0.0f;
    pscale.xmax = 10.0f;
    pscale.zmin = 0.0f;
    plot.vex = 0.5f;
    dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax);
    rescale();
    model.ibod = 0;
    bodyentry.j = 0;
    setifile("edit.mod");
    eval("set ::canvas {}");
  }

  // The canvas pixel nearest to model point (x, z), and the point a click
  // there stands for.
  static std::string px(float x, float z) {
    const long ix = std::lround((x - plot.dxp(1)) / plot.xpix);
    const long iy = std::lround(boxcol.nvert - (z - plot.dyp(1)) / plot.ypix);
    return "{" + std::to_string(ix) + " " + std::to_string(iy) + "}";
  }
  static void at(float x, float z, float& xc, float& zc) {
    const long ix = std::lround((x - plot.dxp(1)) / plot.xpix);
    const long iy = std::lround(boxcol.nvert - (z - plot.dyp(1)) / plot.ypix);
    pixeltomodel(static_cast<int>(ix), static_cast<int>(iy), xc, zc);
  }
  // Queues clicks (px entries, newbod, run entries) for the picks.
  void clicks(const std::vector<std::string>& c) {
    std::string s;
    for (const std::string& e : c) s += (e[0] == '{' ? e : "{" + e + "}") + " ";
    eval("set ::clicks [list " + s + "]");
  }
  int pending() { return std::stoi(eval("llength $::clicks")); }

  // An open model read from a file (iopn 2), with its work files.
  void open(const ModelSpec& m) {
    openmodel(m);
    model.iopn = 2;
  }

  // Lines drawn in a colour.
  int lines(const std::string& colour) {
    int n = 0;
    const std::string fill = "-fill " + colour;
    for (const std::string& c : canvas()) {
      const size_t at = c.find(fill);
      if (c.rfind("create line", 0) == 0 && at != std::string::npos &&
          (at + fill.size() == c.size() || c[at + fill.size()] == ' '))
        ++n;
    }
    return n;
  }
  int diamonds(const std::string& colour) {
    int n = 0;
    for (const std::string& c : canvas())
      if (c.rfind("create polygon", 0) == 0 && c.find("-outline " + colour) != std::string::npos)
        ++n;
    return n;
  }
  std::string trimmedtitle() {
    std::string t = title();
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
  // quarne.cor as its records, one per line.
  static std::string records() {
    const std::string c = read("quarne.cor");
    std::string out;
    for (int k = 0; k < model.ncor; ++k) out += c.substr(32 * k, 32) + "\n";
    return out;
  }
  static std::string corners(const ModelSpec& m) {
    std::string out;
    for (size_t k = 0; k < m.x.size(); ++k) {
      char rec[33];
      cornerform(rec, m.x[k], m.z[k]);
      out += std::string(rec) + "\n";
    }
    return out;
  }
};

// Three bodies over ten corners: body 1 the square 1-2-3-4, body 2 the
// square 2-5-6-3 beside it (sharing side 2-3), body 3 the triangle 7-8-9
// below; corner 10 belongs to no body.
inline ModelSpec threebodies() {
  ModelSpec m;
  m.x = {1, 3, 3, 1, 5, 5, 2, 4, 3, 8};
  m.z = {1, 1, 2, 2, 1, 2, 3, 3, 4, 4};
  m.bodies = {{{1, 2, 3, 4}, 0.1f, 0.001f},
              {{2, 5, 6, 3}, 0.2f, 0.002f, 5, -5, 0.5f, 30, 10},
              {{7, 8, 9}, -0.3f, 0.003f}};
  return m;
}
