// The sample reader of profile files: numbers as Fortran reads them, lines
// that are skipped, samples continued over lines, and input that is no text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/tempdir.h"
#include "session/samples.h"

namespace {

// Underflow and overflow are treated differently: 1e-400 is accepted as 0, while 1e39 lies beyond
// the largest float, about 3.4e38, and is refused.
TEST(ParseValue, NumbersAsFortranReadsThem) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  } cases[] = {
      {"12", true, 12.0f},          {"-3.5", true, -3.5f},       {"+.25", true, 0.25f},
      {"7.", true, 7.0f},           {"1e3", true, 1000.0f},      {"1.5E-2", true, 0.015f},
      {"2.5d1", true, 25.0f},       {"-4D+2", true, -400.0f},    {"1q1", true, 10.0f},
      {"1e-400", true, 0.0f},       {"3.4e38", true, 3.4e38f},   {"-0", true, -0.0f},
      {"", false, 0},               {".", false, 0},             {"-", false, 0},
      {"e5", false, 0},             {"1e", false, 0},            {"1e+", false, 0},
      {"1.2.3", false, 0},          {"0x10", false, 0},          {"nan", false, 0},
      {"NaN", false, 0},            {"inf", false, 0},           {"-Infinity", false, 0},
      {"1e39", false, 0},           {"-5e40", false, 0},         {"12abc", false, 0},
      {"1/", false, 0},             {"2*1.5", false, 0},         {"1,5", false, 0},
  };
  for (const Case& c : cases) {
    // No accepted case has the value 99, so it shows both a result that was never stored and a
    // refused text that wrote something.
    float v = 99.0f;
    std::string s = c.text;
    EXPECT_EQ(parsevalue(s.data(), static_cast<int>(s.size()), v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.value) << c.text;
      // The float comparison takes -0 and 0 as equal; only the sign bit shows that "-0" kept its
      // minus.
      EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    } else {
      EXPECT_EQ(v, 99.0f) << c.text << " must leave the value alone";
    }
  }
}

// Every sample of n values the file yields, in order.
std::vector<std::vector<float>> samples(const std::string& bytes, int n) {
  // Declared before the file is opened, so the directory goes away only on return, after fclose.
  TempDir dir;
  std::string name = dir.write("p.txt", bytes);
  std::FILE* f = std::fopen(name.c_str(), "rb");
  std::vector<std::vector<float>> out;
  // One buffer serves all the samples, so each is copied out before the next read. n must not
  // exceed kmaxvalues.
  float v[kmaxvalues];
  while (readsample(f, n, v)) out.emplace_back(v, v + n);
  std::fclose(f);
  return out;
}

using S = std::vector<std::vector<float>>;

TEST(ReadSample, LinesContinuedSkippedAndCut) {
  // n is the number of values per sample. With n = 5, "1 2 3 4 5 6" gives one sample and drops the
  // 6; the next sample then takes 7 8 9 from one line and 10 11 from the following one.
  struct Case {
    const char* what;
    std::string bytes;
    int n;
    S expect;
  } cases[] = {
      {"blanks, tabs, commas and CR LF", "1 2 3\r\n4,5,6\n 7\t8 , 9,\n", 3,
       {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
      {"a short line continues on the next", "1 2\n3\n4\n5 6\n", 3, {{1, 2, 3}, {4, 5, 6}}},
      {"values beyond those needed are ignored, text included", "1 2 3 4 five\n6 7 8 extra\n", 3,
       {{1, 2, 3}, {6, 7, 8}}},
      {"text lines are skipped wherever they stand",
       "distance alt value\n1 2 3\n# comment\n4 5 6\nend\n", 3, {{1, 2, 3}, {4, 5, 6}}},
      {"a skipped line inside a continued sample keeps the values before it",
       "1 2\n-- note --\n3\n", 3, {{1, 2, 3}}},
      {"a line with a bad needed value is skipped whole", "1 2 x\n4 5 6\n", 3, {{4, 5, 6}}},
      {"an empty value between commas is no number", "1,,3\n4,5,6\n,7,8,9\n1 2 3\n", 3,
       {{4, 5, 6}, {1, 2, 3}}},
      {"NaN and Infinity make the line unreadable", "1 nan 3\n4 5 inf\n1e39 1 1\n7 8 9\n", 3,
       {{7, 8, 9}}},
      {"blank lines contribute nothing", "\n\n1 2 3\n\n\n4 5 6", 3, {{1, 2, 3}, {4, 5, 6}}},
      {"a sample cut short by the end of the file is dropped", "1 2 3\n4 5\n", 3, {{1, 2, 3}}},
      {"five values", "1 2 3 4 5 6\n7 8 9\n10 11\n", 5, {{1, 2, 3, 4, 5}, {7, 8, 9, 10, 11}}},
      {"empty file", "", 3, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(samples(c.bytes, c.n), c.expect) << c.what;
}

TEST(ReadSample, InputThatIsNoText) {
  // Binary junk with NUL bytes and no line ends, then a good line.
  std::string junk;
  // 37 is odd, so the sequence 11, 48, 85 and so on passes through all 256 byte values before it
  // repeats, NUL and newline included.
  for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
  for (char& ch : junk)
    if (ch == '\n') ch = '\0';
  // With its newlines replaced, the junk is a single line that ends just before "1 2 3". It must
  // yield no sample and leave no value behind to be joined to the good line.
  EXPECT_EQ(samples(junk + "\n1 2 3\n", 3), (S{{1, 2, 3}}));

  // Lines of 100 000 characters: a number too long to be one, a line of
  // blanks before its values, and a line whose needed values come first.
  std::string longword(100000, '7');
  std::string blanks(100000, ' ');
  std::string tail(100000, 'x');
  // The first line is skipped whole, so its 1 and 2 must not begin a sample. The 4 5 6 stand after
  // 100 000 blanks and are found only if the line is read to its end.
  S got = samples(longword + " 1 2\n" + blanks + "4 5 6\n" + "7 8 9 " + tail + "\n", 3);
  EXPECT_EQ(got, (S{{4, 5, 6}, {7, 8, 9}}));
}

}  // namespace
