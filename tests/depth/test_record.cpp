// The solution record: its bytes against gfortran and against the edit
// descriptors one by one, reading it back, and the solution file's life.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tempdir.h"
#include "depth/record.h"
#include "depth/solfile.h"
#include "fortran/format.h"

namespace {

using depth::Solution;

// Lines come back without their newline. A file that cannot be opened gives an empty vector just
// as an empty file does, so callers that care must check separately.
std::vector<std::string> readlines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream f(path);
  std::string l;
  while (std::getline(f, l)) out.push_back(l);
  return out;
}

// A case line: eleven reals, an integer, three quoted tags.
struct Case {
  float r[11];
  int index;
  std::string tag[3];
  // The tags in the result point into this case's own strings, so the Solution must not outlive
  // the Case or be used after its tags change.
  Solution s() const {
    return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10],
            index, tag[0].c_str(), tag[1].c_str(), tag[2].c_str()};
  }
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const std::string& l : readlines(std::string(QUARNE_DEPTH_CASES) + "/record_cases.txt")) {
    if (l.empty() || l[0] == '#') continue;
    Case c;
    std::istringstream in(l);
    for (float& v : c.r) {
      // Each real is read as a word and converted by strtof, which also takes forms such as inf
      // that stream extraction into a float refuses.
      std::string t;
      in >> t;
      v = std::strtof(t.c_str(), nullptr);
    }
    in >> c.index;
    std::string rest;
    std::getline(in, rest);
    // Tags are cut out between quotes so that their leading blanks survive. With rest = " '
    // euler' ...", a is 1 and b is 10, the tag is the 8 characters from 2, and p = 11 starts the
    // search for the next one.
    for (int k = 0, p = 0; k < 3; ++k) {
      size_t a = rest.find('\'', p), b = rest.find('\'', a + 1);
      c.tag[k] = rest.substr(a + 1, b - a - 1);
      p = static_cast<int>(b) + 1;
    }
    out.push_back(c);
  }
  return out;
}

std::string render(const Solution& s) {
  char line[depth::solreclen + 1];
  int n = depth::solformat(line, s);
  EXPECT_EQ(n, depth::solreclen);
  return n > 0 ? std::string(line, n) : std::string();
}

// The same fields rendered descriptor by descriptor.
std::string piecewise(const Solution& s) {
  // The widths add up to the record: 3*12 + 3*10 + 3*8 + 11 + 6 = 107 columns of reals, then 5 for
  // the index and 3*8 for the tags, 136 in all. The order here must match that of v.
  const char* fmts[11] = {"(F12.3)", "(F12.3)", "(F12.3)", "(F10.3)", "(F10.3)", "(F10.3)",
                          "(F8.2)",  "(F8.2)",  "(F8.2)",  "(F11.6)", "(F6.2)"};
  const float v[11] = {s.X,      s.Y,     s.dist,  s.elev,     s.depth, s.function,
                       s.OMstrike, s.OMdip, s.GMSdip, s.physprop, s.si};
  std::string out;
  char buf[64];
  for (int k = 0; k < 11; ++k) {
    fortran::FortranArg a(v[k]);
    EXPECT_GT(fortran::fortran_format(buf, sizeof buf, fmts[k], &a, 1), 0);
    out += buf;
  }
  fortran::FortranArg i(s.index);
  fortran::fortran_format(buf, sizeof buf, "(I5)", &i, 1);
  out += buf;
  for (const char* t : {s.method, s.source, s.target}) {
    fortran::FortranArg a = fortran::ftext(t);
    fortran::fortran_format(buf, sizeof buf, "(A8)", &a, 1);
    out += buf;
  }
  return out;
}

TEST(SolutionRecord, MatchesGfortranAndEachDescriptor) {
  std::vector<Case> cs = cases();
  std::vector<std::string> ref = readlines(std::string(QUARNE_DEPTH_REFS) + "/record_ref.txt");
  ASSERT_EQ(cs.size(), ref.size());
  // Two unreadable files would both give no lines and equal counts; this keeps the test from
  // passing on nothing.
  ASSERT_GE(cs.size(), 5u);
  for (size_t k = 0; k < cs.size(); ++k) {
    std::string line = render(cs[k].s());
    EXPECT_EQ(line.size(), 136u);
    EXPECT_EQ(line, ref[k]) << "case " << k + 1;
    EXPECT_EQ(line, piecewise(cs[k].s())) << "case " << k + 1;
  }
}

