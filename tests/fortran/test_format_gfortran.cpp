// Every case of format_cases.txt rendered (or read) by our edit-format
// module and compared with what gfortran wrote (or read) for the same case
// (format_oracle.f90, run at build time).
#include <gtest/gtest.h>

#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fortran/format.h"

namespace {

// Two ordered lists of blocks are built and compared position by position: ours() runs each line
// of the case file through the format module, and references() cuts the gfortran output at its "@@
// " header lines. Neither list is sorted or searched, so ours() must emit blocks in the order of
// the reference file: single cases first, then the real table, then the integer table. Failures
// inside the module become ordinary body text and so show up as a mismatch. compare() builds both
// lists on its first call and keeps them, so the four tests can run in any order, each looking at
// one kind.
struct Block {
  std::string header;
  std::string body;  // records joined by '\n'
  int kind;          // 0 case line, 1 real table, 2 integer table, 3 read case
};

// A trailing '\r' goes too, so a case file with CRLF line ends gives the same headers as one with
// plain line feeds.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// List-directed values: blank or comma separated, texts in single quotes.
std::vector<std::string> tokens(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ' || s[i] == ',') {
      ++i;
      continue;
    }
    std::string t;
    if (s[i] == '\'') {
      // The opening quote stays in the token as a marker, so an empty text '' still yields a
      // token, and render_case() can drop one character without looking. A doubled quote inside
      // stands for one: 'it''s' becomes 'it's here and it's after the marker is dropped.
      t = "'";
      for (++i; i < s.size(); ++i) {
        if (s[i] == '\'') {
          if (i + 1 < s.size() && s[i + 1] == '\'') {
            t += '\'';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        t += s[i];
      }
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != ',') t += s[i++];
    }
    out.push_back(t);
  }
  return out;
}

std::string render(const std::string& fmt, const std::vector<fortran::FortranArg>& args) {
  fortran::Format f(fmt.c_str());
  if (!f.ok()) return std::string("<format error: ") + f.error() + ">";
  char buf[8192];
  int n = fortran::fortran_write(buf, sizeof buf, f, args.data(), static_cast<int>(args.size()));
  if (n < 0) return std::string("<") + fortran::format_status_text(n) + ">";
  // The length comes from n, so the buffer needs no terminator and trailing blanks of the record
  // are kept.
  return std::string(buf, n);
}

// signature|format|values, as the reference program reads it.
std::string render_case(const std::string& line) {
  // Splitting at the first and the last bar lets the format itself contain bars: r|('|',F5.1)|2.5
  // gives the signature r, the format ('|',F5.1) and the value 2.5. A value therefore cannot
  // contain one.
  size_t p1 = line.find('|'), p2 = line.rfind('|');
  std::string sig = line.substr(0, p1);
  std::string fmt = line.substr(p1 + 1, p2 - p1 - 1);
  std::vector<std::string> vals = tokens(line.substr(p2 + 1));
  std::vector<fortran::FortranArg> args;
  // The arguments point into these strings. A deque leaves its elements in place when it grows at
  // the end; a vector would move them and leave earlier arguments dangling.
  std::deque<std::string> texts;
  size_t v = 0;
  std::stringstream ss(sig);
  std::string part;
  while (std::getline(ss, part, ',')) {
    // A signature of 0 stands for a case without values: the format is rendered with an empty
    // argument list.
    if (part == "0") break;
    size_t k = 0;
    int count = 0;
    while (k < part.size() && isdigit(static_cast<unsigned char>(part[k]))) count = count * 10 + (part[k++] - '0');
    // A part is an optional count, a kind letter and, for texts, a length: r is one real, 3i three
    // integers, 2a5 two texts of five characters.
    if (k == 0) count = 1;
    char kind = part[k];
    int len = kind == 'a' ? std::atoi(part.c_str() + k + 1) : 0;
    for (int c = 0; c < count; ++c, ++v) {
      if (v >= vals.size()) return "<case has too few values>";
      const std::string& t = vals[v];
      if (kind == 'r') {
        args.emplace_back(std::strtof(t.c_str(), nullptr));
      } else if (kind == 'i') {
        args.emplace_back(static_cast<int>(std::strtol(t.c_str(), nullptr, 10)));
      } else {
        std::string s = t.substr(1);  // drop the opening quote marker
        // Both directions matter: with a4, 'ab' becomes "ab" and two blanks, and 'abcdef' is cut
        // to "abcd".
        s.resize(len, ' ');            // a character variable of that length
        texts.push_back(s);
        args.emplace_back(texts.back().data(), len);
      }
    }
  }
  return render(fmt, args);
}

