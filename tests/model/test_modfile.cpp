// The MORVEL model file: writing, reading, the work files and the backup.
#include <gtest/gtest.h>
#include <filesystem>
#include <csignal>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/countv.h"
#include "model/modfile.h"
#include "model/modform.h"
#include "model/workfiles.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Splits at line ends. A final line end adds no empty entry, an empty line in between is kept, and
// a last line without an end still counts: "a\n\nb" gives three entries.
Lines lines(const std::string& text) {
  Lines out;
  size_t a = 0;
  while (a < text.size()) {
    size_t b = text.find('\n', a);
    if (b == std::string::npos) b = text.size();
    out.push_back(text.substr(a, b - a));
    a = b + 1;
  }
  return out;
}

// Pads to the 68 characters of a body record. The text must not be longer: the unsigned
// subtraction would wrap to a huge count.
std::string pad68(const std::string& s) { return s + std::string(68 - s.size(), ' '); }

// A model with every number form: fixed and exponent corners, a body of ten
// corners, one of eleven sharing an edge with it, a triangle, strike extents
// and remanence.
ModelSpec sample() {
  ModelSpec m;
  m.x = {0.0f, 2.0f, 4.0f, 6.0f, 8.0f, 8.0f, 6.0f, 4.0f, 2.0f, 0.0f,
         -0.001f, 1.5e6f, 12.5f, 99999.5f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 15.5f};
  m.z = {1.0f, 1.25f, 1.5f, 1.25f, 1.0f, 3.0f, 3.25f, 3.5f, 3.25f, 3.0f,
         2.0f, -0.04f, 0.123456f, 7.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 6.0f};
  BodySpec a;
  a.corners = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  a.rho = 0.25f;
  a.sus = 0.001f;
  a.pl1 = 12.5f;
  a.pl2 = -7.25f;
  a.rem1 = 0.002f;
  a.rem2 = -45.5f;
  a.rem3 = 12.5f;
  BodySpec b;
  // Eleven corners are one more than a line of the file holds, which forces a continuation line.
  // Corners 5 and 6 are shared with the first body and 13 with the third.
  b.corners = {5, 15, 16, 17, 18, 19, 20, 21, 14, 13, 6};
  b.rho = -0.125f;
  b.sus = 0.0035f;
  b.rem1 = 1234.0f;
  b.rem2 = 60.0f;
  BodySpec c;
  c.corners = {11, 12, 13};
  c.sus = 12.5f;
  m.bodies = {a, b, c};
  return m;
}

class ModelFile : public ModelTest {};

TEST_F(ModelFile, WriteThenReadGivesTheSameModel) {
  setifile("lake.mod");
  const ModelSpec m = sample();
  openmodel(m);
  writemod();
  const Lines f = lines(read("lake.mod"));
  // 21 corner lines, the separator, and 2 + 3 + 2 body lines.
  ASSERT_EQ(f.size(), 29u);
  EXPECT_EQ(f[0], "     0.00000         1.00000    ");
  // Both forms appear within one line: -0.001 is too small for the fixed form and goes to an
  // exponent, while 2 stays fixed.
  EXPECT_EQ(f[10], "   -0.100000E-02     2.00000    ");
  EXPECT_EQ(f[11], "    0.150000E+07   -0.400000E-01");
  EXPECT_EQ(f[21], ">> BODY SPECS");
  EXPECT_EQ(f[22], pad68("  0.250   1.000E-03    12.50    -7.25   2.000E-03  -45.5   12.5 >P 1"));
  EXPECT_EQ(f[23], pad68("   1   2   3   4   5   6   7   8   9  10 >B 1"));
  EXPECT_EQ(f[24], pad68(" -0.125   3.500E-03     0.00     0.00   1.234E+03   60.0    0.0 >P 2"));
  EXPECT_EQ(f[25], pad68("   5  15  16  17  18  19  20  21  14  13"));
  // A full line of ten carries no marker; >B follows the last corner only, and that is how a
  // reader knows that the list goes on.
  EXPECT_EQ(f[26], pad68("   6 >B 2"));
  EXPECT_EQ(f[27], pad68("  0.000    12.5         0.00     0.00    0.00        0.0    0.0 >P 3"));
  EXPECT_EQ(f[28], pad68("  11  12  13 >B 3"));

  // Clears the workspace so that the equality below can come only from the file. The model name is
  // set again afterwards.
  wsreset();
  setifile("lake.mod");
  editmod();
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(model.iopn, 2);
  EXPECT_TRUE(getmodel() == m);
  // Bodies are packed and nothing of a former model is left in the lists.
  EXPECT_EQ(vertx.loca(1), 0);
  EXPECT_EQ(vertx.loca(2), 10);
  EXPECT_EQ(vertx.loca(3), 21);
  EXPECT_EQ(vertx.ncrn(4), 0);
}

