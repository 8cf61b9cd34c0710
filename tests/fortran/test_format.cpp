// The edit-format module's own contract: which formats it refuses, how it
// reports items that do not fit, buffers that are too small, and the
// convenience entries. The rendering itself is checked against gfortran in
// test_format_gfortran.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fortran/format.h"

namespace {

using fortran::FortranArg;
using fortran::Format;

// A refused format must be harmless to use afterwards: it carries a message, and writing with it
// returns kFormatBad instead of starting to edit the item.
TEST(Format, RefusesMalformedFormatsWithAMessage) {
  const char* bad[] = {
      "",          "F6.2",        "(F6.2",       "(F6)",        "(E12)",     "(G16)",
      "(I)",       "(F6.)",       "(Q5)",        "('abc)",      "(3Habc",    "(0I5)",
      "(+5X)",     "(P,F6.2)",    "(TL)",        "(BQ)",        "(ES12.4)",  "(L2)",
      "(E12.4E)",  "(F256.2)",    "(F6.100)",    "(E0.3)",      "(40P,F6.2)", "(5)", "(40000I2)", "(T40000,I2)",
      "((((((((((((I2))))))))))))",
  };
  for (const char* text : bad) {
    Format f(text);
    EXPECT_FALSE(f.ok()) << text;
    EXPECT_NE(f.error()[0], 0) << text;
    char buf[32];
    FortranArg one[] = {1.0f};
    EXPECT_EQ(fortran::fortran_write(buf, sizeof buf, f, one, 1), fortran::kFormatBad) << text;
  }
}

// A format whose repeats multiply out past a million steps is refused as it
// is parsed, at once; one just under the bound is taken.
TEST(Format, RepeatsThatMultiplyOutAreRefusedAtParse) {
  const auto start = std::chrono::steady_clock::now();
  // The first repeats its inner skip 9603 * 9603 = 92,217,609 times and the second its slash 100
  // million times. The third comes to about 2 to the power 105, past a 64-bit integer, so the
  // count has to be stopped before it wraps.
  for (const char* text : {"(9603(9603(TR2))(TR2))", "(100(100(100(100(/)))))",
                           "(32767(32767(32767(32767(32767(32767(32767(1X))))))))"}) {
    Format f(text);
    EXPECT_FALSE(f.ok()) << text;
    EXPECT_NE(std::strstr(f.error(), "repeats too much"), nullptr) << f.error();
  }
  // The limit covers all three parses together, which leaves no time for expanding the repeats
  // step by step.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  EXPECT_TRUE(Format("(499(999(1X)),I2)").ok());
  EXPECT_TRUE(Format("(3G16.6)").ok());
}

TEST(Format, AcceptsTheRuntimeFormsOfDescriptors) {
  // Blanks anywhere outside literals, any case, commas left out after P and
  // around literals and slashes, text after the closing parenthesis.
  struct Case {
    // Both values are 1.5, and items says how many of them are passed. In the last row the second
    // item outlives the format, which starts again on a new record, hence the newline.
    const char* fmt;
    int items;
    const char* out;
  } cases[] = {
      {" ( 2 F 6 . 2 ) ", 2, "  1.50  1.50"},
      {"(1pe11.3)", 1, "  1.500E+00"},
      {"('x'f5.1'y')", 1, "x  1.5y"},
      {"(F4.1/F4.1)", 2, " 1.5\n 1.5"},
      {"(F4.1) trailing text", 1, " 1.5"},
      {"(2(F4.1))", 2, " 1.5 1.5"},
      {"(F4.1)", 2, " 1.5\n 1.5"},
  };
  for (const Case& c : cases) {
    char buf[64];
    FortranArg v[] = {1.5f, 1.5f};
    int n = fortran::fortran_format(buf, sizeof buf, c.fmt, v, c.items);
    EXPECT_EQ(std::string(buf), c.out) << c.fmt;
    // The result counts the newlines between records but not the closing NUL: " 1.5\n 1.5" gives
    // 9.
    EXPECT_EQ(n, static_cast<int>(std::string(c.out).size())) << c.fmt;
  }
}

// Items aren't converted to suit the descriptor: an integer under F is refused just like a real
// under I.
TEST(Format, ItemOfTheWrongKindIsAnError) {
  char buf[64];
  FortranArg real[] = {1.0f}, integer[] = {1}, text[] = {fortran::ftext("ab")};
  EXPECT_EQ(fortran::fortran_format(buf, 64, "(I5)", real, 1), fortran::kFormatType);
  EXPECT_EQ(fortran::fortran_format(buf, 64, "(F5.1)", integer, 1), fortran::kFormatType);
  EXPECT_EQ(fortran::fortran_format(buf, 64, "(E9.2)", text, 1), fortran::kFormatType);
  EXPECT_EQ(fortran::fortran_format(buf, 64, "(A4)", real, 1), fortran::kFormatType);
  // What was written before the faulty item stays in the buffer.
  FortranArg mixed[] = {7, 1.0f};
  EXPECT_EQ(fortran::fortran_format(buf, 64, "(I3,I3)", mixed, 2), fortran::kFormatType);
  EXPECT_STREQ(buf, "  7");
}

TEST(Format, ItemsLeftWithoutADataDescriptorAreAnError) {
  char buf[64];
  FortranArg v[] = {1, 2};
  // Starting the format again could never use up an item here, so this has to end as an error and
  // not as a loop.
  EXPECT_EQ(fortran::fortran_format(buf, 64, "('no items')", v, 2), fortran::kFormatNoData);
  // Without items the literals are written up to the first data descriptor.
  EXPECT_EQ(fortran::fortran_format(buf, 64, "('a',I3,'b')", nullptr, 0), 1);
  EXPECT_STREQ(buf, "a");
}

TEST(Format, TooSmallBufferIsReportedAndStaysTerminated) {
  static const Format kRecord("(3F12.3,3F10.3,3F8.2,F11.6,F6.2,I5,3A8)");
  FortranArg v[] = {1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 11.f, 12,
                    fortran::ftext("     msw"), fortran::ftext("     mag"), fortran::ftext("   sheet")};
  char big[200];
  // The widths add up to 36 + 30 + 24 + 11 + 6 + 5 + 24 = 136.
  EXPECT_EQ(fortran::fortran_write(big, sizeof big, kRecord, v, 15), 136);
  // Capacity includes the NUL. 1 leaves room for nothing else, 12 is one short of the first field,
  // 13 holds exactly that field, and 136 lacks only the place for the NUL.
  for (int cap : {1, 2, 12, 13, 136}) {
    char small[200];
    // The filling makes a missing NUL visible, since strlen would then run on past the capacity.
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(fortran::fortran_write(small, cap, kRecord, v, 15), fortran::kFormatCapacity) << cap;
    ASSERT_LT(std::strlen(small), static_cast<size_t>(cap)) << cap;
    EXPECT_EQ(std::string(small), std::string(big, std::strlen(small))) << cap;
  }
  EXPECT_EQ(fortran::fortran_write(big, 137, kRecord, v, 15), 136);
  // Skipping with X or T far past the buffer is no overrun either.
  char buf[16];
  FortranArg one[] = {1};
  // Moving the position isn't an error by itself. Here I2 must be written at column 32000, which
  // fails; in the next line nothing follows the skips, so the length stays 2.
  EXPECT_EQ(fortran::fortran_format(buf, 16, "(T32000,I2)", one, 1), fortran::kFormatCapacity);
  EXPECT_EQ(fortran::fortran_format(buf, 16, "(I2,32000X,32000X)", one, 1), 2);
  // The two TL go back farther than the skip went forward and stop at the left margin, so 'a'
  // replaces the blank of " 1".
  EXPECT_EQ(fortran::fortran_format(buf, 16, "(I2,32000X,TL32000,TL32000,'a')", one, 1), 2);
  EXPECT_STREQ(buf, "a1");
}

TEST(Format, TextItemsOfAnyLengthAndNoNul) {
  char field[5] = {'a', 'b', 'c', 'd', 'e'};  // a fixed field, no NUL
  char buf[400];
  FortranArg v[] = {FortranArg(field, 5)};
  fortran::fortran_format(buf, sizeof buf, "('[',A,']',A3,A7)", nullptr, 0);
  EXPECT_STREQ(buf, "[");
  FortranArg three[] = {v[0], v[0], v[0]};
  // A without a width takes the item's own length, 5. A3 keeps the leftmost three characters, and
  // A7 puts two blanks in front.
  fortran::fortran_format(buf, sizeof buf, "('[',A,']',A3,A7)", three, 3);
  EXPECT_STREQ(buf, "[abcde]abc  abcde");
  std::string longtext(300, 'q');
  FortranArg l[] = {fortran::ftext(longtext.c_str())};
  EXPECT_EQ(fortran::fortran_format(buf, sizeof buf, "(A)", l, 1), 300);
}

TEST(Format, FileAndVariadicEntries) {
  static const Format kPair("(2G16.6)");
  char buf[64];
  EXPECT_EQ(fortran::fortran_sprintf(buf, sizeof buf, kPair, 1.5f, -0.25f), 32);
  // G16.6 keeps six significant digits and ends in four blanks where an exponent would stand. That
  // gives 1.50000 with five decimals but -0.250000 with six.
  EXPECT_STREQ(buf, "     1.50000       -0.250000    ");
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  FortranArg v[] = {1, 2, 3};
  static const Format kTwo("(2I3)");
  // The file entry ends the last record with a newline as well: 7 characters for "  1  2\n" and 4
  // for "  3\n".
  EXPECT_EQ(fortran::fortran_fwrite(f, kTwo, v, 3), 11);
  std::rewind(f);
  // Zero filling supplies the NUL that fread doesn't write, which the string comparison below
  // needs.
  char text[32] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, f), 11u);
  EXPECT_STREQ(text, "  1  2\n  3\n");
  std::fclose(f);
}

