// The button handlers against stand-in dialogs: a real Tk canvas .f.c, the
// GvResults command, and Tcl procedures in place of the GUI script's profile
// selection, field-parameter and continuation dialogs and of tk_dialog. Each
// stand-in logs its call (with the presets it saw) and answers from a queue.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/bridge.h"
#include "plot/display.h"
#include "tests/plot/canvas_fixture.h"
#include "workspace/workspace.h"

namespace handlertest {

using canvastest::list;
using canvastest::tcl;

// Answers are Tcl lists of the dialog's variables in order, the last one
// its OK (1) or Cancel (0); an exhausted queue answers with blanks.
inline const char* const standins = R"tcl(
proc standin_answer {queue count} {
    upvar #0 $queue q
    set a [lindex $q 0]
    set q [lrange $q 1 end]
    for {set i 1} {$i <= $count} {incr i} {
        set ::gvResult$i [lindex $a [expr {$i - 1}]]
    }
}
proc selectdlg {} { lappend ::calls selectdlg; standin_answer ::pick 2 }
proc selectdlg1 {} { lappend ::calls selectdlg1; standin_answer ::pick 2 }
proc magparmsdlg {} { lappend ::calls magparmsdlg; standin_answer ::magans 5 }
proc pmagparmsdlg {} {
    lappend ::calls [list pmagparmsdlg $::gvResult1 $::gvResult2 $::gvResult3]
    standin_answer ::pmagans 4
}
proc upcontdlg {} { lappend ::calls upcontdlg; standin_answer ::upans 4 }
proc tk_dialog {w title text bitmap default args} {
    lappend ::messages [list $title $text $bitmap $default $args]
    return 0
}
)tcl";

// Canvas line items of one colour.
inline int lines(const std::string& colour) {
  int k = 0;
  for (const canvastest::Item& it : canvastest::items())
    if (it.type == "line" && it.fill == colour) ++k;
  return k;
}

class HandlerTest : public canvastest::CanvasTest {
 protected:
  void SetUp() override {
    canvastest::CanvasTest::SetUp();
    Tcl_CreateCommand(Et_Interp, "GvResults", ET_COMMAND_GvResults, nullptr, nullptr);
    tcl(standins);
    tcl("set ::calls {}; set ::messages {}; set ::pick {}; set ::magans {}; "
        "set ::pmagans {}; set ::upans {}; "
        "for {set i 1} {$i <= 12} {incr i} {set ::gvResult$i {}}; wm title . Quarne");
    canvastest::colourpage();
  }

  // Magnetic profile of n samples dx apart from x0 at altitude -1, values v(x).
  template <class F>
  void magnetic(int n, float x0, float dx, F v, int flag = 1) {
    magdata.n = n;
    for (int i = 1; i <= n; ++i) {
      magdata.x(i) = x0 + static_cast<float>(i - 1) * dx;
      magdata.z(i) = -1.0f;
      magdata.a(i) = v(magdata.x(i));
      coords.dm(i) = magdata.x(i);
      coords.xm(i) = magdata.x(i);
      coords.ym(i) = 0.0f;
    }
    switch_.imag = flag;
    ranges(magdata.a.data(), n, magdata.amin, magdata.amax);
    save.aminsav = magdata.amin;
    save.amaxsav = magdata.amax;
    view();
  }

  // Gravity profile, likewise, at altitude -2.
  template <class F>
  void gravity(int n, float x0, float dx, F v, int flag = 1) {
    grvdata.ng = n;
    for (int i = 1; i <= n; ++i) {
      grvdata.gx(i) = x0 + static_cast<float>(i - 1) * dx;
      grvdata.gz(i) = -2.0f;
      grvdata.g(i) = v(grvdata.gx(i));
      coords.dg(i) = grvdata.gx(i);
      coords.xg(i) = grvdata.gx(i);
      coords.yg(i) = 0.0f;
    }
    switch_.igrv = flag;
    ranges(grvdata.g.data(), n, grvdata.gmin, grvdata.gmax);
    save.gminsav = grvdata.gmin;
    save.gmaxsav = grvdata.gmax;
    view();
  }

  // The first display: the page, the profile window and the section window,
  // then an empty canvas, so that items() shows only what a handler draws.
  void firstdisplay() {
    float top = 10.0f;
    dplot(kviewprofile, pscale.xmin, pscale.xmax, -10.0f, top);
    dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax);
    rescale();
    tcl(".f.c delete all");
  }

  std::vector<std::string> calls() { return list("set ::calls"); }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    const int n = std::stoi(tcl("llength $::messages"));
    for (int k = 0; k < n; ++k)
      out.push_back(tcl("lindex [lindex $::messages " + std::to_string(k) + "] 1"));
    return out;
  }
  std::string title() { return tcl("wm title ."); }

 private:
  static void ranges(const float* v, int n, float& lo, float& hi) {
    lo = range_start;
    hi = -range_start;
    for (int i = 0; i < n; ++i) {
      lo = std::fmin(lo, v[i]);
      hi = std::fmax(hi, v[i]);
    }
    if (lo == hi) {
      lo -= 10.0f;
      hi += 10.0f;
    }
  }

  // The view spans every sample of both profiles.
  void view() {
    float lo = range_start, hi = -range_start;
    for (int i = 1; i <= magdata.n; ++i) {
      lo = std::fmin(lo, magdata.x(i));
      hi = std::fmax(hi, magdata.x(i));
    }
    for (int i = 1; i <= grvdata.ng; ++i) {
      lo = std::fmin(lo, grvdata.gx(i));
      hi = std::fmax(hi, grvdata.gx(i));
    }
    pscale.xmin = lo;
    pscale.xmax = hi;
    pscale.zmin = -5.0f;
    pscale.zmax = 5.0f;
    save.xminsav = lo;
    save.xmaxsav = hi;
    save.zminsav = pscale.zmin;
    save.zmaxsav = pscale.zmax;
  }
};

}  // namespace handlertest