// A disk that fills part-way through the write (a file-size limit here)
// leaves the model file as it was, with the message, and no partial copy.
TEST_F(ModelFile, AFullDiskKeepsTheModelFileOnDisk) {
  write("lake.mod", "the earlier model\n");
  setifile("lake.mod");
  // The model is opened before the limit is lowered, because its corner work file alone takes 21 *
  // 32 = 672 bytes and would not fit in 200.
  openmodel(sample());
  struct rlimit before;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Going over the file-size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // leaves the write to fail with an error, as it does on a full disk.
  void (*oldsig)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // Only the soft limit is lowered, so the process may raise it again without special rights.
  small.rlim_cur = 200;  // bytes: the model takes about 1300
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  writemod();
  ::setrlimit(RLIMIT_FSIZE, &before);
  // Limit and handler are back in place before the checks, so that neither the test's own output
  // nor later tests run under them.
  std::signal(SIGXFSZ, oldsig);
  EXPECT_EQ(read("lake.mod"), "the earlier model\n");
  EXPECT_EQ(messages(),
            Lines{"error writing model file; the model file on disk was left as it was."});
  // The prefix with its trailing dot matches a suffixed copy but not lake.mod itself.
  int copies = 0;
  for (const auto& e : std::filesystem::directory_iterator("."))
    if (e.path().filename().string().rfind("lake.mod.", 0) == 0) ++copies;
  EXPECT_EQ(copies, 0);
}

TEST_F(ModelFile, NumberFormsAreThoseOfGfortran) {
  // Lines written by gfortran with the same edit descriptors.
  char p[kbodrec + 1];
  // Arguments follow the columns: density, susceptibility, two strike extents, three remanence
  // values, then the body number in two places. Zeros use the fixed form, and 0.001 and 1234 the
  // exponent form.
  propform(p, 0.25f, 0.001f, 10.0f, -10.0f, 0.0f, 45.0f, -12.5f, 3);
  EXPECT_STREQ(p, "  0.250   1.000E-03    10.00   -10.00    0.00       45.0  -12.5 >P 3");
  propform(p, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 12);
  EXPECT_STREQ(p, "  0.000    0.00         0.00     0.00    0.00        0.0    0.0 >P12");
  propform(p, 0.0f, 12.5f, 0.0f, 0.0f, 1234.0f, 0.0f, 0.0f, 12);
  EXPECT_STREQ(p, "  0.000    12.5         0.00     0.00   1.234E+03    0.0    0.0 >P12");
  char c[kcorrec + 1];
  cornerform(c, 1.5f, -2.25f);
  EXPECT_STREQ(c, "     1.50000        -2.25000    ");
  cornerform(c, 1.0e6f, 0.001f);
  EXPECT_STREQ(c, "    0.100000E+07    0.100000E-02");
}