// signature|format|record: the record read with the format, the values
// listed one a line as the reference program lists them.
std::string read_case(const std::string& line) {
  size_t p1 = line.find('|'), p2 = line.rfind('|');
  std::string sig = line.substr(0, p1);
  std::string fmt = line.substr(p1 + 1, p2 - p1 - 1);
  std::string rec = line.substr(p2 + 1);
  struct Slot {
    char kind;
    int len;
    float r = 0;
    int i = 0;
    std::string t;
  };
  // The items hold addresses of fields inside the slots, so the slots must not move while more are
  // added; hence a deque again.
  std::deque<Slot> slots;
  std::vector<fortran::FortranItem> items;
  std::stringstream ss(sig);
  std::string part;
  while (std::getline(ss, part, ',')) {
    size_t k = 0;
    int count = 0;
    while (k < part.size() && isdigit(static_cast<unsigned char>(part[k]))) count = count * 10 + (part[k++] - '0');
    if (k == 0) count = 1;
    char kind = part[k];
    int len = kind == 'a' ? std::atoi(part.c_str() + k + 1) : 0;
    for (int c = 0; c < count; ++c) {
      slots.push_back(Slot{kind, len, 0.0f, 0, {}});
      Slot& s = slots.back();
      // The fill makes characters the read never stored visible in the listing, where a blank
      // could pass for a value read.
      s.t.assign(len, '#');
      if (kind == 'r') items.emplace_back(&s.r);
      else if (kind == 'i') items.emplace_back(&s.i);
      else items.emplace_back(&s.t[0], len);
    }
  }
  fortran::Format f(fmt.c_str());
  if (!f.ok()) return std::string("<format error: ") + f.error() + ">";
  int st = fortran::fortran_read(rec.data(), static_cast<int>(rec.size()), f, items.data(),
                                 static_cast<int>(items.size()));
  // Any failure is reduced to one word, so only the fact of the error is compared, not its status
  // or the values read before it.
  if (st < 0) return "error";
  std::string out;
  char buf[32];
  for (const Slot& s : slots) {
    if (!out.empty()) out += '\n';
    if (s.kind == 'r') {
      // Reals are listed by their bits, which makes the comparison exact to the last bit and tells
      // -0 from 0; 1.0 is listed as 3F800000.
      unsigned bits;
      std::memcpy(&bits, &s.r, 4);
      std::snprintf(buf, sizeof buf, "%08X", bits);
      out += buf;
    } else if (s.kind == 'i') {
      out += std::to_string(s.i);
    } else {
      // The brackets show where a text ends, so trailing blanks can be seen in a report.
      out += "[" + s.t + "]";
    }
  }
  return out;
}

