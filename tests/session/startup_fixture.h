// The start-up routine on a real Tk canvas (the plot tests' interpreter and
// canvas .f.c), in a fresh working directory, with stand-ins for the two
// procedures of the GUI script it waits on: quarnedlg answers from a queue
// the test fills, tk_dialog records each message box and answers OK.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/bridge.h"
#include "tests/support/tempdir.h"
#include "tests/plot/canvas_fixture.h"
#include "session/depfiles.h"

namespace startuptest {

using canvastest::Item;
using canvastest::items;
using canvastest::tcl;

inline void standins() {
  Tcl_Interp* ip = canvastest::interp();
  Tcl_CreateCommand(ip, "GvResults", ET_COMMAND_GvResults, nullptr, nullptr);
  tcl(R"(
    proc quarnedlg {} {
        incr ::dialogs
        if {[llength $::answers] == 0} {
            set ::gvResult12 0
            return
        }
        set a [lindex $::answers 0]
        set ::answers [lrange $::answers 1 end]
        for {set i 1} {$i <= 12} {incr i} {
            set ::gvResult$i [lindex $a [expr {$i - 1}]]
        }
    }
    proc tk_dialog {w title text bitmap default args} {
        lappend ::boxes [list $title $text $bitmap $default $args]
        puts stderr "box: $text"
        return 0
    }
  )");
}

class StartupTest : public canvastest::CanvasTest {
 protected:
  void SetUp() override {
    canvastest::CanvasTest::SetUp();
    closedepfiles();
    std::remove("quarne.dep");
    std::remove("quarne.log");
    standins();
    tcl("set ::answers {}; set ::boxes {}; set ::dialogs 0; wm title . {}; "
        "for {set i 1} {$i <= 12} {incr i} {set ::gvResult$i {}}");
  }
  void TearDown() override { closedepfiles(); }

  // The messages shown so far.
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    int n = std::stoi(tcl("llength $::boxes"));
    for (int k = 0; k < n; ++k) out.push_back(tcl("lindex $::boxes " + std::to_string(k) + " 1"));
    return out;
  }

  // Items drawn in a colour: line segments (fill) and symbols (outline).
  int lines(const std::string& colour) {
    return std::stoi(tcl("llength [lmap i [.f.c find withtag all] {expr {[.f.c type $i] eq "
                         "{line} && [.f.c itemcget $i -fill] eq {" +
                         colour + "} ? $i : [continue]}}]"));
  }
  int symbols(const std::string& colour) {
    return std::stoi(tcl("llength [lmap i [.f.c find withtag all] {expr {[.f.c type $i] eq "
                         "{polygon} && [.f.c itemcget $i -outline] eq {" +
                         colour + "} ? $i : [continue]}}]"));
  }

  InTempDir dir;
};

// An 80-character field.
struct Field {
  char f[80];
  explicit Field(const std::string& s = "") {
    for (int i = 0; i < 80; ++i) f[i] = i < static_cast<int>(s.size()) ? s[i] : ' ';
  }
};

}  // namespace startuptest