TEST_F(ModelFile, CornerWorkFileHoldsFixedRecords) {
  setifile("m.mod");
  openmodel(sample());
  const std::string cor = read("quarne.cor");
  ASSERT_EQ(cor.size(), 21u * 32);  // no line ends
  // Record n starts at byte (n - 1) * 32, so this is corner 12. corget and corput count from 1 in
  // the same way.
  EXPECT_EQ(cor.substr(11 * 32, 32), "    0.150000E+07   -0.400000E-01");
  float x = 0, z = 0;
  ASSERT_TRUE(corget(13, x, z));
  EXPECT_EQ(x, 12.5f);
  EXPECT_EQ(z, 0.123456f);
  // Replacing corner 13 must change only its own 32 bytes; the size check below would show a
  // record appended instead.
  ASSERT_TRUE(corput(13, 3.0f, 4.0f));  // rewritten in place
  EXPECT_EQ(read("quarne.cor").substr(12 * 32, 32), "     3.00000         4.00000    ");
  EXPECT_EQ(read("quarne.cor").size(), 21u * 32);
  EXPECT_FALSE(corget(30, x, z));  // never written
}

TEST_F(ModelFile, BodyWorkFileFollowsTheWorkspace) {
  setifile("m.mod");
  ModelSpec m = sample();
  openmodel(m);
  EXPECT_EQ(lines(read("quarne.bod")).size(), 7u);
  // Writing no bodies must empty the file, not leave the seven earlier lines behind.
  model.nbod = 0;
  writebod();
  EXPECT_EQ(read("quarne.bod"), "");
  // A body without corners keeps its marker line.
  model.nbod = 1;
  vertx.ncrn(1) = 0;
  writebod();
  EXPECT_EQ(lines(read("quarne.bod"))[1], " >B 1");
}

