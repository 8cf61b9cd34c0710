// The built-in file set and its view through Tcl's file system, in a plain
// Tcl interpreter (no Tk) working in a fresh temporary directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "host/builtin.h"
#include "host/builtin_fs.h"
#include "host/builtin_names.h"
#include "host/et.h"
#include "host/host.h"
#include "host/source.h"

// The file set of this test program; the host's start-up pieces link to it.
namespace {
const char kScript[] = "set sourced yes\nset here [info level]\n";
const char kHelp[] = "Help text\nsecond line\n";
const char kNested[] = "nested\n";
}  // namespace
EtFile Et_FileSet[] = {
    {"quarne.tcl", kScript, static_cast<int>(sizeof kScript - 1), nullptr},
    {"quarne.hlp", kHelp, static_cast<int>(sizeof kHelp - 1), nullptr},
    {"sub/nested.txt", kNested, static_cast<int>(sizeof kNested - 1), nullptr},
    {nullptr, nullptr, 0, nullptr},
};
const char* const Et_ConsoleScript = "# console\n";
const int Et_ConsoleScript_size = 10;
const EtCmd Et_CmdSet[] = {{nullptr, nullptr}};
const char Et_MainScript[] = "quarne.tcl";

namespace {

TEST(BuiltinNames, HashIsCaseBlindAndTakesBackslashForSlash) {
  // Worked by hand: h = (h << 5) ^ h ^ c over the translated bytes.
  EXPECT_EQ(FilenameHash("a"), 97 % 71);
  EXPECT_EQ(FilenameHash("ab"), ((97 << 5) ^ 97 ^ 98) % 71);
  // Byte 233 reads as -23, so h is negative and its magnitude is taken.
  EXPECT_EQ(FilenameHash("\xE9"), 23);
  EXPECT_EQ(FilenameHash("QUARNE.TCL"), FilenameHash("quarne.tcl"));
  EXPECT_EQ(FilenameHash("sub\\Nested.TXT"), FilenameHash("sub/nested.txt"));
  for (const char* name : {"", "x", "a much longer file name with many bytes.tcl", "\xFF\xFE\x80"}) {
    int h = FilenameHash(name);
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 71);
  }
  EXPECT_TRUE(FilenameCmp("quarne.tcl", "QuArNe.TcL"));
  EXPECT_TRUE(FilenameCmp("a/b", "A\\B"));
  EXPECT_FALSE(FilenameCmp("quarne.tcl", "quarne.tc"));
  EXPECT_FALSE(FilenameCmp("quarne.tc", "quarne.tcl"));
  EXPECT_FALSE(FilenameCmp("a_b", "a/b"));
}

TEST(BuiltinNames, FindsCompiledInFilesAndLaterOnesHideEarlier) {
  int size = -1;
  EXPECT_EQ(FindBuiltinFile("Quarne.HLP", &size), kHelp);
  EXPECT_EQ(size, static_cast<int>(std::strlen(kHelp)));
  EXPECT_EQ(FindBuiltinFile("sub\\nested.txt"), kNested);
  EXPECT_EQ(FindBuiltinFile("nested.txt"), nullptr);
  EXPECT_EQ(FindBuiltinFile("quarne.hl"), nullptr);
  static const char later[] = "later";
  char name[] = "HIDE/me.txt";
  Et_NewBuiltinFile("hide/me.txt", "first", 5);
  Et_NewBuiltinFile(name, later, 5);
  name[0] = 'X';  // the host keeps its own copy of the name
  EXPECT_EQ(FindBuiltinFile("hide\\ME.txt", &size), later);
  EXPECT_EQ(size, 5);
}