TEST(Format, StatusTexts) {
  for (int st : {fortran::kFormatBad, fortran::kFormatCapacity, fortran::kFormatType, fortran::kFormatNoData})
    EXPECT_STRNE(fortran::format_status_text(st), "ok");
  // Errors and character counts share one return value, so a count such as 5 must read as success.
  EXPECT_STREQ(fortran::format_status_text(5), "ok");
}

}  // namespace

namespace {

using fortran::FortranItem;

TEST(FormatRead, RecordsAndConsumedCharacters) {
  // Two records through '/', then reversion onto a third; CR LF line ends.
  const char text[] = "   1   2\r\n   3\n   4   5\nrest";
  int a[5] = {0, 0, 0, 0, 0};
  FortranItem in[] = {&a[0], &a[1], &a[2], &a[3], &a[4]};
  Format f("(2I4/I4)");
  // The '/' after the fifth item still moves to the record "rest", which
  // the read then finishes.
  int n = fortran::fortran_read(text, static_cast<int>(std::strlen(text)), f, in, 5);
  EXPECT_EQ(n, static_cast<int>(std::strlen(text)));
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(a[1], 2);
  EXPECT_EQ(a[2], 3);
  EXPECT_EQ(a[3], 4);
  EXPECT_EQ(a[4], 5);
  // Three items end the read in the second record.
  EXPECT_EQ(fortran::fortran_read(text, static_cast<int>(std::strlen(text)), f, in, 3), 15);
  // One record read, consumed through its newline only.
  int x = 0;
  FortranItem one[] = {&x};
  EXPECT_EQ(fortran::fortran_read("  42\n  43\n", 10, Format("(I4)"), one, 1), 5);
  EXPECT_EQ(x, 42);
  // The end of the text closes a record just as a newline does, and nothing is added to the count
  // for it.
  EXPECT_EQ(fortran::fortran_read("  44", 4, Format("(I4)"), one, 1), 4);
  EXPECT_EQ(x, 44);
}

// The items are shared by all cases and start from known values. In the second case the 12 is
// readable before "x.5" fails, so values must be held back until the whole read has succeeded.
TEST(FormatRead, FailuresChangeNoItem) {
  int i = 7;
  float r = 7.0f;
  char t[4] = {'k', 'e', 'e', 'p'};
  FortranItem in[] = {&i, &r, FortranItem(t, 4)};
  struct Case {
    const char* fmt;
    const char* text;
    int status;
  } cases[] = {
      {"(I3,F5.1,A4)", " 12  1.5abcd", 0},
      {"(I3,F5.1,A4)", " 12  x.5abcd", fortran::kFormatInput},
      {"(I3,F5.1,A4)", "1.2  1.5abcd", fortran::kFormatInput},
      {"(I3/F5.1,A4)", " 12", fortran::kFormatEnd},
      {"(I3/F5.1,A4)", " 12\n", fortran::kFormatEnd},
      {"(I3,'x',F5.1,A4)", " 12x  1.5abcd", fortran::kFormatBad},
      {"(F3.0,F5.1,A4)", " 12  1.5abcd", fortran::kFormatType},
      {"(I3,F5.1,I4)", " 12  1.5abcd", fortran::kFormatType},
      {"(I0,F5.1,A4)", " 12  1.5abcd", fortran::kFormatBad},
      {"(F5.1", " 12  1.5abcd", fortran::kFormatBad},
  };
  for (const Case& c : cases) {
    int st = fortran::fortran_read(c.text, static_cast<int>(std::strlen(c.text)), Format(c.fmt), in, 3);
    if (c.status == 0) {
      EXPECT_GT(st, 0) << c.fmt;
      EXPECT_EQ(i, 12);
      EXPECT_EQ(r, 1.5f);
      EXPECT_EQ(std::string(t, 4), "abcd");
      // Put the start values back, as the failing cases that follow compare against them.
      i = 7;
      r = 7.0f;
      std::memcpy(t, "keep", 4);
    } else {
      EXPECT_EQ(st, c.status) << c.fmt << " on '" << c.text << "'";
      EXPECT_EQ(i, 7) << c.fmt;
      EXPECT_EQ(r, 7.0f) << c.fmt;
      EXPECT_EQ(std::string(t, 4), "keep") << c.fmt;
    }
  }
}

TEST(FormatRead, WriteThenReadGivesTheSameValues) {
  // The corner work file: 2G16.6 written and read back keeps six digits.
  static const Format kCorner("(2G16.6)");
  const float x[] = {0.0f, 1.5f, -1234.567f, 3.3e-7f, 9.87654e12f, 0.1f};
  for (float v : x) {
    char line[40];
    ASSERT_EQ(fortran::fortran_sprintf(line, sizeof line, kCorner, v, -v), 32);
    // Starting at 1 shows whether the zero in the list was really stored.
    float a = 1, b = 1;
    FortranItem in[] = {&a, &b};
    ASSERT_EQ(fortran::fortran_read(line, 32, kCorner, in, 2), 32) << line;
    char again[40];
    fortran::fortran_sprintf(again, sizeof again, kCorner, a, b);
    // Texts are compared, not floats: six digits can't always restore the exact float, as with
    // -1234.567f, but the value read back must print the same again.
    EXPECT_STREQ(again, line);
  }
}

}  // namespace