TEST_F(ModelFile, ReadingAcceptsBlankLinesCommasTabsAndCarriageReturns) {
  // Corner values are taken in pairs regardless of line ends, so "5,5 6 6" holds two corners. The
  // padded line is 197 + 3 = 200 characters, exactly the limit. In the second body the list breaks
  // before a comma, which must not count as an empty corner.
  write("hand.mod",
        std::string("0.0, 1.0\r\n"
        "  2.0 1.0\r\n"
        "\t2.0,3.0\n"
        "0.0 3.0,\n"
        "\n"
        "5,5 6 6\n") +
        std::string(197, ' ') + "7 5\n" +  // the longest line read, 200 characters
        std::string(">> BODY SPECS\n"
        "\n"
        "\n"
        "0.5, 0.01, 0, 0, 0, 0, 0 >P 1\n"
        "1, 2 ,3,  4 >B 1\n"
        "   \n"
        "-0.5 0 0 0 0 0 0 >P 2\n"
        "5, 6\n"
        ",7 >B 2\n"));
  setifile("hand.mod");
  editmod();
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(model.iopn, 2);
  const ModelSpec m = getmodel();
  EXPECT_EQ(m.x, (std::vector<float>{0, 2, 2, 0, 5, 6, 7}));
  EXPECT_EQ(m.z, (std::vector<float>{1, 1, 3, 3, 5, 6, 5}));
  ASSERT_EQ(m.bodies.size(), 2u);
  EXPECT_EQ(m.bodies[0].corners, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(m.bodies[0].sus, 0.01f);
  EXPECT_EQ(m.bodies[1].corners, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(m.bodies[1].rho, -0.5f);
}

TEST_F(ModelFile, OddValueCountReadsThePairsAndPassesTheLastValue) {
  // Five values make two corners; the 5 has no partner. It must still be passed over, or it would
  // be taken as the start of the body section.
  write("odd.mod", "1 2\n3 4\n5\n>> BODY SPECS\n1 0 0 0 0 0 0 >P 1\n1 2 1 >B 1\n");
  setifile("odd.mod");
  editmod();
  ASSERT_EQ(model.iopn, 2);
  EXPECT_EQ(model.ncor, 2);
  EXPECT_EQ(model1.xb(2), 3.0f);
  EXPECT_EQ(model1.zb(2), 4.0f);
  ASSERT_EQ(model.nbod, 1);
  EXPECT_EQ(model1.rho(1), 1.0f);
}

TEST_F(ModelFile, BodyWithoutEndMarkerIsDropped) {
  const std::string head = "0 1\n1 1\n1 2\n0 2\n>> BODY SPECS\n0.1 0 0 0 0 0 0 >P 1\n1 2 3 4 >B 1\n";
  // One list stops after an ordinary line end, the other in its second line after a full line of
  // ten without a final line end. The file still opens with the complete first body, and the zero
  // density checked below shows that the dropped body left nothing in the workspace.
  for (const std::string& tail : {std::string("0.2 0 0 0 0 0 0 >P 2\n1 2 3\n"),
                                  std::string("0.2 0 0 0 0 0 0 >P 2\n   1   2   3   4   1   2"
                                              "   3   4   1   2\n   3   4")}) {
    write("cut.mod", head + tail);
    setifile("cut.mod");
    editmod();
    ASSERT_EQ(model.iopn, 2) << tail;
    EXPECT_EQ(model.nbod, 1);
    EXPECT_EQ(model1.rho(1), 0.1f);
    EXPECT_EQ(model1.rho(2), 0.0f);
  }
}

TEST_F(ModelFile, BackupBesideTheModelFile) {
  ASSERT_EQ(mkdir("d.v2", 0755), 0);
  // The backup drops trailing blanks and cuts lines at 68 characters. "1 2 1 >B 1" with its three
  // blanks takes 13, so 55 of the 70 x's remain.
  const std::string text = "0 1\n1 1\n>> BODY SPECS\n" + pad68("0.1 0 0 0 0 0 0 >P 1") +
                           "\n1 2 1 >B 1   " + std::string(70, 'x') + "\n";
  const std::string copied = "0 1\n1 1\n>> BODY SPECS\n0.1 0 0 0 0 0 0 >P 1\n1 2 1 >B 1   " +
                             std::string(55, 'x') + "\n";
  struct Case {
    const char* file;
    const char* bak;
  };
  // The extension starts at the first dot of the file name itself: x.y.mod becomes x.bak. A name
  // without a dot becomes plain bak, and the dot in the directory d.v2 does not count.
  for (const Case& c : {Case{"lake.mod", "lake.bak"}, Case{"x.y.mod", "x.bak"},
                        Case{"model", "bak"}, Case{"d.v2/model", "d.v2/bak"},
                        Case{"d.v2/a.b.c", "d.v2/a.bak"}}) {
    write(c.file, text);
    setifile(c.file);
    editmod();
    ASSERT_EQ(model.iopn, 2) << c.file;
    EXPECT_EQ(read(c.bak), copied) << c.file;
    std::remove(c.bak);
  }
  char out[84];
  bakname(out, "/home/u/dir.old/lake.mod");
  EXPECT_STREQ(out, "/home/u/dir.old/lake.bak");
  // A model file named like its own backup is not copied onto itself.
  write("keep.bak", text);
  setifile("keep.bak");
  editmod();
  EXPECT_EQ(model.iopn, 2);
  EXPECT_EQ(read("keep.bak"), text);
}

TEST_F(ModelFile, EveryReadFailureHasItsMessage) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Not-a-number, infinity and 1e39, which is beyond the largest float of about 3.4e38, are
  // refused like text that is not a number. A corner number must be an integer, so 2.0 is an error
  // too.
  const Case cases[] = {
      {"1 2\n3 4\n", "error reading model file"},                  // corners to the end
      {"", "error reading model file"},                            // empty file
      {"0 0 1 1 0 1 >> BODY SPECS\n", "error reading model file"},  // nothing after corners
      {"0 0\n1 abc\n>> BODY SPECS\n", "vertex read error"},
      {"0 0\nnan 1\n>> BODY SPECS\n", "vertex read error"},
      {"0 0\n1 Infinity\n>> BODY SPECS\n", "vertex read error"},
      {"0 0\n1 1e39\n>> BODY SPECS\n", "vertex read error"},
      {"0 0\n1 1\n0 1\n>> BODY SPECS\n0.1 x 0 0 0 0 0 >P 1\n1 2 3 >B 1\n", "phys-prop input error"},
      {"0 0\n1 1\n0 1\n>> BODY SPECS\n0.1 0 0 0 0 0 >P 1\n1 2 3 >B 1\n",
       "phys-prop input error"},  // six values, then the marker
      {"0 0\n1 1\n0 1\n>> BODY SPECS\n0.1 nan 0 0 0 0 0 >P 1\n1 2 3 >B 1\n",
       "phys-prop input error"},
      {"0 0\n1 1\n0 1\n>> BODY SPECS\n0.1 0 0 0 0 0 0 >P 1\n1 2 x >B 1\n", "body corner read error"},
      {"0 0\n1 1\n0 1\n>> BODY SPECS\n0.1 0 0 0 0 0 0 >P 1\n1 2.0 3 >B 1\n",
       "body corner read error"},
      {"0 0\n1 1\n0 1\n>> BODY SPECS\n0.1 0 0 0 0 0\n1 2 3 >B 1\n", "eof in body definition"},
  };
  for (const Case& c : cases) {
    write("bad.mod", c.text);
    setifile("bad.mod");
    // Cleared for each case, so the comparison below also requires that exactly one message was
    // shown.
    clearlogs();
    editmod();
    EXPECT_EQ(model.iopn, 0) << c.text;
    EXPECT_EQ(messages(), Lines{c.message}) << c.text;
  }
  clearlogs();
  setifile("missing.mod");
  editmod();
  EXPECT_EQ(messages(), Lines{"error opening model file"});
  // On Linux a directory can be opened for reading and fails only on the first read, so it needs
  // its own check to get the opening message.
  ASSERT_EQ(mkdir("folder.mod", 0755), 0);
  clearlogs();
  setifile("folder.mod");
  editmod();
  EXPECT_EQ(messages(), Lines{"error opening model file"});
  EXPECT_EQ(model.iopn, 0);
}

std::string corners(int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += std::to_string(k % 7) + ".0 " + std::to_string(k % 5 + 1) + ".0\n";
  return s;
}

std::string body(int i, const std::vector<int>& list) {
  std::string s = "0.1 0 0 0 0 0 0 >P " + std::to_string(i) + "\n";
  for (int c : list) s += " " + std::to_string(c);
  return s + " >B " + std::to_string(i) + "\n";
}

TEST_F(ModelFile, BadFilesLeaveNoModelOpenAndOverwriteNothing) {
  // A model read before, its work files and an earlier backup.
  write("lake.mod", corners(4) + ">> BODY SPECS\n" + body(1, {1, 2, 3, 4}));
  setifile("lake.mod");
  editmod();
  ASSERT_EQ(model.iopn, 2);
  const ModelSpec before = getmodel();
  // Replaces the backup that the read above made, so that a backup written by a refused file would
  // show.
  write("lake.bak", "an earlier backup\n");
  const std::string cor = read("quarne.cor"), bod = read("quarne.bod");

  std::string binary = corners(3) + ">> BODY SPECS\n";
  // The literal is split after \x7f because the E would be read as another hex digit. It holds
  // zero bytes, so its length comes from sizeof, less the terminator.
  static const char elf[] = "\x7f" "ELF\x02\x01\x01\0\0\0 1 2 3 >B 1\n";
  binary += std::string(elf, sizeof elf - 1);
  std::string many = corners(3) + ">> BODY SPECS\n";
  for (int i = 1; i <= 51; ++i) many += body(i, {1, 2, 3});
  std::string refs = corners(3) + ">> BODY SPECS\n";
  // 49 bodies of ten and one of eleven refer to 501 corners, one over the limit. The 51 bodies
  // above and the 713 corners below are likewise one too many.
  for (int i = 1; i <= 50; ++i) refs += body(i, std::vector<int>(i == 50 ? 11 : 10, 1));
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {binary, "model file is not a text file"},
      {std::string("\0\0\0\0 binary", 11), "model file is not a text file"},
      {corners(713) + ">> BODY SPECS\n", "model file has more than 712 corners"},
      {corners(3) + ">> BODY SPECS\n" + body(1, {1, 0, 2}),
       "body 1 uses corner 0, which the model file does not have"},
      {corners(3) + ">> BODY SPECS\n" + body(1, {1, 2, 3}) + body(2, {1, 4, 2}),
       "body 2 uses corner 4, which the model file does not have"},
      {corners(3) + ">> BODY SPECS\n" + body(1, {1, -2, 3}),
       "body 1 uses corner -2, which the model file does not have"},
      {"0 0\n" + std::string(100000, ' ') + "1 1\n0 1\n>> BODY SPECS\n" + body(1, {1, 2, 3}),
       "line 2 of the model file is longer than 200 characters"},
      {corners(3) + ">> BODY SPECS\n" + body(1, {1, 2, 3}) + std::string(100000, '7') + "\n",
       "line 7 of the model file is longer than 200 characters"},
      {many, "model file has more than 50 bodies"},
      {refs, "model file bodies have more than 500 corners in all"},
      {corners(2) + "0 nan\n>> BODY SPECS\n" + body(1, {1, 2, 3}), "vertex read error"},
      {corners(3) + ">> BODY SPECS\n" + body(1, {1, 2, 3}) + "0.2 0 0 0 0 0 0 >P 2\n 1 2",
       nullptr},  // truncated in the last list: that body is dropped
  };
  for (const Case& c : cases) {
    write("lake.mod", c.text);
    setifile("lake.mod");
    clearlogs();
    editmod();
    // The one case that opens a model. It must stay last, since it replaces the workspace that the
    // other cases compare with the model read before.
    if (c.message == nullptr) {
      EXPECT_EQ(model.iopn, 2);
      EXPECT_EQ(model.nbod, 1);
      EXPECT_TRUE(messages().empty());
      continue;
    }
    EXPECT_EQ(messages(), Lines{c.message}) << c.text.substr(0, 60);
    EXPECT_EQ(model.iopn, 0);
    // A refused file resets iopn but must leave corners and bodies as they were, so the reader may
    // store nothing in the workspace until the whole file has been accepted.
    EXPECT_TRUE(getmodel() == before) << c.message;
    EXPECT_EQ(read("lake.mod"), c.text);
    EXPECT_EQ(read("lake.bak"), "an earlier backup\n");
    EXPECT_EQ(read("quarne.cor"), cor);
    EXPECT_EQ(read("quarne.bod"), bod);
  }
}

