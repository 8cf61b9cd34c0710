// The command file: the group parms bound to the run parameters, checked
// against gfortran's own NAMELIST read of the same files, and the forms the
// reference runtime does not take ("$" as the end of the group).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tempdir.h"
#include "session/namepd.h"
#include "workspace/workspace.h"

namespace {

// An 80-character field holding the name.
struct Field {
  // Exactly 80 characters with no terminating NUL, so a reader must go by the length. Longer names
  // are cut, which also limits how long a temporary path may be here.
  char f[80];
  explicit Field(const std::string& s) {
    std::memset(f, ' ', sizeof f);
    std::memcpy(f, s.data(), s.size() < 80 ? s.size() : 80);
  }
};

std::string field(const char* f, int n) { return std::string(f, n); }

uint32_t bits(float v) {
  uint32_t b;
  // Copying the bytes gives the bit pattern without breaking the aliasing rules. Unlike ==, it
  // tells -0 from 0.
  std::memcpy(&b, &v, 4);
  return b;
}

// Values a previous run could have left, so that the defaults show.
void scribble() {
  // Each value differs from the default that expectdefaults looks for, for example iave 9 against
  // 1, so a field that namepd fails to reset shows up.
  std::memset(parms1.mfile, 'm', 56);
  std::memset(parms1.grfile, 'g', 56);
  std::memset(parms1.hfile, 'h', 56);
  parms1.efield = parms1.einc = parms1.edec = 7.0f;
  parms1.iave = parms1.jave = 9;
  parms1.vex = 9.0f;
  parms1.jplotr = -1;
  magxyz.azmuth = 7.0f;
  for (int i = 1; i <= 3; ++i) magxyz.ef(i) = -5.0f;
}

int readtext(const std::string& text) {
  TempDir dir;
  std::string name = dir.write("c.prm", text);
  // The Field temporary lives until the call returns, and the directory until the function does,
  // so the file exists for the whole read.
  return namepd(Field(name).f);
}

// s may have at most 56 characters: with more, the unsigned subtraction wraps round and the string
// constructor throws.
std::string blank56(const std::string& s) { return s + std::string(56 - s.size(), ' '); }

// The counts and vex default to 1, the other values to 0 or blank. ef is not checked here, because
// its outcome depends on whether a file was named at all.
void expectdefaults() {
  EXPECT_EQ(field(parms1.mfile, 56), blank56(""));
  EXPECT_EQ(field(parms1.grfile, 56), blank56(""));
  EXPECT_EQ(field(parms1.hfile, 56), blank56(""));
  EXPECT_EQ(parms1.efield, 0.0f);
  EXPECT_EQ(parms1.einc, 0.0f);
  EXPECT_EQ(parms1.edec, 0.0f);
  EXPECT_EQ(magxyz.azmuth, 0.0f);
  EXPECT_EQ(parms1.iave, 1);
  EXPECT_EQ(parms1.jave, 1);
  EXPECT_EQ(parms1.vex, 1.0f);
}

// One case of the reference output: "error", or name -> value.
struct RefCase {
  std::string file;
  bool error = false;
  std::map<std::string, std::string> v;
};

std::vector<RefCase> reference() {
  std::vector<RefCase> out;
  std::ifstream in(QUARNE_PARMS_REF);
  EXPECT_TRUE(in) << QUARNE_PARMS_REF;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("case ", 0) == 0) {
      out.emplace_back();
      out.back().file = line.substr(5);
    } else if (!out.empty() && line == "error") {
      out.back().error = true;
    } else if (!out.empty()) {
      // Only the first blank separates, so a value may hold blanks itself. Brackets round a value
      // protect its trailing blanks: "[ab  ]" becomes "ab  ", which can then be compared with the
      // full 56-character field.
      std::string::size_type sp = line.find(' ');
      std::string value = line.substr(sp + 1);
      if (value.size() >= 2 && value.front() == '[') value = value.substr(1, value.size() - 2);
      out.back().v[line.substr(0, sp)] = value;
    }
  }
  return out;
}

std::string hex(float v) {
  char b[16];
  // Eight digits with leading zeros, so 1.0 gives 3F800000 and 0.0 gives 00000000.
  std::snprintf(b, sizeof b, "%08X", bits(v));
  return b;
}