// A Tcl interpreter with the built-in file system and the host's file
// commands, working in a temporary directory that holds one disk file.
class BuiltinFs : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/quarne-builtin-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    FILE* f = std::fopen("disk.txt", "w");
    std::fputs("from disk\n", f);
    std::fclose(f);
    Et_InstallFileHooks();
    interp = Tcl_CreateInterp();
    Et_CreateFileCommands(interp);
    // The process may have changed directory behind Tcl's back.
    ASSERT_EQ(Tcl_Eval(interp, ("cd " + dir).c_str()), TCL_OK);
  }
  void TearDown() override {
    Tcl_DeleteInterp(interp);
    ASSERT_EQ(chdir(oldDir), 0);
    std::system(("rm -rf " + dir).c_str());
  }
  std::string eval(const std::string& script) {
    int code = Tcl_Eval(interp, script.c_str());
    std::string r = Tcl_GetStringResult(interp);
    EXPECT_EQ(code, TCL_OK) << script << ": " << r;
    return r;
  }
  std::string dir;
  char oldDir[4096];
  Tcl_Interp* interp = nullptr;
};

TEST_F(BuiltinFs, NamesResolveAsWrittenOrRelativeToTheCurrentDirectory) {
  EXPECT_EQ(eval("file exists quarne.hlp"), "1");
  EXPECT_EQ(eval("file exists QUARNE.HLP"), "1");
  EXPECT_EQ(eval("file readable Quarne.hlp"), "1");
  EXPECT_EQ(eval("file exists sub\\\\nested.txt"), "1");
  EXPECT_EQ(eval("file exists ./quarne.hlp"), "1");
  EXPECT_EQ(eval("file exists [file join [pwd] quarne.hlp]"), "1");
  EXPECT_EQ(eval("file exists [file normalize quarne.hlp]"), "1");
  EXPECT_EQ(eval("file exists /quarne.hlp"), "0");
  EXPECT_EQ(eval("file exists ../quarne.hlp"), "0");
  EXPECT_EQ(eval("file exists nothing.here"), "0");
  EXPECT_EQ(eval("file size quarne.hlp"), std::to_string(std::strlen(kHelp)));
  EXPECT_EQ(eval("file exists builtin:/probe.tcl"), "0");
  Et_NewBuiltinFile("builtin:/probe.tcl", Et_ConsoleScript, Et_ConsoleScript_size);
  EXPECT_EQ(eval("file exists builtin:/probe.tcl"), "1");
  EXPECT_EQ(eval("file exists [file join [pwd] builtin:/probe.tcl]"), "1");
  // Writing and executing are asked of the disk, where there is no such file.
  EXPECT_EQ(eval("file writable quarne.hlp"), "0");
  EXPECT_EQ(eval("file executable quarne.hlp"), "0");
  EXPECT_EQ(eval("file writable disk.txt"), "1");
}

TEST_F(BuiltinFs, ChannelsReadTheBytesAndClampSeeks) {
  EXPECT_EQ(eval("set f [open quarne.hlp w]; regexp {^etbi_[0-9a-f]+_[0-9a-f]+$} $f"), "1");
  EXPECT_EQ(eval("read $f"), kHelp);
  EXPECT_EQ(eval("read $f"), "");
  EXPECT_EQ(eval("list [seek $f -100 start] [tell $f] [gets $f]"), "{} 0 {Help text}");
  EXPECT_EQ(eval("seek $f 1000 start; list [tell $f] [read $f] [eof $f]"),
            std::to_string(std::strlen(kHelp)) + " {} 1");
  EXPECT_EQ(eval("seek $f -5 end; read $f"), "line\n");
  EXPECT_EQ(eval("seek $f 2 start; seek $f 3 current; read $f 4"), "text");
  EXPECT_EQ(eval("seek $f -1000 current; tell $f"), "0");
  EXPECT_EQ(eval("list [catch {puts $f x} m] [read $f 4]"), "1 Help");
  EXPECT_EQ(eval("close $f"), "");
  // Each channel gets the next number.
  EXPECT_EQ(eval("set a [open quarne.tcl]; set b [open quarne.tcl];"
                 "scan $a etbi_%x_%x p1 n1; scan $b etbi_%x_%x p2 n2; close $a; close $b;"
                 "list [expr {$p1 == $p2}] [expr {$n2 - $n1}]"),
            "1 1");
  EXPECT_EQ(eval("set f [open disk.txt]; set t [read $f]; close $f; set t"), "from disk\n");
  EXPECT_EQ(eval("set f [open QUARNE.HLP r+]; set t [gets $f]; close $f; set t"), "Help text");
}