TEST_F(ModelFile, CapacitiesAreReachable) {
  std::string text = corners(712) + ">> BODY SPECS\n";
  for (int i = 1; i <= 50; ++i) {
    std::vector<int> list(10);
    // The remainder plus 1 keeps corner numbers in 1..712. The last one wraps: for i = 50 and k =
    // 9 it is 713 % 712 + 1 = 2.
    for (int k = 0; k < 10; ++k) list[k] = (i * 13 + k * 7) % 712 + 1;
    text += body(i, list);
  }
  write("full.mod", text);
  setifile("full.mod");
  editmod();
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(model.iopn, 2);
  EXPECT_EQ(model.ncor, 712);
  EXPECT_EQ(model.nbod, 50);
  // The last body starts after 490 entries and has ten, filling the list to its 500.
  EXPECT_EQ(vertx.loca(50) + vertx.ncrn(50), 500);
  EXPECT_EQ(vertx.icrn(500), (50 * 13 + 63) % 712 + 1);
  // And they are written back the same.
  writemod();
  wsreset();
  setifile("full.mod");
  editmod();
  EXPECT_EQ(model.nbod, 50);
  EXPECT_EQ(model.ncor, 712);
}

TEST(Leftj, RemovesLeadingBlanksAndFindsTheLastCharacter) {
  // Eight characters without a terminator, hence memcpy and the explicit length. leftj shifts the
  // text left, keeps the inner blank, refills with blanks on the right and returns the used
  // length: 4 for "ab c", 0 for an all-blank field.
  char a[8];
  std::memcpy(a, "  ab c  ", 8);
  EXPECT_EQ(leftj(a, 8), 4);
  EXPECT_EQ(std::string(a, 8), "ab c    ");
  std::memcpy(a, "        ", 8);
  EXPECT_EQ(leftj(a, 8), 0);
  std::memcpy(a, "abcdefgh", 8);
  EXPECT_EQ(leftj(a, 8), 8);
}