namespace {

// Random format texts and records: parsing, writing and reading never run
// past their buffers (the sanitizer build checks) and keep the NUL.
TEST(FormatRobustness, RandomFormatsAndRecords) {
  const char alphabet[] = "()IFEDGAXTLRPSBNZH/:,'\" .+-0123456789iafegx\x01\xff";
  // The fixed seed gives the same formats in each run, so a failure can be repeated.
  std::mt19937 rng(2024);
  int parsed = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = "(";
    int len = 1 + static_cast<int>(rng() % 24);
    // The size is reduced by one to leave out the closing NUL, which would cut the format short.
    for (int i = 0; i < len; ++i) text += alphabet[rng() % (sizeof alphabet - 1)];
    if (rng() % 2) text += ")";
    Format f(text.c_str());
    if (!f.ok()) continue;
    ++parsed;
    // The smallest integer is written as a difference because 2147483648 doesn't fit an int.
    int ints[4] = {0, -1, 123456, -2147483647 - 1};
    float reals[4] = {0.5f, -1e30f, 3.4e38f, -0.0f};
    char tx[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    // Arguments and items are built in step, with the same kinds and the same storage. The read
    // may overwrite these variables, so they are declared anew each round.
    std::vector<FortranArg> args;
    std::vector<FortranItem> items;
    for (int i = 0; i < 4; ++i) {
      switch (rng() % 3) {
        case 0: args.emplace_back(ints[i]); items.emplace_back(&ints[i]); break;
        case 1: args.emplace_back(reals[i]); items.emplace_back(&reals[i]); break;
        default: args.emplace_back(tx, 6); items.emplace_back(tx, 6); break;
      }
    }
    int cap = 1 + static_cast<int>(rng() % 300);
    std::vector<char> out(cap, 'x');
    int n = fortran::fortran_write(out.data(), cap, f, args.data(), 4);
    ASSERT_LT(std::strlen(out.data()), static_cast<size_t>(cap)) << text;
    // A negative result is a status. Only a count can be compared with the length, but the NUL is
    // checked in both cases.
    if (n >= 0) {
      EXPECT_EQ(n, static_cast<int>(std::strlen(out.data()))) << text;
    }
    std::string rec;
    for (int i = static_cast<int>(rng() % 40); i > 0; --i) rec += alphabet[rng() % (sizeof alphabet - 1)];
    if (rng() % 2) rec += "\n 12 3.5e1\n";
    int st = fortran::fortran_read(rec.data(), static_cast<int>(rec.size()), f, items.data(), 4);
    // Negative statuses pass too; what matters is that no more characters are reported as consumed
    // than the record has.
    EXPECT_LE(st, static_cast<int>(rec.size()));
  }
  // Guards against an empty test: if nearly all random formats were refused, the checks above
  // would hardly run.
  EXPECT_GT(parsed, 500);
}

}  // namespace
