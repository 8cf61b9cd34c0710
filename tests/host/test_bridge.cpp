// Command bridge: GvResults and its buffer, GnuParam's escaping and limit,
// the fatal-error exit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/bridge.h"
#include "host/et.h"

namespace {

// Tcl scripts run in a fresh interpreter per test drive the GvResults command, while GnuParam is
// called directly and its output then placed in a script to see what Tcl makes of it. The result
// of GvResults lands in the global gvResult, which is not part of the interpreter and keeps its
// content from one call to the next.
class Bridge : public ::testing::Test {
 protected:
  void SetUp() override {
    interp = Tcl_CreateInterp();
    Tcl_CreateCommand(interp, "GvResults", ET_COMMAND_GvResults, nullptr, nullptr);
  }
  void TearDown() override { Tcl_DeleteInterp(interp); }
  Tcl_Interp* interp = nullptr;
};

TEST_F(Bridge, GvResultsKeepsACopyOfItsOneArgument) {
  ASSERT_EQ(Tcl_Eval(interp, "set v {a [b] $c}; GvResults $v"), TCL_OK);
  EXPECT_STREQ(gvResult, "a [b] $c");
  EXPECT_STREQ(Tcl_GetStringResult(interp), "");
  for (const char* call : {"GvResults", "GvResults one two"}) {
    ASSERT_EQ(Tcl_Eval(interp, call), TCL_ERROR) << call;
    EXPECT_STREQ(Tcl_GetStringResult(interp), "Illegal call, should be GvResults <result>");
    EXPECT_STREQ(gvResult, "a [b] $c");  // left as it was
  }
  ASSERT_EQ(Tcl_Eval(interp, "GvResults {}"), TCL_OK);
  // An empty argument must give an empty string, not a null pointer.
  ASSERT_NE(gvResult, nullptr);
  EXPECT_STREQ(gvResult, "");
  std::string big(100000, 'q');
  ASSERT_EQ(Et_EvalF(interp, "GvResults %s", big.c_str()), TCL_OK);
  EXPECT_EQ(std::string(gvResult), big);
}

std::string gnu(const std::string& field) {
  // Room for the longest output, 512 characters, and the terminator.
  char dest[513];
  GnuParam(dest, field.data(), static_cast<int>(field.size()));
  return dest;
}

TEST(GnuParam, SkipsLeadingBlanksAndEscapesTheFiveSpecialCharacters) {
  EXPECT_EQ(gnu("            "), "");
  EXPECT_EQ(gnu(""), "");
  EXPECT_EQ(gnu("  a[1] $x  "), "a\\[1\\] \\$x  ");
  EXPECT_EQ(gnu("C:\\data\\new.prm"), "C:\\\\data\\\\new.prm");
  EXPECT_EQ(gnu("say \"hi\" {x}\t"), "say \\\"hi\\\" {x}\t");
  // Only the given length is read: no terminator needed.
  const char field[] = {'a', 'b', 'c', 'X', 'Y'};
  char dest[513];
  GnuParam(dest, field, 3);
  EXPECT_STREQ(dest, "abc");
}

TEST(GnuParam, OutputStopsAfter511Characters) {
  std::string plain(600, 'p');
  EXPECT_EQ(gnu("   " + plain), plain.substr(0, 511));
  // An escape that starts at the limit is completed: 512 characters.
  std::string atLimit = std::string(510, 'p') + "$$$";
  // At 510 characters there is still room, so the first $ is written with its backslash and brings
  // the total to 512; the other two are dropped.
  EXPECT_EQ(gnu(atLimit), std::string(510, 'p') + "\\$");
  std::string all(600, '[');
  std::string out = gnu(all);
  // Each bracket takes two characters: after 255 of them the length is 510, below the limit, so a
  // 256th pair is written and the output ends at 512.
  EXPECT_EQ(out.size(), 512u);
  EXPECT_EQ(out.substr(0, 4), "\\[\\[");
}

// Security: a field escaped by GnuParam and placed in a double-quoted word
// comes back as itself and runs nothing.
TEST_F(Bridge, GnuParamWordsNeverExecuteTheirText) {
  // Replacing exit by a procedure that sets ran turns an executed text into a failed check instead
  // of the end of the test program, and the value of x would show up in got if $x were
  // substituted.
  ASSERT_EQ(Tcl_Eval(interp, "set x SUBSTITUTED; proc exit args { set ::ran 1 }; set ran 0"), TCL_OK);
  const char* hostile[] = {"[exit]", "$x", "${x}", "a{b}c", "}", "\\", "end\\", "\"", "\";exit;\"",
                           "a[exit]$b{c}.mag", "\\[exit\\]", "C:\\data\\new.prm", "[set x [exit]]",
                           "\\n\\t\\u0041", "$", ";exit"};
  for (const char* text : hostile) {
    char dest[513];
    GnuParam(dest, text, static_cast<int>(std::strlen(text)));
    ASSERT_EQ(Et_EvalF(interp, "set got \"%s\"", dest), TCL_OK) << text;
    EXPECT_STREQ(Tcl_GetVar(interp, "got", 0), text);
    EXPECT_STREQ(Tcl_GetVar(interp, "ran", 0), "0") << text;
  }
}

TEST(GvFatalError, WritesTheMessageAndExitsWithMinusOne) {
  // The system keeps only the low eight bits of the exit status, so -1 is seen as 255.
  EXPECT_EXIT(GvFatalError("Failed to allocate memory"), ::testing::ExitedWithCode(255),
              "^Fatal Error: Failed to allocate memory\n$");
}

}  // namespace