TEST_F(ModelFile, CountvCountsOneGroup) {
  struct Case {
    const char* text;
    int ival, iend, next;  // next: the first line countv left unread, 0 none
  };
  // countv counts items without checking that they are numbers: "/x" and "abc" count as well.
  // Repeated commas add nothing, so ",,5" is 1. A line holding >, #, [ or ~ ends the group at that
  // character, while running out of file sets iend to 1.
  const Case cases[] = {
      {"1 2 3\n>> BODY SPECS\nrest\n", 3, 0, 3},
      {"\n  \n1,2,,3 , 4\n>B 1\nrest\n", 4, 0, 5},
      {"+1 -2 .5 /x abc 7 >P 1\nrest\n", 6, 0, 2},
      {",,5\n", 1, 1, 0},
      {"1 2\n3", 3, 1, 0},
      {"#1 2\nrest\n", 0, 0, 2},
      {"1 2 [3]\nrest\n", 2, 0, 2},
      {"1 2 ~3\nrest\n", 2, 0, 2},
  };
  for (const Case& c : cases) {
    write("g.txt", c.text);
    mfreader r;
    ASSERT_TRUE(mfopen(r, "g.txt"));
    // Starting from -1 makes a result that countv left unset visible.
    int ival = -1, iend = -1;
    countv(ival, r, iend);
    EXPECT_EQ(ival, c.ival) << c.text;
    EXPECT_EQ(iend, c.iend) << c.text;
    if (c.next != 0) {
      // Reading "rest" next shows that the line with the marker was used up and nothing after it.
      ASSERT_EQ(mfnext(r), kmfok);
      EXPECT_STREQ(r.line, "rest") << c.text;
    }
    mfclose(r);
  }
}

