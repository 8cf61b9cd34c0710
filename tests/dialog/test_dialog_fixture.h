// A real interpreter for the dialog bridge tests: Tcl (and Tk on request),
// the GvResults command of the command bridge, and Et_Interp pointing at it.
// The GUI script's procedures are replaced by small stand-ins per test.
#pragma once
#include <gtest/gtest.h>
#include <tcl.h>
#include <tk.h>

#include <string>

#include "host/bridge.h"
#include "host/et.h"
#include "tests/support/interp.h"

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    interp = testsupport::bridgeinterp();
  }
  void TearDown() override { testsupport::dropinterp(interp); }

  // Tk in this interpreter (a display is needed: the tests run under Xvfb).
  void withTk() {
    ASSERT_EQ(Tk_Init(interp), TCL_OK) << Tcl_GetStringResult(interp);
    eval("wm geometry . 200x100+0+0; update");
  }

  // Evaluates a script that must succeed; its result.
  std::string eval(const std::string& script) {
    int code = Tcl_Eval(interp, script.c_str());
    EXPECT_EQ(code, TCL_OK) << script << "\n" << Tcl_GetStringResult(interp);
    return Tcl_GetStringResult(interp);
  }

  Tcl_Interp* interp = nullptr;
};
