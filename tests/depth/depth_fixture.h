// A depth run as the user makes it, without a display: an interpreter with
// GvResults, stand-ins for the profile menu and the method dialogs (they
// answer as the test says and keep what the dialog opened with), a canvas
// stand-in that records every item command, a plot transform of 100 pixels
// per unit, and a fresh working directory for the solution file.
#pragma once
#include <gtest/gtest.h>
#include <tcl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "depth/record.h"
#include "host/bridge.h"
#include "tests/support/interp.h"
#include "tests/support/tempdir.h"
#include "host/et.h"
#include "plot/pltsys.h"
#include "workspace/workspace.h"

// One item the run drew.
struct Drawn {
  std::string type;  // text, line, polygon ...
  std::vector<double> xy;  // canvas coordinates
  std::string text;        // -text of a text item
  std::string fill;        // -fill
  std::string dash;        // -dash
  // User coordinates of the first point in the test's transform.
  double ux() const { return xy.empty() ? 0.0 : xy[0] / 100.0; }
  double uy() const { return xy.size() < 2 ? 0.0 : xy[1] / 100.0; }
};

class DepthRun : public ::testing::Test {
 protected:
  void SetUp() override {
    wsreset();
    interp = testsupport::bridgeinterp();
    eval("proc .f.c {args} {lappend ::items $args}");
    eval("set ::items {}; set ::boxes {}");
    eval("proc tk_dialog {w title text args} {lappend ::boxes $text; return 0}");
    pltsys1.xyppin = 100.0f;
    pltsys1.iplotr = 10;
    pltsys2.xscain = 1.0f;
    pltsys2.yscain = 1.0f;
    pltsys2.xoffin = 0.0f;
    pltsys2.yoffin = 0.0f;
  }

  void TearDown() override { testsupport::dropinterp(interp); }

  std::string eval(const std::string& script) {
    int code = Tcl_Eval(interp, script.c_str());
    EXPECT_EQ(code, TCL_OK) << script << "\n" << Tcl_GetStringResult(interp);
    return Tcl_GetStringResult(interp);
  }

  // The profile menu answers with code and ok (1 a profile button, 0 None).
  void choose(int code, int ok = 1) {
    eval("proc selectdlg2 {} {set ::gvResult1 " + std::to_string(code) +
         "; set ::gvResult2 " + std::to_string(ok) + "; incr ::menus}");
    eval("set ::menus 0");
  }

  // The Euler dialog answers with these values and OK (iret 1) or Cancel;
  // it keeps the values it opened with in ::opened.
  void eulerdialog(int mdim, double edim, int iwin, double err, int iret = 1) {
    std::ostringstream s;
    s << "proc eulerdlg {} {set ::opened [list $::gvResult1 $::gvResult2 $::gvResult3 "
         "$::gvResult4]; set ::gvResult1 "
      << mdim << "; set ::gvResult2 " << edim << "; set ::gvResult3 " << iwin
      << "; set ::gvResult4 " << err << "; set ::gvResult5 " << iret << "}";
    eval(s.str());
  }

  // Every item created on the canvas since the last call.
  std::vector<Drawn> drawn() {
    std::vector<Drawn> out;
    Tcl_Obj* items = Tcl_GetVar2Ex(interp, "items", nullptr, TCL_GLOBAL_ONLY);
    int n = 0;
    Tcl_Obj** list = nullptr;
    if (items == nullptr || Tcl_ListObjGetElements(interp, items, &n, &list) != TCL_OK)
      return out;
    for (int i = 0; i < n; ++i) {
      int m = 0;
      Tcl_Obj** w = nullptr;
      if (Tcl_ListObjGetElements(interp, list[i], &m, &w) != TCL_OK || m < 2) continue;
      if (std::string(Tcl_GetString(w[0])) != "create") continue;
      Drawn d;
      d.type = Tcl_GetString(w[1]);
      int k = 2;
      for (; k < m; ++k) {
        double v = 0;
        if (Tcl_GetDoubleFromObj(nullptr, w[k], &v) != TCL_OK) break;
        d.xy.push_back(v);
      }
      for (; k + 1 < m; k += 2) {
        std::string opt = Tcl_GetString(w[k]);
        if (opt == "-text") d.text = Tcl_GetString(w[k + 1]);
        if (opt == "-fill") d.fill = Tcl_GetString(w[k + 1]);
        if (opt == "-dash") d.dash = Tcl_GetString(w[k + 1]);
      }
      out.push_back(d);
    }
    eval("set ::items {}");
    return out;
  }

  // The message boxes shown since the start of the test.
  std::vector<std::string> boxes() {
    std::vector<std::string> out;
    Tcl_Obj* b = Tcl_GetVar2Ex(interp, "boxes", nullptr, TCL_GLOBAL_ONLY);
    int n = 0;
    Tcl_Obj** list = nullptr;
    if (b != nullptr && Tcl_ListObjGetElements(interp, b, &n, &list) == TCL_OK)
      for (int i = 0; i < n; ++i) out.push_back(Tcl_GetString(list[i]));
    return out;
  }

  static std::vector<std::string> lines(const std::string& name) {
    std::vector<std::string> out;
    std::ifstream f(name);
    std::string l;
    while (std::getline(f, l)) out.push_back(l);
    return out;
  }
  static bool exists(const std::string& name) { return access(name.c_str(), F_OK) == 0; }
  static void write(const std::string& name, const std::string& text) {
    std::ofstream f(name);
    f << text;
  }

  // The records of quarne.tmp, read back; every line must be a record.
  std::vector<depth::SolutionRecord> records() {
    std::vector<depth::SolutionRecord> out;
    for (const std::string& l : lines("quarne.tmp")) {
      EXPECT_EQ(l.size(), 136u) << l;
      depth::SolutionRecord r;
      EXPECT_TRUE(depth::solparse(l.c_str(), static_cast<int>(l.size()), r)) << l;
      out.push_back(r);
    }
    return out;
  }

  // Profiles of n samples dx apart from distance 0, at altitude alt, with
  // values f(distance); easting 1000 + 2 distance and northing 500 -
  // distance in their coordinate table.
  template <class F>
  void magprofile(int n, double dx, double alt, F f) {
    magdata.n = n;
    for (int i = 1; i <= n; ++i) {
      double x = (i - 1) * dx;
      magdata.x(i) = static_cast<float>(x);
      magdata.z(i) = static_cast<float>(alt);
      magdata.a(i) = f(x);
      coords.dm(i) = magdata.x(i);
      coords.xm(i) = static_cast<float>(1000 + 2 * x);
      coords.ym(i) = static_cast<float>(500 - x);
    }
    switch_.imag = 1;
  }
  template <class F>
  void grvprofile(int n, double dx, double alt, F f) {
    grvdata.ng = n;
    for (int i = 1; i <= n; ++i) {
      double x = (i - 1) * dx;
      grvdata.gx(i) = static_cast<float>(x);
      grvdata.gz(i) = static_cast<float>(alt);
      grvdata.g(i) = f(x);
      coords.dg(i) = grvdata.gx(i);
      coords.xg(i) = static_cast<float>(1000 + 2 * x);
      coords.yg(i) = static_cast<float>(500 - x);
    }
    switch_.igrv = 1;
  }

  Tcl_Interp* interp = nullptr;
  InTempDir workdir;  // the working directory of the test
};
