// Parsing a Fortran format text such as "(3F12.3,I5)" into the flat node list of Format.
// Blanks are insignificant outside literals; commas between descriptors may
// be left out where no ambiguity arises (1PE11.3, 'a'I5), as runtimes allow.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "fortran/edit.h"
#include "fortran/format.h"

namespace fortran {

// Repeat counts and positions are kept in 16 bits.
constexpr int kMaxCount = 32767;

// The most descriptor steps one pass through a format may take, repeats of
// groups multiplied out: a format that asks for more (nested repeated groups
// without data, say) is refused, so that no format can keep a writer busy.
constexpr double kMaxSteps = 1.0e6;

// The steps of one pass through the node list.
double steps(const Format& f) {
  // One running total per open group, with sum[0] collecting the finished outer group. The totals
  // are doubles because nested counts multiply far past an int. For "(2(I5,3X))" the inner group
  // holds 2 steps, so it adds 2 * (2 + 1) = 6, and the outer one gives 1 * (6 + 1) = 7.
  double sum[Format::kMaxDepth + 2] = {};
  int sp = 0;
  for (int i = 0; i < f.size(); ++i) {
    const FormatNode& n = f.node(i);
    const double r = n.repeat > 0 ? n.repeat : 1;
    if (n.op == FormatOp::GroupBegin) {
      // Groups at the same depth share a slot, so it is cleared on entry.
      sum[++sp] = 0;
    } else if (n.op == FormatOp::GroupEnd) {
      const double inner = sum[sp--];
      // The count sits on the group's begin node, reached through the index that list() stores in
      // the end node.
      const double rb = f.node(n.a).repeat > 0 ? f.node(n.a).repeat : 1;
      if (sp >= 0) sum[sp] += rb * (inner + 1);
    } else {
      sum[sp] += r;
    }
  }
  return sum[0];
}

// Recursive descent over the text, with p as the cursor. A method that fails records the message
// through fail() and returns false, and its callers pass that false straight up, so the first
// message is the one kept.
struct FormatParser {
  Format& f;
  const char* text;
  const char* p;

  // Returns false so that callers can write "return fail(...)". The column is counted from 1 at
  // the cursor, so p must still stand at the offending place.
  bool fail(const char* msg) {
    std::snprintf(f.error_, sizeof f.error_, "%s at column %d of the format", msg,
                  static_cast<int>(p - text) + 1);
    f.ok_ = false;
    return false;
  }

  // Next significant character, upper case; 0 at the end of the text.
  int peek() {
    while (*p == ' ' || *p == '\t') ++p;
    return std::toupper(static_cast<unsigned char>(*p));
  }

  // Unsigned integer of digits (blanks between them allowed); false if none.
  bool number(int* v) {
    if (!std::isdigit(peek())) return false;
    long n = 0;
    while (std::isdigit(peek())) {
      n = n * 10 + (*p++ - '0');
      // Capping keeps long digit strings from overflowing while they are still consumed. The cap
      // lies above the limits callers test, so an oversized number is still refused.
      if (n > 100000) n = 100000;
    }
    *v = static_cast<int>(n);
    return true;
  }

  // Returns the index of the new node, or -1 when the array is full. The repeat is narrowed to
  // short, so callers check it against kMaxCount first.
  int add(FormatOp op, int repeat = 1) {
    if (f.nnodes_ >= Format::kMaxNodes) {
      fail("format has too many descriptors");
      return -1;
    }
    FormatNode& n = f.nodes_[f.nnodes_];
    n = FormatNode{};
    n.op = op;
    n.repeat = static_cast<short>(repeat);
    n.d = -1;
    return f.nnodes_++;
  }

  // Appends to the shared literal pool and lengthens node i. The caller must have set the node's
  // offset to nliteral_ beforehand, and a literal's pieces must be added without another one in
  // between.
  bool literal_chars(int i, const char* s, int len) {
    if (f.nliteral_ + len > Format::kMaxLiteral) return fail("format literals too long");
    std::memcpy(f.literals_ + f.nliteral_, s, len);
    f.nliteral_ += len;
    f.nodes_[i].b = static_cast<short>(f.nodes_[i].b + len);
    return true;
  }