TEST_F(ModelFile, WritemodWithoutModelWritesNothing) {
  write("keep.mod", "untouched\n");
  setifile("keep.mod");
  model.iopn = 0;
  writemod();
  EXPECT_EQ(read("keep.mod"), "untouched\n");
}

TEST_F(ModelFile, NewModelCases) {
  // A blank name opens nothing.
  setifile("");
  newmod();
  EXPECT_EQ(model.iopn, 0);
  // A new name is created empty; the work files are fresh.
  write("quarne.bod", "old bodies\n");
  setifile("new.mod");
  newmod();
  EXPECT_EQ(model.iopn, 1);
  EXPECT_EQ(model.ncor, 0);
  EXPECT_EQ(model.nbod, 0);
  EXPECT_TRUE(exists("new.mod"));
  EXPECT_EQ(read("new.mod"), "");
  EXPECT_EQ(read("quarne.bod"), "");
  EXPECT_TRUE(messages().empty());
  // An empty model written and read back.
  writemod();
  EXPECT_EQ(read("new.mod"), ">> BODY SPECS\n");
  // A file with only the separator is a valid model with no corners, unlike a file of zero length,
  // which is an error.
  editmod();
  EXPECT_EQ(model.iopn, 2);
  EXPECT_EQ(model.ncor, 0);
  // An existing file: No keeps it and opens nothing, Yes opens a model.
  write("old.mod", "keep me\n");
  setifile("old.mod");
  answer("1");
  newmod();
  EXPECT_EQ(messages(), Lines{"The model file exists, OK to overwrite?"});
  EXPECT_EQ(model.iopn, 0);
  EXPECT_EQ(read("old.mod"), "keep me\n");
  answer("0");
  newmod();
  EXPECT_EQ(model.iopn, 1);
  // Even after Yes the old contents stay until writemod runs, so agreeing and then leaving without
  // writing loses nothing.
  EXPECT_EQ(read("old.mod"), "keep me\n");
  writemod();
  EXPECT_EQ(read("old.mod"), ">> BODY SPECS\n");
  // A name that cannot be created.
  clearlogs();
  setifile("no/such/dir.mod");
  newmod();
  EXPECT_EQ(model.iopn, 0);
  EXPECT_EQ(messages(), Lines{"error opening model file"});
}

}  // namespace

