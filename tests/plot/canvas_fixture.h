// A real Tk canvas .f.c (black, 640 x 480, as the main window builds it) in a
// Tcl interpreter of the test's own, with Et_Interp pointing at it, and a
// read-back of every canvas item.
#pragma once
#include <gtest/gtest.h>
#include <tcl.h>
#include <tk.h>

#include <string>
#include <vector>

#include "host/et.h"
#include "plot/pltsys.h"
#include "tests/support/canvas.h"
#include "workspace/workspace.h"

namespace canvastest {

inline Tcl_Interp* interp() {
  static Tcl_Interp* ip = [] {
    bool ok = false;
    Tcl_Interp* i = newcanvasinterp(ok);
    if (!ok)
      ADD_FAILURE() << "no Tcl/Tk (is DISPLAY set?): " << Tcl_GetStringResult(i);
    else
      Tcl_Eval(i, "wm withdraw .");
    return i;
  }();
  return ip;
}

// Result of a script in the test's interpreter.
inline std::string tcl(const std::string& script) {
  Tcl_Interp* i = interp();
  if (Tcl_Eval(i, script.c_str()) != TCL_OK)
    ADD_FAILURE() << script << ": " << Tcl_GetStringResult(i);
  return Tcl_GetStringResult(i);
}

inline std::vector<std::string> list(const std::string& script) {
  std::string r = tcl(script);
  Tcl_Obj* o = Tcl_NewStringObj(r.c_str(), -1);
  Tcl_IncrRefCount(o);
  int n = 0;
  Tcl_Obj** v = nullptr;
  std::vector<std::string> out;
  if (Tcl_ListObjGetElements(nullptr, o, &n, &v) == TCL_OK)
    for (int k = 0; k < n; ++k) out.push_back(Tcl_GetString(v[k]));
  Tcl_DecrRefCount(o);
  return out;
}

// One canvas item as the canvas reports it.
struct Item {
  std::string type;
  std::vector<int> coords;
  std::string fill, outline, dash, text, font, anchor;
  int x() const { return coords.size() > 0 ? coords[0] : -99999; }
  int y() const { return coords.size() > 1 ? coords[1] : -99999; }
};

inline std::string opt(const std::string& id, const std::string& type, const char* name) {
  bool has = (std::string(name) == "-dash" && type != "text") ||
             (std::string(name) == "-outline" && type != "line" && type != "text") ||
             ((std::string(name) == "-text" || std::string(name) == "-font" ||
               std::string(name) == "-anchor") && type == "text") ||
             std::string(name) == "-fill";
  return has ? tcl(".f.c itemcget " + id + " " + name) : std::string();
}

// Every item in creation order.
inline std::vector<Item> items() {
  std::vector<Item> out;
  for (const std::string& id : list(".f.c find all")) {
    Item it;
    it.type = tcl(".f.c type " + id);
    for (const std::string& c : list(".f.c coords " + id)) it.coords.push_back(std::stoi(c));
    it.fill = opt(id, it.type, "-fill");
    it.outline = opt(id, it.type, "-outline");
    it.dash = opt(id, it.type, "-dash");
    it.text = opt(id, it.type, "-text");
    it.font = opt(id, it.type, "-font");
    it.anchor = opt(id, it.type, "-anchor");
    out.push_back(it);
  }
  return out;
}

inline std::vector<Item> oftype(const std::vector<Item>& all, const std::string& type) {
  std::vector<Item> out;
  for (const Item& it : all)
    if (it.type == type) out.push_back(it);
  return out;
}

// The plot page of that canvas: 640 x 480 pixels, colour pens, exaggeration 1.
inline void colourpage() {
  boxcol.iplotr = 10;
  boxcol.nhor = 640;
  boxcol.nvert = 480;
  boxcol.icolor = 500;
  boxcol.icsw = 1;
  plot.vex = 1.0f;
}

// A fresh black 640 x 480 canvas, a zero workspace and zero plot state.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Et_Interp = interp();
    tcl(".f.c delete all; .f.c configure -background black -width 640 -height 480");
    wsreset();
    pltsys1 = pltsys1_t{};
    pltsys2 = pltsys2_t{};
  }
};

}  // namespace canvastest
