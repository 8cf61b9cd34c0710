// The edit-format module's own contract: which formats it refuses, how it
// reports items that do not fit, buffers that are too small, and the
// convenience entries. The rendering itself is checked against gfortran in
// test_format_gfortran.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fortran/format.h"

namespace {

using fortran::FortranArg;
using fortran::Format;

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

TEST(Format, AcceptsTheRuntimeFormsOfDescriptors) {
  // Blanks anywhere outside literals, any case, commas left out after P and
  // around literals and slashes, text after the closing parenthesis.
  struct Case {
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
    EXPECT_EQ(n, static_cast<int>(std::string(c.out).size())) << c.fmt;
  }
}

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
  EXPECT_EQ(fortran::fortran_write(big, sizeof big, kRecord, v, 15), 136);
  for (int cap : {1, 2, 12, 13, 136}) {
    char small[200];
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(fortran::fortran_write(small, cap, kRecord, v, 15), fortran::kFormatCapacity) << cap;
    ASSERT_LT(std::strlen(small), static_cast<size_t>(cap)) << cap;
    EXPECT_EQ(std::string(small), std::string(big, std::strlen(small))) << cap;
  }
  EXPECT_EQ(fortran::fortran_write(big, 137, kRecord, v, 15), 136);
  // Skipping with X or T far past the buffer is no overrun either.
  char buf[16];
  FortranArg one[] = {1};
  EXPECT_EQ(fortran::fortran_format(buf, 16, "(T32000,I2)", one, 1), fortran::kFormatCapacity);
  EXPECT_EQ(fortran::fortran_format(buf, 16, "(I2,32000X,32000X)", one, 1), 2);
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
  EXPECT_STREQ(buf, "     1.50000       -0.250000    ");
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  FortranArg v[] = {1, 2, 3};
  static const Format kTwo("(2I3)");
  EXPECT_EQ(fortran::fortran_fwrite(f, kTwo, v, 3), 11);
  std::rewind(f);
  char text[32] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, f), 11u);
  EXPECT_STREQ(text, "  1  2\n  3\n");
  std::fclose(f);
}

TEST(Format, StatusTexts) {
  for (int st : {fortran::kFormatBad, fortran::kFormatCapacity, fortran::kFormatType, fortran::kFormatNoData})
    EXPECT_STRNE(fortran::format_status_text(st), "ok");
  EXPECT_STREQ(fortran::format_status_text(5), "ok");
}

}  // namespace