namespace {

// Every model the reader accepts is consistent, whatever the file held.
void expect_consistent() {
  // A failed ASSERT leaves only this function, not the calling test. The bounds are checked first
  // because the loops below index the arrays with these counts.
  ASSERT_LE(model.ncor, maxcor);
  ASSERT_LE(model.nbod, maxbod);
  int refs = 0;
  for (int i = 1; i <= model.nbod; ++i) {
    // Body lists must follow one another without gaps: each offset equals the sum of the corner
    // counts before it.
    EXPECT_EQ(vertx.loca(i), refs);
    refs += vertx.ncrn(i);
    ASSERT_LE(refs, maxicrn);
    for (int k = 1; k <= vertx.ncrn(i); ++k) {
      const int c = vertx.icrn(vertx.loca(i) + k);
      EXPECT_TRUE(c >= 1 && c <= model.ncor) << c;
    }
  }
  for (int k = 1; k <= model.ncor; ++k)
    EXPECT_TRUE(std::isfinite(model1.xb(k)) && std::isfinite(model1.zb(k)));
}

TEST_F(ModelFile, CutAndGarbledFilesNeverBreakTheReader) {
  setifile("lake.mod");
  openmodel(sample());
  writemod();
  const std::string good = read("lake.mod");
  const std::vector<std::string> known = {
      "error opening model file", "error reading model file", "vertex read error",
      "phys-prop input error", "body corner read error", "eof in body definition"};
  // Either outcome is accepted, but not a mixture: an open model with no message and consistent
  // contents, or no model and exactly one recognised message.
  auto check = [&](const std::string& text) {
    write("lake.mod", text);
    clearlogs();
    editmod();
    const Lines m = messages();
    if (model.iopn == 2) {
      EXPECT_TRUE(m.empty());
      expect_consistent();
    } else {
      ASSERT_EQ(m.size(), 1u) << text;
      const bool ours = m[0].find("model file") != std::string::npos ||
                        m[0].find("uses corner") != std::string::npos;
      EXPECT_TRUE(ours || std::find(known.begin(), known.end(), m[0]) != known.end()) << m[0];
    }
  };
  // Cuts the file at every seventh byte, starting from an empty file, so that the end falls inside
  // numbers, markers and line ends alike.
  for (size_t cut = 0; cut <= good.size(); cut += 7) check(good.substr(0, cut));
  unsigned seed = 12345;
  // A fixed seed makes failures repeatable, and the unsigned arithmetic wraps by definition. The
  // result lies in 0..65535, more than the file's length, so the remainder below can reach any
  // position.
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffff; };
  const char garble[] = " ,/*>-+.eEdD0123456789\n\t\rxX";
  for (int round = 0; round < 300; ++round) {
    std::string t = good;
    // Four characters are replaced per round, always from the intact text, so damage does not pile
    // up. The - 1 keeps the terminating zero out of the choice.
    for (int k = 0; k < 4; ++k) t[next() % t.size()] = garble[next() % (sizeof garble - 1)];
    check(t);
  }
}

}  // namespace

namespace {

TEST_F(ModelFile, WorkFilesAreNotModelFiles) {
  setifile("lake.mod");
  openmodel(sample());
  const std::string cor = read("quarne.cor");
  // The spelling with ./ must be recognised too, so comparing the bare name is not enough. For
  // newmod the refusal is the only message: the question about overwriting an existing file must
  // not come up.
  for (const char* name : {"quarne.cor", "quarne.bod", "./quarne.bod"}) {
    clearlogs();
    setifile(name);
    editmod();
    EXPECT_EQ(model.iopn, 0);
    EXPECT_EQ(messages(), Lines{"quarne.cor and quarne.bod are work files, not model files"});
    clearlogs();
    newmod();
    EXPECT_EQ(model.iopn, 0);
    EXPECT_EQ(messages(), Lines{"quarne.cor and quarne.bod are work files, not model files"});
  }
  EXPECT_EQ(read("quarne.cor"), cor);
  // Not yet there: refused by its name in the working directory.
  corclose();
  // With the file gone, it can no longer be recognised as an existing work file, which leaves the
  // name to go by. The refusal must come before newmod creates anything.
  std::remove("quarne.cor");
  clearlogs();
  setifile("quarne.cor");
  newmod();
  EXPECT_EQ(model.iopn, 0);
  EXPECT_FALSE(exists("quarne.cor"));
}

}  // namespace
