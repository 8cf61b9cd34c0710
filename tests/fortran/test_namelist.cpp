// The NAMELIST engine's own contract: its messages, that a refused group
// assigns nothing, tables of other shapes than the command file's, and
// inputs of any size and content. Agreement with gfortran's reading is
// checked in test_namelist_gfortran.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <stdlib.h>

#include "fortran/namelist.h"
#include "tests/fortran/parms_table.h"

namespace {

using fortran::NamelistError;
using fortran::NamelistItem;
using fortran::NmlKind;

// Inline texts are given to the NAMELIST reader and its status, message and stored values are
// checked. Most tests create a Parms, read into its item table through read_parms(), and then look
// at single variables or at dump(), which serves as a snapshot for "nothing changed" and "same
// result" checks. The table-shape test passes its own items straight to namelist_read(), and the
// last test goes through Parms::read() with a real file. Variables are addressed by their position
// in the Parms table, so reordering that table breaks the indexes used here.
int read_parms(Parms& p, const std::string& text, NamelistError* err) {
  return fortran::namelist_read(text.data(), text.size(), "parms", p.items.data(),
                                static_cast<int>(p.items.size()), err);
}

TEST(Namelist, ErrorsSayWhatAndWhere) {
  struct Case {
    const char* input;
    int status;
    const char* message;
  } cases[] = {
      {"$parms\n vex=1.\n foo=2. /\n", fortran::kNmlUnknownName, "line 3: unknown name 'foo' in group parms"},
      {"vex=1.\n", fortran::kNmlNoGroup, "no group $parms or &parms"},
      {"", fortran::kNmlNoGroup, "no group"},
      {"$parms vex=1.\n", fortran::kNmlUnterminated, "line 2: group parms is not ended"},
      {"$parms hfile='abc\n\n", fortran::kNmlUnterminated, "text for hfile is not closed"},
      {"$parms xxx=1.,2.,3. /", fortran::kNmlTooMany, "too many values for xxx"},
      {"$parms xxx=3*1. /", fortran::kNmlTooMany, "too many values for xxx"},
      {"$parms iave=1.5 /", fortran::kNmlBadValue, "'1.5' is not an integer value for iave"},
      {"$parms vex=1.2.3 /", fortran::kNmlBadValue, "'1.2.3' is not a real value for vex"},
      {"$parms vex='x' /", fortran::kNmlBadValue, "vex takes a number, not a text"},
      {"$parms hfile=abc.mag /", fortran::kNmlUnknownName, "unknown name 'abc'"},
      {"$parms hfile=.mag /", fortran::kNmlBadValue, "the text for hfile must be in quotes"},
      {"$parms xxx(3)=1. /", fortran::kNmlTooMany, "subscript out of range for xxx (1 to 2)"},
      // Numbers beyond int: no overflow, an error naming the item.
      {"$parms xxx(::5555555555)=1. /", fortran::kNmlTooMany, "stride out of range for xxx"},
      {"$parms xxx(1:2:-5555555555)=1. /", fortran::kNmlTooMany, "stride out of range for xxx"},
      {"$parms xxx(5555555555)=1. /", fortran::kNmlTooMany, "subscript out of range for xxx"},
      {"$parms vex(1)=1. /", fortran::kNmlSyntax, "vex is not an array"},
      {"$parms vex 1. /", fortran::kNmlSyntax, "'=' expected after vex"},
      {"$parms xxx=0*1. /", fortran::kNmlBadValue, "zero repeat count for xxx"},
      {"$parms vex=+ /", fortran::kNmlBadValue, "'+' is not a real value for vex"},
      {"$parms vex=1. &other /", fortran::kNmlSyntax, "'&other' inside group parms"},
      {"$parms \x01 /", fortran::kNmlSyntax, "unexpected byte 0x01 where a name is expected"},
      {"$parms hfile='a'b' /", fortran::kNmlBadValue, "separator expected after the text for hfile"},
  };
  for (const Case& c : cases) {
    // New variables for each row, so no row depends on what an earlier one stored.
    Parms p;
    NamelistError err;
    EXPECT_EQ(read_parms(p, c.input, &err), c.status) << c.input;
    EXPECT_EQ(err.status, c.status) << c.input;
    EXPECT_NE(std::strstr(err.message, c.message), nullptr) << c.input << " gave: " << err.message;
  }
}

TEST(Namelist, ARefusedGroupAssignsNothing) {
  Parms p;
  const std::string before = p.dump();
  NamelistError err;
  // The fault, einc=x, comes last, after valid reals, an integer, a text and an array. A reader
  // that stored values as it met them would have changed all of these by then.
  EXPECT_LT(read_parms(p, "&parms vex=5., iave=3, hfile='new', xxx=1.,2.\n efield=2 einc=x /", &err), 0);
  EXPECT_EQ(p.dump(), before);
  // The same group without the fault assigns everything.
  EXPECT_EQ(read_parms(p, "&parms vex=5., iave=3, hfile='new', xxx=1.,2.\n efield=2 /", &err), 0);
  EXPECT_EQ(p.reals[9][0], 5.0f);
  EXPECT_EQ(p.ints[3], 3);
  // Four characters are compared for a text of three, which checks the blank padding as well.
  EXPECT_EQ(std::string(p.text[2], 4), "new ");
  EXPECT_EQ(p.reals[45][1], 2.0f);
}

TEST(Namelist, TablesOfOtherShapes) {
  int n[5] = {0, 0, 0, 0, 0};
  char names[3][4];
  // Dots rather than blanks, so an element that was not filled or not padded shows up in the
  // comparison.
  std::memset(names, '.', sizeof names);
  float x = 0.0f;
  const NamelistItem items[] = {
      {"N", NmlKind::Integer, n, 5, 0},
      {"names", NmlKind::Text, names, 3, 4},
      {"x", NmlKind::Real, &x, 1, 0},
  };
  // The stride picks elements 1, 3 and 5 for the three sevens, n(2) fills the second, and the
  // fourth keeps its 0. The group and item names differ in case from the table's, and values are
  // separated by commas as well as blanks.
  const std::string text = "junk\n&grid n(1:5:2)=3*7, names=2*'ab','cdefg' n(2)=-1 X=2.5E1 &end\n";
  NamelistError err;
  ASSERT_EQ(fortran::namelist_read(text.data(), text.size(), "GRID", items, 3, &err), 0) << err.message;
  EXPECT_EQ(n[0], 7);
  EXPECT_EQ(n[1], -1);
  EXPECT_EQ(n[2], 7);
  EXPECT_EQ(n[3], 0);
  EXPECT_EQ(n[4], 7);
  // The three fields of four characters lie side by side without terminators, so twelve bytes show
  // them all: 'ab' twice with padding, then 'cdefg' cut to four.
  EXPECT_EQ(std::string(names[0], 12), "ab  ab  cdef");
  EXPECT_EQ(x, 25.0f);
  // A name without storage is accepted and checked, and keeps nothing.
  const NamelistItem ignoring[] = {{"N", NmlKind::Integer, nullptr, 5, 0},
                                   {"names", NmlKind::Text, nullptr, 3, 4},
                                   {"x", NmlKind::Real, &x, 1, 0}};
  EXPECT_EQ(fortran::namelist_read(text.data(), text.size(), "grid", ignoring, 3, &err), 0);
  // The same group with 1.5 for an integer: a null storage pointer must not switch off the check
  // of the value.
  const std::string bad = "&grid n(1:5:2)=3*7, names=2*'ab','cdefg' n(2)=1.5 /";
  EXPECT_EQ(fortran::namelist_read(bad.data(), bad.size(), "grid", ignoring, 3, &err), fortran::kNmlBadValue);
  // The group name is the caller's: a table read for "parms" skips it.
  EXPECT_EQ(fortran::namelist_read(text.data(), text.size(), "parms", items, 3, &err), fortran::kNmlNoGroup);
}

TEST(Namelist, TextsKeepEveryByteAndTheFieldLength) {
  Parms p;
  NamelistError err;
  std::string text = "&parms hfile='a";
  // Appended on its own because a string literal converted to std::string would end at its first
  // zero byte.
  text += '\0';
  text += "b\xff', compon='xyz', titlx='' /";
  ASSERT_EQ(read_parms(p, text, &err), 0) << err.message;
  // The explicit length of 5 is needed for the same zero byte; the fifth character is the padding
  // after the three bytes and 0xFF.
  EXPECT_EQ(std::string(p.text[2], 5), std::string("a\0b\xff ", 5));
  EXPECT_EQ(p.text[21][0], 'x');
  // An empty text is a value: it blanks the whole field instead of leaving the old content.
  EXPECT_EQ(std::string(p.text[17], 20), std::string(20, ' '));
}

TEST(Namelist, HugeInputs) {
  Parms p;
  NamelistError err;
  std::string junk(3 << 20, 'a');  // one 3 MB line before the group
  EXPECT_EQ(read_parms(p, junk + "\n&parms vex=2. /", &err), 0) << err.message;
  EXPECT_EQ(p.reals[9][0], 2.0f);
  EXPECT_EQ(read_parms(p, "&parms vex=" + std::string(1 << 20, '1') + " /", &err), fortran::kNmlBadValue);
  EXPECT_NE(std::strstr(err.message, "too long"), nullptr);
  EXPECT_EQ(read_parms(p, "&parms " + std::string(100000, 'v') + "=1. /", &err), fortran::kNmlUnknownName);
  // The name is far longer than the message buffer, so the message has to be cut and still end
  // inside it.
  EXPECT_LT(std::strlen(err.message), sizeof err.message);
  ASSERT_EQ(read_parms(p, "&parms hfile='" + std::string(1 << 20, 'z') + "' /", &err), 0);
  // A text longer than its field is no error; the field keeps the first characters.
  EXPECT_EQ(std::string(p.text[2], 56), std::string(56, 'z'));
  EXPECT_EQ(read_parms(p, "&parms hfile='" + std::string(1 << 20, 'z'), &err), fortran::kNmlUnterminated);
  std::string many = "&parms";
  // Assigning the same name again is allowed, here 100000 times in one group.
  for (int i = 0; i < 100000; ++i) many += " vex=1.,";
  EXPECT_EQ(read_parms(p, many + "/", &err), 0) << err.message;
}

// Random inputs made of the characters that matter to the reader: never a
// crash or overrun; either accepted, or refused with a message and nothing
// assigned.
TEST(Namelist, AnyBytesAreReadOrRefusedCleanly) {
  const char alphabet[] = "$&/=,;'\"*()!:\n\r\t 0123456789.eEdD+-_abcxyzvexhfilINFnan\x00\x01\xff";
  const char* names[] = {"vex", "xxx", "hfile", "iave", "compon", "xxx(2)", "hfile(2:3)", "parms", "end"};
  // The fixed seed, used with plain remainders instead of a library distribution, gives the same
  // inputs on every run and platform, so a failing round can be repeated.
  std::mt19937 rng(12345);
  Parms fresh;
  const std::string defaults = fresh.dump();
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    // Rounds divisible by 3 get no group start; of the others, odd ones start with $parms and even
    // ones with &parms. Together with the " /" added every fourth round, rounds 4 and 8 out of
    // each 12 have both a start and an end, which keeps the accepted path in use.
    std::string s = (round % 3 == 0) ? "" : (round % 2 ? "$parms " : "&parms\n");
    int len = static_cast<int>(rng() % 80);
    for (int i = 0; i < len; ++i) {
      if (rng() % 6 == 0) {
        s += names[rng() % 9];
        s += "=";
      } else {
        // The size less one leaves out only the literal's own terminator; the zero byte written
        // inside the alphabet can still be drawn.
        s += alphabet[rng() % (sizeof alphabet - 1)];
      }
    }
    if (round % 4 == 0) s += " /";
    Parms p;
    NamelistError err;
    int st = read_parms(p, s, &err);
    if (st == 0) {
      ++accepted;
      // What was accepted reads the same again.
      Parms q;
      // The second read goes into fresh variables, so a result that depended on leftover or
      // uninitialized state would differ.
      EXPECT_EQ(read_parms(q, s, &err), 0);
      EXPECT_EQ(p.dump(), q.dump());
    } else {
      ASSERT_LT(st, 0);
      EXPECT_NE(err.message[0], 0) << s;
      EXPECT_EQ(p.dump(), defaults) << s;
    }
  }
  // Makes sure the rounds did not all end in refusal, which would leave the reread check untried.
  EXPECT_GT(accepted, 100);
}

TEST(Namelist, FromAFile) {
  Parms p;
  NamelistError err;
  EXPECT_EQ(p.read("/nonexistent/command.nml", &err), fortran::kNmlOpen);
  EXPECT_NE(std::strstr(err.message, "cannot open /nonexistent/command.nml"), nullptr);
  // mkstemp() writes the chosen name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char path[] = "/tmp/quarne_nml_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // The stream takes over the descriptor, so fclose() closes both; it also flushes the text before
  // the file is read back.
  std::FILE* f = fdopen(fd, "w");
  std::fputs("$parms\nhfile='FFLA.mag'\nefield=49638.\neinc=61.9\nvex=1.\n$\n", f);
  std::fclose(f);
  ASSERT_EQ(p.read(path, &err), 0) << err.message;
  EXPECT_EQ(std::string(p.text[2], 9), "FFLA.mag ");
  EXPECT_EQ(p.reals[5][0], 49638.0f);
  EXPECT_EQ(p.reals[6][0], 61.9f);
  std::remove(path);
}

}  // namespace
