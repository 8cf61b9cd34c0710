// Save and Exit in a fresh working directory with quarne.dep and quarne.log
// open, the workspace as at program start, and a Tcl interpreter of the
// test's own in which tk_dialog is a stand-in: it records every message box
// and presses the buttons named in ::answers, in turn (the default button
// once the list is used up).
#pragma once
#include <gtest/gtest.h>
#include <tcl.h>

#include <string>
#include <vector>

#include "host/bridge.h"
#include "host/et.h"
#include "tests/support/interp.h"
#include "tests/support/tempdir.h"
#include "session/depfiles.h"
#include "workspace/workspace.h"

namespace saveexittest {

// One message box as it was shown.
struct Box {
  std::string title, text, icon, buttons;
  int def;  // index of the default button
};

class SaveExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wsreset();
    interp = testsupport::bridgeinterp();
    tcl(R"(
      set ::boxes {}
      set ::answers {}
      proc tk_dialog {w title text bitmap default args} {
          lappend ::boxes [list $title $text $bitmap $args $default]
          if {[llength $::answers] == 0} { return $default }
          set word [lindex $::answers 0]
          set ::answers [lrange $::answers 1 end]
          return [lsearch -exact $args $word]
      }
    )");
    ASSERT_TRUE(opendepfiles());
  }
  void TearDown() override {
    closedepfiles();
    testsupport::dropinterp(interp);
    wsreset();
  }

  std::string tcl(const std::string& script) {
    EXPECT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << script << ": "
                                                         << Tcl_GetStringResult(interp);
    return Tcl_GetStringResult(interp);
  }

  // The buttons to press in the coming boxes, for example {"Yes", "No"}.
  void answers(const std::vector<std::string>& words) {
    std::string list;
    for (const std::string& w : words) list += " {" + w + "}";
    tcl("set ::answers [list" + list + "]");
  }

  std::vector<Box> boxes() {
    std::vector<Box> out;
    int n = std::stoi(tcl("llength $::boxes"));
    for (int k = 0; k < n; ++k) {
      std::string b = "[lindex $::boxes " + std::to_string(k) + "]";
      out.push_back({tcl("lindex " + b + " 0"), tcl("lindex " + b + " 1"),
                     tcl("lindex " + b + " 2"), tcl("lindex " + b + " 3"),
                     std::stoi(tcl("lindex " + b + " 4"))});
    }
    return out;
  }

  // The message texts shown, in order.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const Box& b : boxes()) out.push_back(b.text);
    return out;
  }

  // The lines of a file of the working directory, without their newlines.
  std::vector<std::string> lines(const std::string& file) {
    std::vector<std::string> out;
    std::string t = dir.read(file);
    size_t start = 0;
    while (start < t.size()) {
      size_t nl = t.find('\n', start);
      if (nl == std::string::npos) nl = t.size();
      out.push_back(t.substr(start, nl - start));
      start = nl + 1;
    }
    return out;
  }

  Tcl_Interp* interp = nullptr;
  InTempDir dir;
};

// A 100-character blank-padded field from a text.
inline void setfield(char (&f)[100], const std::string& s) {
  for (int i = 0; i < 100; ++i) f[i] = i < static_cast<int>(s.size()) ? s[i] : ' ';
}

}  // namespace saveexittest