std::vector<Block> ours() {
  std::ifstream in(std::string(QUARNE_FORTRAN_CASES) + "/format_cases.txt");
  std::vector<Block> out;
  std::vector<std::string> rfmt, rval, ifmt, ival;
  int section = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (trim(line).empty() || line[0] == '#') continue;
    std::string t = trim(line);
    if (t == "[real-formats]") { section = 1; continue; }
    if (t == "[real-values]") { section = 2; continue; }
    if (t == "[int-formats]") { section = 3; continue; }
    if (t == "[int-values]") { section = 4; continue; }
    if (t == "[cases]") { section = 5; continue; }
    if (t == "[read-cases]") { section = 6; continue; }
    switch (section) {
      case 1: rfmt.push_back(t); break;
      case 2: rval.push_back(t); break;
      case 3: ifmt.push_back(t); break;
      case 4: ival.push_back(t); break;
      case 5: out.push_back({"@@ " + t, render_case(t), 0}); break;
      // The record is taken from the untrimmed line because its trailing blanks are input to the
      // format; only the header uses the trimmed text.
      case 6: out.push_back({"@@ " + t, read_case(line), 3}); break;
    }
  }
  // Formats are the outer loop and values the inner one, in file order; swapping them would put
  // the blocks out of step with the reference.
  for (const std::string& f : rfmt)
    for (const std::string& v : rval) {
      float x = std::strtof(v.c_str(), nullptr);
      unsigned bits;
      std::memcpy(&bits, &x, 4);
      char hex[16];
      std::snprintf(hex, sizeof hex, "%08X", bits);
      // The header carries the bits we got from the decimal text, as in "(F8.3) 0.1 3DCCCCCD", so
      // a difference in reading the value is not mistaken for one in formatting it.
      out.push_back({"@@ " + f + " " + v + " " + hex, render(f, {fortran::FortranArg(x)}), 1});
    }
  for (const std::string& f : ifmt)
    for (const std::string& v : ival) {
      int i = static_cast<int>(std::strtol(v.c_str(), nullptr, 10));
      out.push_back({"@@ " + f + " " + v, render(f, {fortran::FortranArg(i)}), 2});
    }
  return out;
}

std::vector<Block> references() {
  std::ifstream in(std::string(QUARNE_FORTRAN_REFS) + "/format_ref.txt");
  std::vector<Block> out;
  std::string line;
  // Tells "no body line yet" from "the first body line was empty". Testing the body for emptiness
  // would lose the leading newline of a record that starts with a blank line.
  bool first = true;
  while (std::getline(in, line)) {
    if (line.rfind("@@ ", 0) == 0) {
      // The kind is only a filler here; compare() takes it from our list.
      out.push_back({line, "", 0});
      first = true;
    } else if (!out.empty()) {
      if (!first) out.back().body += '\n';
      out.back().body += line;
      first = false;
    }
  }
  return out;
}

// Compares the blocks of one kind; a differing header means the value was
// read differently (the bits) or the two lists are out of step.
void compare(int kind) {
  static const std::vector<Block> mine = ours();
  static const std::vector<Block> refs = references();
  // Must stop the test, not just note the failure, since the loop indexes refs with positions of
  // mine.
  ASSERT_EQ(mine.size(), refs.size()) << "reference file and case file disagree";
  int checked = 0, wrong = 0;
  std::string report;
  for (size_t i = 0; i < mine.size(); ++i) {
    if (mine[i].kind != kind) continue;
    ++checked;
    if (mine[i].header != refs[i].header) {
      ++wrong;
      report += "header differs: ours '" + mine[i].header + "' gfortran '" + refs[i].header + "'\n";
    } else if (mine[i].body != refs[i].body) {
      ++wrong;
      // Only the first 40 wrong cases have their bodies printed, while the count goes on; header
      // mismatches are listed without a limit.
      if (wrong <= 40)
        report += refs[i].header + "\n  gfortran [" + refs[i].body + "]\n  ours     [" + mine[i].body + "]\n";
    }
  }
  // Without this, a missing or misspelled section in the case file would let the test pass with
  // nothing compared.
  EXPECT_GT(checked, 0);
  EXPECT_EQ(wrong, 0) << wrong << " of " << checked << " cases differ from gfortran:\n" << report;
}

TEST(FormatGfortran, CasesOfTheProgramsFormats) { compare(0); }
TEST(FormatGfortran, RealValuesInEveryRealFormat) { compare(1); }
TEST(FormatGfortran, IntegerValuesInEveryIntegerFormat) { compare(2); }
TEST(FormatGfortran, RecordsReadAsGfortranReadsThem) { compare(3); }

}  // namespace
