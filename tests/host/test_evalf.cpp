// Formatted evaluation in a real interpreter: context, results, tracing, and
// that a %q word carries hostile text literally.
#include <gtest/gtest.h>

#include <string>

#include "host/et.h"

namespace {

class EvalF : public ::testing::Test {
 protected:
  void SetUp() override { interp = Tcl_CreateInterp(); }
  void TearDown() override {
    Et_EvalTrace = 0;
    Tcl_DeleteInterp(interp);
  }
  std::string result() { return Tcl_GetStringResult(interp); }
  Tcl_Interp* interp = nullptr;
};

// A command that evaluates its argument through Et_EvalF or Et_GlobalEvalF,
// so that the caller's context is a procedure body.
int eval_here(ClientData global, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc != 2) return TCL_ERROR;
  const char* script = Tcl_GetString(objv[1]);
  return global ? Et_GlobalEvalF(interp, "%s", script) : Et_EvalF(interp, "%s", script);
}

TEST_F(EvalF, EvaluatesInTheCurrentOrTheGlobalContext) {
  Tcl_CreateObjCommand(interp, "here", eval_here, nullptr, nullptr);
  Tcl_CreateObjCommand(interp, "global_here", eval_here, reinterpret_cast<ClientData>(1), nullptr);
  ASSERT_EQ(Tcl_Eval(interp, "proc p {} { here {set v local}; global_here {set v global}; set v }"),
            TCL_OK);
  ASSERT_EQ(Tcl_Eval(interp, "p"), TCL_OK);
  EXPECT_EQ(result(), "local");
  ASSERT_EQ(Tcl_Eval(interp, "set ::v"), TCL_OK);
  EXPECT_EQ(result(), "global");
}

TEST_F(EvalF, ReturnsTheCompletionCodeAndLeavesTheResult) {
  EXPECT_EQ(Et_EvalF(interp, "expr {%d + %d}", 2, 40), TCL_OK);
  EXPECT_EQ(result(), "42");
  EXPECT_EQ(Et_EvalF(interp, "error %s", "boom"), TCL_ERROR);
  EXPECT_EQ(result(), "boom");
  // A long command grows past the start buffer and still evaluates whole.
  std::string word(5000, 'w');
  EXPECT_EQ(Et_EvalF(interp, "string length %s", word.c_str()), TCL_OK);
  EXPECT_EQ(result(), "5000");
}

TEST_F(EvalF, ResultFReplacesTheResult) {
  Tcl_SetResult(interp, const_cast<char*>("old"), TCL_STATIC);
  EXPECT_EQ(Et_ResultF(interp, "%d-%s-%.2f", 7, "x", 1.5), TCL_OK);
  EXPECT_EQ(result(), "7-x-1.50");
}

TEST_F(EvalF, TraceEchoesCommandCodeAndResult) {
  Et_EvalTrace = 1;
  testing::internal::CaptureStdout();
  Et_EvalF(interp, "set a %d", 5);
  Et_GlobalEvalF(interp, "error \"%q\"", "n$o");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "set a 5\n0 5\nerror \"n\\$o\"\n1 n$o\n");
  Et_EvalTrace = 0;
  testing::internal::CaptureStdout();
  Et_EvalF(interp, "set a 6");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Security: user text placed in a quoted word by %q must come back verbatim
// and run nothing: no command substitution, no variable, no word break.
TEST_F(EvalF, QuotedWordsNeverExecuteTheirText) {
  ASSERT_EQ(Tcl_Eval(interp, "set x SUBSTITUTED; proc exit args { set ::ran 1 }; set ran 0"), TCL_OK);
  const char* hostile[] = {
      "[exit]", "$x", "${x}", "a{b}c", "{", "}", "\\", "trailing\\", "\"", "\";exit;\"",
      "a[exit]$b{c}.mag", "\\[exit\\]", "C:\\data\\new.prm", "tab\there\nline", "\xE9t\xE9",
      "[set x [exit]]", "\\u0041\\x41\\101", "$", "[", "]", ";exit",
  };
  for (const char* text : hostile) {
    ASSERT_EQ(Et_EvalF(interp, "set got \"%q\"", text), TCL_OK) << text;
    Tcl_Obj* got = Tcl_GetVar2Ex(interp, "got", nullptr, 0);
    int n = 0;
    const unsigned char* bytes = Tcl_GetByteArrayFromObj(got, &n);
    // Non-ASCII bytes arrive as the characters of the same code.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), n), text);
    ASSERT_EQ(Tcl_Eval(interp, "set ran"), TCL_OK);
    EXPECT_EQ(result(), "0") << text;
  }
}

}  // namespace