  // Reads through *p rather than peek(), since blanks and letter case count inside a literal.
  // 'it''s' is stored as the 4 characters it's, and '' gives a literal of length 0.
  bool quoted() {
    char q = *p++;
    int i = add(FormatOp::Literal);
    if (i < 0) return false;
    f.nodes_[i].a = static_cast<short>(f.nliteral_);
    for (;;) {
      if (*p == 0) return fail("unterminated literal");
      if (*p == q) {
        if (p[1] != q) break;
        ++p;  // a doubled quote stands for one
      }
      if (!literal_chars(i, p, 1)) return false;
      ++p;
    }
    ++p;
    return true;
  }

  bool hollerith(int n) {
    ++p;  // the H
    int i = add(FormatOp::Literal);
    if (i < 0) return false;
    f.nodes_[i].a = static_cast<short>(f.nliteral_);
    // Looks for the terminator one character at a time, so neither this loop nor the copy below
    // reads past the end of the text.
    for (int k = 0; k < n; ++k)
      if (p[k] == 0) return fail("Hollerith text runs past the format");
    if (!literal_chars(i, p, n)) return false;
    p += n;
    return true;
  }

  // A width, decimals or exponent field within its limits.
  bool field(int* v, int lo, int hi, const char* what) {
    if (!number(v)) return fail(what);
    if (*v < lo || *v > hi) return fail("field size out of range");
    return true;
  }

  // Called with the cursor on the letter. Widths left out stay 0, decimals -1 and exponent digits
  // 0, which is how later code recognises their absence.
  bool data(int letter, int repeat) {
    ++p;
    FormatOp op;
    switch (letter) {
      case 'I': op = FormatOp::I; break;
      case 'F': op = FormatOp::F; break;
      case 'E': op = FormatOp::E; break;
      case 'D': op = FormatOp::D; break;
      case 'G': op = FormatOp::G; break;
      default: op = FormatOp::A; break;
    }
    if (op == FormatOp::E && (peek() == 'S' || peek() == 'N'))
      return fail("ES and EN editing are not supported");
    int i = add(op, repeat);
    if (i < 0) return false;
    FormatNode& n = f.nodes_[i];
    int w = 0, d = -1, e = 0;
    if (op == FormatOp::A) {
      if (std::isdigit(peek()) && !field(&w, 1, 255, "width expected")) return false;
    } else {
      int wmin = (op == FormatOp::I || op == FormatOp::F) ? 0 : 1;
      if (!field(&w, wmin, 255, "width expected")) return false;
      if (peek() == '.') {
        ++p;
        if (!field(&d, 0, 99, "digits expected after '.'")) return false;
      } else if (op != FormatOp::I) {
        return fail("'.d' expected");
      }
      // An E directly after the decimals belongs to this descriptor: E12.4E3 has 3 exponent
      // digits. A separate E descriptor therefore needs a comma before it.
      if ((op == FormatOp::E || op == FormatOp::G) && peek() == 'E') {
        ++p;
        if (!field(&e, 1, 9, "exponent digits expected")) return false;
      }
    }
    n.w = static_cast<short>(w);
    n.d = static_cast<short>(d);
    n.e = static_cast<short>(e);
    return true;
  }

  bool position(FormatOp op, int count) {
    int i = add(op);
    if (i < 0) return false;
    f.nodes_[i].a = static_cast<short>(count);
    return true;
  }