TEST_F(BuiltinFs, SourceEvaluatesBuiltinFilesHereAndDiskFilesAsTclDoes) {
  EXPECT_EQ(eval("proc p {} { source QUARNE.TCL; list $sourced $here }; p"), "yes 1");
  EXPECT_EQ(eval("set f [open disk.tcl w]; puts $f {set fromDisk 1; return done}; close $f;"
                 "source disk.tcl"),
            "done");
  EXPECT_EQ(eval("source -encoding utf-8 quarne.tcl; set sourced"), "yes");
  EXPECT_EQ(eval("list [catch {source} m] $m"), "1 {wrong # args: should be \"source FILENAME\"}");
  EXPECT_EQ(eval("list [catch {source a b} m] $m"), "1 {wrong # args: should be \"source FILENAME\"}");
  EXPECT_EQ(eval("lindex [list [catch {source missing.tcl} m] $m] 0"), "1");
}

TEST_F(BuiltinFs, ErrorInBuiltinScriptNamesFileAndLine) {
  eval("Et_NewBuiltinFile failing.tcl \"set a 1\\nset b 2\\nerror {broken here}\\n\"");
  EXPECT_EQ(eval("list [catch {source failing.tcl} m] $m"), "1 {broken here}");
  std::string info = eval("set errorInfo");
  EXPECT_NE(info.find("broken here"), std::string::npos);
  // The script's own trace, then where in the file, then the source call.
  EXPECT_NE(info.find("\"error {broken here}\"\n    (file \"failing.tcl\" line 3)\n"
                      "    invoked from within\n\"source failing.tcl\""),
            std::string::npos)
      << info;

  std::string longName(200, 'n');
  eval("Et_NewBuiltinFile " + longName + " {error x}");
  eval("catch {source " + longName + "}");
  info = eval("set errorInfo");
  EXPECT_NE(info.find("(file \"" + longName.substr(0, 150) + "\" line 1)"), std::string::npos);
  EXPECT_EQ(info.find(longName.substr(0, 151)), std::string::npos);

  // Other completion codes count as success.
  eval("Et_NewBuiltinFile breaks.tcl break");
  EXPECT_EQ(eval("catch {source breaks.tcl}"), "0");
}

TEST_F(BuiltinFs, NewBuiltinFileCommandCopiesBytesAndHidesEarlierFiles) {
  EXPECT_EQ(eval("list [catch {Et_NewBuiltinFile only} m] $m"),
            "1 {wrong # args: should be \"Et_NewBuiltinFile filename data\"}");
  EXPECT_EQ(eval("Et_NewBuiltinFile Quarne.HLP {replaced help}"), "");
  EXPECT_EQ(eval("set f [open quarne.hlp]; set t [read $f]; close $f; set t"), "replaced help");
  // A name that was a disk file before becomes built-in at once.
  EXPECT_EQ(eval("file exists later.txt"), "0");
  eval("Et_NewBuiltinFile later.txt [binary format c* {0 1 255}]");
  EXPECT_EQ(eval("file size later.txt"), "3");
  EXPECT_EQ(eval("set f [open later.txt]; fconfigure $f -translation binary;"
                 "binary scan [read $f] cu* v; close $f; set v"),
            "0 1 255");
  int size = 0;
  const char* data = FindBuiltinFile("later.txt", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(data[3], '\0');  // a NUL follows the copied bytes
}

}  // namespace
