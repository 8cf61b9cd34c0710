// A fresh working directory, a clean workspace and a Tcl interpreter whose
// GUI procedures are small stand-ins: tk_dialog records each message box and
// answers with the button index in ::answers (first entry first, 0 when the
// list is empty), wm records the window title, .f.c records every canvas
// command, and the model file dialogs answer with ::dlgfile and ::dlgret.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <tcl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/bridge.h"
#include "tests/support/interp.h"
#include "tests/support/tempdir.h"
#include "host/et.h"
#include "model/workfiles.h"
#include "plot/page.h"
#include "plot/pltsys.h"
#include "workspace/workspace.h"

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wsreset();
    interp = testsupport::bridgeinterp();
    eval(R"(
      set ::messages {}
      set ::answers {}
      set ::title {}
      set ::canvas {}
      set ::dialogs {}
      set ::dlgfile {}
      set ::dlgret 1
      proc tk_dialog {w title text bitmap default args} {
        lappend ::messages $text
        set a [lindex $::answers 0]
        set ::answers [lrange $::answers 1 end]
        expr {$a eq "" ? 0 : $a}
      }
      proc wm {args} {
        if {[lindex $args 0] eq "title" && [llength $args] == 3} { set ::title [lindex $args 2] }
      }
      proc focus {args} {}
      proc .f.c {args} { lappend ::canvas $args }
      proc modeldlg {name} {
        lappend ::dialogs [list $name $::gvResult1]
        if {$::dlgfile ne ""} { set ::gvResult1 $::dlgfile }
        set ::gvResult2 $::dlgret
      }
      proc editmoddlg {} { modeldlg editmoddlg }
      proc newmoddlg {} { modeldlg newmoddlg }
    )");
    // The model window of a 640 x 480 canvas over 0 ... 10 km and 0 ... 5 km.
    float xbd = 0, ybd = 0;
    const int isl[1] = {1};
    pltset(10, xbd, ybd, isl);
    const float dxp[2] = {0.0f, 10.0f}, dyp[2] = {5.0f, 0.0f};
    const float xps[4] = {8.6f, 0.0f, 0.9f, 10.0f}, yps[4] = {3.55f, 0.0f, 0.2f, 7.5f};
    int ier = 0;
    scale(dxp, dyp, xps, yps, ier);
    boxcol.icolor = 500;
    boxcol.icsw = 1;
    boxcol.iplotr = 10;
    eval("set ::canvas {}");
  }

  void TearDown() override {
    corclose();
    bodclose(false);
    testsupport::dropinterp(interp);
  }

  std::string eval(const std::string& script) {
    const int code = Tcl_Eval(interp, script.c_str());
    EXPECT_EQ(code, TCL_OK) << script << "\n" << Tcl_GetStringResult(interp);
    return Tcl_GetStringResult(interp);
  }

  std::vector<std::string> list(const char* var) {
    std::vector<std::string> out;
    Tcl_Obj* v = Tcl_GetVar2Ex(interp, var, nullptr, TCL_GLOBAL_ONLY);
    int n = 0;
    Tcl_Obj** items = nullptr;
    if (v != nullptr && Tcl_ListObjGetElements(interp, v, &n, &items) == TCL_OK)
      for (int i = 0; i < n; ++i) out.push_back(Tcl_GetString(items[i]));
    return out;
  }
  std::vector<std::string> messages() { return list("::messages"); }
  std::vector<std::string> canvas() { return list("::canvas"); }
  std::string title() { return eval("set ::title"); }
  void clearlogs() { eval("set ::messages {}; set ::canvas {}; set ::title {}"); }
  // Message box answers, by button index (0 the leftmost).
  void answer(const std::string& indices) { eval("set ::answers {" + indices + "}"); }

  static void write(const std::string& name, const std::string& text) {
    std::ofstream f(name, std::ios::binary);
    f << text;
  }
  static std::string read(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static bool exists(const std::string& name) { return access(name.c_str(), F_OK) == 0; }

  static void setifile(const std::string& name) {
    std::memset(model.ifile, ' ', sizeof model.ifile);
    std::memcpy(model.ifile, name.data(), name.size() < 80 ? name.size() : 80);
  }

  InTempDir workdir;  // the working directory of the test
  Tcl_Interp* interp = nullptr;
};