  // The list after a '(' whose node is `begin`, through its ')'.
  bool list(int begin, int depth) {
    for (;;) {
      int c = peek();
      if (c == 0) return fail("missing right parenthesis");
      // A comma adds no node, so descriptors parse alike with or without one.
      if (c == ',') {
        ++p;
        continue;
      }
      if (c == ')') {
        ++p;
        int end = add(FormatOp::GroupEnd);
        if (end < 0) return false;
        // Begin and end nodes point at each other: steps() and walk_format jump by these indices.
        f.nodes_[end].a = static_cast<short>(begin);
        f.nodes_[begin].a = static_cast<short>(end);
        return true;
      }
      if (c == '\'' || c == '"') {
        if (!quoted()) return false;
        continue;
      }
      if (c == ':') {
        ++p;
        if (add(FormatOp::Colon) < 0) return false;
        continue;
      }
      // The number is read before its role is known: it may be a scale factor, a Hollerith length,
      // an X count or a repeat.
      int repeat = 1;
      bool counted = false, negative = false;
      if (c == '+' || c == '-') {
        negative = c == '-';
        counted = true;
        ++p;
        if (!number(&repeat)) return fail("digits expected after sign");
        if (peek() != 'P') return fail("a sign is only allowed before P");
      } else if (std::isdigit(c)) {
        number(&repeat);
        counted = true;
      }
      c = peek();
      // P is handled before the zero check because 0P is valid. In 1PE11.3 the 1 becomes a Scale
      // node and E11.3 is read on the next turn with repeat 1.
      if (c == 'P') {
        if (!counted) return fail("scale factor expected before P");
        ++p;
        int k = negative ? -repeat : repeat;
        if (k < -30 || k > 30) return fail("scale factor out of range");
        int i = add(FormatOp::Scale);
        if (i < 0) return false;
        f.nodes_[i].a = static_cast<short>(k);
        continue;
      }
      if (counted && repeat == 0) return fail("zero repeat count");
      if (repeat > kMaxCount) return fail("count too large");
      if (counted && c == 'H') {
        if (!hollerith(repeat)) return false;
        continue;
      }
      if (c == 'X') {
        ++p;
        if (!position(FormatOp::X, repeat)) return false;
        continue;
      }
      if (c == '/') {
        ++p;
        if (add(FormatOp::Slash, repeat) < 0) return false;
        continue;
      }
      if (c == '(') {
        ++p;
        // The limit bounds this recursion and also the fixed stacks in steps() and walk_format,
        // which have kMaxDepth + 2 entries.
        if (depth >= Format::kMaxDepth) return fail("groups nested too deeply");
        int b = add(FormatOp::GroupBegin, repeat);
        if (b < 0 || !list(b, depth + 1)) return false;
        continue;
      }
      if (c == 'I' || c == 'F' || c == 'E' || c == 'D' || c == 'G' || c == 'A') {
        if (!data(c, repeat)) return false;
        continue;
      }
      if (counted) return fail("edit descriptor expected after repeat count");
      // Moves past the letter so that T, S and B can look at what follows it.
      ++p;
      if (c == 'T') {
        FormatOp op = FormatOp::T;
        int d = peek();
        if (d == 'L' || d == 'R') {
          ++p;
          op = d == 'L' ? FormatOp::TL : FormatOp::TR;
        }
        int n;
        if (!field(&n, 1, kMaxCount, "position expected after T")) return false;
        if (!position(op, n)) return false;
        continue;
      }
      if (c == 'S') {
        int d = peek();
        SignMode m = SignMode::Processor;
        if (d == 'P' || d == 'S') {
          ++p;
          m = d == 'P' ? SignMode::Plus : SignMode::Suppress;
        }
        int i = add(FormatOp::Sign);
        if (i < 0) return false;
        // Stored as the enum's number, which walk_format casts back to SignMode.
        f.nodes_[i].a = static_cast<short>(m);
        continue;
      }
      if (c == 'B') {
        int d = peek();
        if (d != 'N' && d != 'Z') return fail("BN or BZ expected");
        ++p;
        int i = add(FormatOp::Blank);
        if (i < 0) return false;
        f.nodes_[i].a = d == 'Z';
        continue;
      }
      // Steps back so that the reported column is that of the unknown letter.
      --p;
      return fail("unknown edit descriptor");
    }
  }
};

// Resets everything first, so a Format can be parsed again. A null text is treated as empty and
// fails on the missing parenthesis. ok_ turns true only after the last check, whatever nodes a
// failed parse left behind.
bool Format::parse(const char* text) {
  nnodes_ = 0;
  nliteral_ = 0;
  ok_ = false;
  error_[0] = 0;
  FormatParser ps{*this, text ? text : "", text ? text : ""};
  if (ps.peek() != '(') return ps.fail("format must begin with '('");
  ++ps.p;
  int b = ps.add(FormatOp::GroupBegin);
  if (!ps.list(b, 1)) return false;
  // Must follow list(), since the count relies on complete, linked groups.
  if (steps(*this) > kMaxSteps) return ps.fail("format repeats too much");
  ok_ = true;  // text after the closing parenthesis is ignored
  return true;
}

}  // namespace fortran