TEST(SolutionRecord, ShortTagsAreRightJustified) {
  const Solution s = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "   euler", "mag", "secndry"};
  std::string line = render(s);
  // The tags start after the 107 columns of reals and the 5 of the index.
  EXPECT_EQ(line.substr(112), "   euler     mag secndry");
}

TEST(SolutionRecord, ReadsBackWhatItWrote) {
  for (const Case& c : cases()) {
    std::string line = render(c.s());
    depth::SolutionRecord r;
    // A value too wide for its field is written as asterisks, which cannot be read back, so the
    // parser must refuse exactly those lines.
    bool asterisks = line.find('*') != std::string::npos;
    ASSERT_EQ(depth::solparse(line.c_str(), static_cast<int>(line.size()), r), !asterisks);
    if (asterisks) continue;
    // The texts are compared, not the floats: the fixed decimals drop digits, but rendering the
    // rounded values again must give the same line.
    EXPECT_EQ(render(r.s), line);
    EXPECT_EQ(r.s.index, c.index);
  }
}

TEST(SolutionRecord, ReadsAsAFortranFormattedRead) {
  depth::SolutionRecord r;
  // A short line counts as blank-padded: blank fields read 0.
  ASSERT_TRUE(depth::solparse("     12345  ", 12, r));
  EXPECT_FLOAT_EQ(r.s.X, 12.345f);  // no point: three implied decimals
  EXPECT_EQ(r.s.Y, 0.0f);
  EXPECT_EQ(r.s.index, 0);
  EXPECT_STREQ(r.s.target, "        ");
  // Blanks inside a field are ignored; an exponent is accepted.
  std::string line(136, ' ');
  // Without its blanks the field is 12.5E+01, that is 125.
  line.replace(0, 12, "  1 2.5E+01 ");
  line.replace(107, 5, "   -7");
  line.replace(112, 8, "   euler");
  ASSERT_TRUE(depth::solparse(line.c_str(), 136, r));
  EXPECT_FLOAT_EQ(r.s.X, 125.0f);
  EXPECT_EQ(r.s.index, -7);
  EXPECT_STREQ(r.s.method, "   euler");
  // Letters that form no number in the second field must make the whole record fail, though the
  // first field is still good.
  line.replace(12, 12, "     abc.000");
  EXPECT_FALSE(depth::solparse(line.c_str(), 136, r));
}

// The solution file in a scratch directory.
class SolutionFile : public ::testing::Test {
 protected:
  // tmp must stay declared before dir and path, because their initialisers call it and members are
  // initialised in declaration order.
  TempDir tmp;
  std::string dir = tmp.path();
  std::string path = tmp.name("quarne.tmp");
  static Solution at(float d) {
    return {0, 0, d, 0, 0, 0, 0, 0, 0, 0, 1, 18, "   euler", "     mag", "   sheet"};
  }
  // Old records lie at distances from 100 up, so they cannot be mistaken for the new ones at 1 and
  // 2.
  void previous(int count) {
    std::ofstream f(path);
    for (int i = 0; i < count; ++i) f << render(at(100.0f + i)) << "\n";
  }
};

// The old file is longer than the new run's output, so a write that only overlaid the start would
// leave a tail and fail the count.
TEST_F(SolutionFile, ARunReplacesTheRecordsOfThePreviousOne) {
  previous(5);
  depth::SolFile sf;
  ASSERT_TRUE(depth::solopen(sf, path.c_str(), depth::SolStatus::unknown));
  ASSERT_TRUE(depth::solput(sf, at(1)));
  ASSERT_TRUE(depth::solput(sf, at(2)));
  depth::solclose(sf);
  std::vector<std::string> l = readlines(path);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], render(at(1)));
  EXPECT_EQ(l[1], render(at(2)));
}