TEST(Namepd, AgreesWithGfortran) {
  std::vector<RefCase> cases = reference();
  // Without this floor, an empty or unreadable reference would leave the loop with nothing to
  // compare.
  ASSERT_GE(cases.size(), 15u);
  for (const RefCase& c : cases) {
    std::ifstream in(c.file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The file name states what the case is meant to be. Checking it against the reference catches
    // a case that gfortran accepts or refuses unexpectedly, before namepd is judged by it.
    bool errcase = c.file.find("/err_") != std::string::npos;
    EXPECT_EQ(c.error, errcase) << c.file << ": the reference reads it differently than meant";
    scribble();
    int status = readtext(text.str());
    if (c.error) {
      EXPECT_EQ(status, knamepderror) << c.file;
      expectdefaults();
      continue;
    }
    ASSERT_EQ(status, knamepdok) << c.file;
    EXPECT_EQ(field(parms1.mfile, 56), c.v.at("mfile")) << c.file;
    // The names in the group and in the struct differ in places: gfile is bound to grfile, and
    // iplotr to jplotr. A name absent from the reference makes at() throw.
    EXPECT_EQ(field(parms1.grfile, 56), c.v.at("gfile")) << c.file;
    EXPECT_EQ(field(parms1.hfile, 56), c.v.at("hfile")) << c.file;
    EXPECT_EQ(std::to_string(parms1.iave), c.v.at("iave")) << c.file;
    EXPECT_EQ(std::to_string(parms1.jave), c.v.at("jave")) << c.file;
    EXPECT_EQ(std::to_string(parms1.jplotr), c.v.at("iplotr")) << c.file;
    // Compared as bit patterns, so the conversion from decimal must round exactly as gfortran
    // does; a difference in the last bit fails.
    EXPECT_EQ(hex(parms1.efield), c.v.at("efield")) << c.file;
    EXPECT_EQ(hex(parms1.einc), c.v.at("einc")) << c.file;
    EXPECT_EQ(hex(parms1.edec), c.v.at("edec")) << c.file;
    EXPECT_EQ(hex(magxyz.azmuth), c.v.at("azmuth")) << c.file;
    EXPECT_EQ(hex(parms1.vex), c.v.at("vex")) << c.file;
    // The field goes into ef as well.
    EXPECT_EQ(magxyz.ef(1), parms1.efield) << c.file;
    EXPECT_EQ(magxyz.ef(2), parms1.einc) << c.file;
    EXPECT_EQ(magxyz.ef(3), parms1.edec) << c.file;
  }
}

TEST(Namepd, GroupEndingInADollarSign) {
  scribble();
  ASSERT_EQ(readtext("$parms\nhfile='FFLA.mag'\nefield=49638.\neinc=61.9\nedec=12.7\n"
                     "azmuth=22.90463416\nvex=1.\n$\n"),
            knamepdok);
  EXPECT_EQ(field(parms1.hfile, 56), blank56("FFLA.mag"));
  EXPECT_EQ(field(parms1.grfile, 56), blank56(""));
  EXPECT_EQ(magxyz.ef(1), 49638.0f);
  EXPECT_EQ(magxyz.ef(2), 61.9f);
  EXPECT_EQ(magxyz.ef(3), 12.7f);
  EXPECT_EQ(magxyz.azmuth, 22.90463416f);

  EXPECT_EQ(readtext("$parms title1='Line 7', hfile='a.mag' $\n"), knamepdok);
  EXPECT_EQ(field(parms1.hfile, 56), blank56("a.mag"));
  scribble();
  // hfile stands before the unknown title4 and is valid by itself, yet it must be blank
  // afterwards: an error puts the whole group back to its defaults, not just the part after the
  // mistake.
  EXPECT_EQ(readtext("$parms hfile='a.mag', title4='x' $\n"), knamepderror);
  expectdefaults();
}

TEST(Namepd, BlankNamesAndFilesThatCannotBeOpened) {
  scribble();
  // A blank name is a normal run without a command file, so the status is ok and the defaults
  // apply. An empty file, at the end of this test, is an error instead.
  EXPECT_EQ(namepd(Field("").f), knamepdok);
  expectdefaults();
  EXPECT_EQ(magxyz.ef(1), -5.0f) << "no file: ef is not touched";
  scribble();
  EXPECT_EQ(namepd(Field(" leading.prm").f), knamepdok) << "a leading blank counts as empty";
  expectdefaults();

  TempDir dir;
  // A name that was given but cannot be opened has its own status, distinct from a file that opens
  // and reads badly.
  EXPECT_EQ(namepd(Field(dir.name("absent.prm")).f), knamepdopen);
  EXPECT_EQ(namepd(Field(dir.path()).f), knamepdopen) << "a directory";
  // A name with blanks, brackets and dollar signs is used as it stands.
  std::string odd = dir.write("a [b] $c {d}.prm", "&parms hfile='q.mag' /\n");
  EXPECT_EQ(namepd(Field(odd).f), knamepdok);
  EXPECT_EQ(field(parms1.hfile, 56), blank56("q.mag"));
  // Binary junk holds no group.
  EXPECT_EQ(readtext(std::string("\x7f" "ELF\0\0\x01\xff$p", 11)), knamepderror);
  EXPECT_EQ(readtext(""), knamepderror);
}

}  // namespace