// Opening with status unknown must therefore not empty the file; the old records may go only once
// a record is put.
TEST_F(SolutionFile, ARunThatWritesNothingKeepsThePreviousRecords) {
  previous(3);
  depth::SolFile sf;
  ASSERT_TRUE(depth::solopen(sf, path.c_str(), depth::SolStatus::unknown));
  depth::solclose(sf);
  EXPECT_EQ(readlines(path).size(), 3u);
  // Status replace empties it at once.
  ASSERT_TRUE(depth::solopen(sf, path.c_str(), depth::SolStatus::replace));
  depth::solclose(sf);
  EXPECT_TRUE(readlines(path).empty());
  // An absent file also reads as no lines, so its existence is checked separately.
  std::ifstream f(path);
  EXPECT_TRUE(f.good());
}

TEST_F(SolutionFile, CreatedWhenAbsentAndRefusedWhenItCannotBeOpened) {
  depth::SolFile sf;
  ASSERT_TRUE(depth::solopen(sf, path.c_str(), depth::SolStatus::unknown));
  depth::solclose(sf);
  EXPECT_EQ(access(path.c_str(), F_OK), 0);
  std::string nodir = dir + "/missing/quarne.tmp";
  EXPECT_FALSE(depth::solopen(sf, nodir.c_str(), depth::SolStatus::unknown));
  EXPECT_FALSE(depth::solput(sf, at(1)));
  depth::solclose(sf);  // harmless
}

}  // namespace

// The record writer renders most records without the format module: on
// random records of every magnitude, with halves at the last decimal,
// values rounding to zero from below and overflowing fields, it writes what
// the format module writes (which the gfortran case above pins down).
TEST(SolutionRecord, FastRenderingIsTheFormatModules) {
  const fortran::Format fmt("(3F12.3,3F10.3,3F8.2,F11.6,F6.2,I5,3A8)");
  // A fixed seed and unsigned arithmetic, which wraps around by definition, repeat the same
  // sequence in each run, so a failing k can be reproduced.
  unsigned seed = 2024;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  // Some values matter only in certain columns: 0.125 is a tie at two decimals and 2.0625 at
  // three, -0.0004 rounds to zero at three, and 1.0e8 needs 13 characters where F12.3 has 12.
  const float specials[] = {0.0f, -0.0f, 0.0005f, -0.0005f, -0.0004f, 2.0625f, 0.125f,
                            -0.125f, 1.0e8f, -1.0e7f, 99999.99f, 1.0e38f, 5.0e-7f, -5.0e-7f};
  for (int k = 0; k < 20000; ++k) {
    float v[11];
    for (float& x : v) {
      unsigned r = next();
      if (r % 7 == 0) {
        x = specials[(r >> 8) % (sizeof specials / sizeof specials[0])];
      } else {
        // The mantissa runs from 0 to just under 16 in steps of 1/4096, exact in a float, and the
        // exponent from -4 to 7, so sizes reach nearly 1.6e8.
        float mant = static_cast<float>((r >> 8) & 0xFFFF) / 4096.0f;  // halves included
        int e = static_cast<int>((r >> 3) % 12) - 4;
        x = (r & 1 ? -1.0f : 1.0f) * mant * std::pow(10.0f, static_cast<float>(e));
      }
    }
    // The range -100000 to 199999 passes both ends of what I5 can hold, -9999 to 99999.
    int index = static_cast<int>(next() % 300000) - 100000;
    // Alternating a full tag with a three-letter one also covers the padding of short tags.
    const Solution s = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                        index, " autocor", "     mag", k % 2 ? " primary" : "sec"};
    char fast[depth::solreclen + 1];
    int n = depth::solformat(fast, s);
    const fortran::FortranArg items[] = {
        s.X, s.Y, s.dist, s.elev, s.depth, s.function, s.OMstrike, s.OMdip, s.GMSdip,
        s.physprop, s.si, s.index, fortran::ftext(s.method), fortran::ftext(s.source),
        fortran::ftext(s.target)};
    char slow[depth::solreclen + 1];
    int m = fortran::fortran_write(slow, sizeof slow, fmt, items, 15);
    // The return values must agree as well as the text, since a result of zero or less is compared
    // as an empty string on both sides.
    ASSERT_EQ(n, m) << k;
    ASSERT_EQ(std::string(fast, n > 0 ? n : 0), std::string(slow, m > 0 ? m : 0)) << k;
  }
}
