// Format control for output (Fortran 2008, 10.4): walking the parsed nodes
// with the item list, records, position editing and format reversion.
#include <algorithm>
#include <cstring>

#include "fortran/edit.h"
#include "fortran/format.h"

namespace fortran {
namespace {

// The records being written into the caller's buffer. `pos` is the column of
// the next character, `len` the length of the current record so far:
// positions skipped with X or T count only once a character follows them.
struct Record {
  char* buf;
  int cap;
  int start = 0;
  int pos = 0;
  int len = 0;
  bool full = false;

  bool room(int end) {
    if (start + end <= cap - 1) return true;
    full = true;
    return false;
  }
  bool put(const char* s, int n) {
    if (!room(pos + n)) return false;
    if (pos > len) std::memset(buf + start + len, ' ', pos - len);
    std::memcpy(buf + start + pos, s, n);
    pos += n;
    len = std::max(len, pos);
    return true;
  }
  bool blanks(int n) {
    if (!room(pos + n)) return false;
    if (pos > len) std::memset(buf + start + len, ' ', pos - len);
    std::memset(buf + start + pos, ' ', n);
    pos += n;
    len = std::max(len, pos);
    return true;
  }
  bool next() {
    if (!room(len + 1)) return false;
    buf[start + len] = '\n';
    start += len + 1;
    pos = len = 0;
    return true;
  }
  int finish() {
    int end = std::min(start + len, cap - 1);
    buf[end] = 0;
    return end;
  }
};

// Writes one item with one data edit descriptor; 0 or a FormatStatus.
int edit_item(Record& rec, const FormatNode& n, const FortranArg& arg, int scale, SignMode sign) {
  char field[kEditMax];
  int len = 0;
  switch (arg.kind) {
    case ArgKind::Integer:
      if (n.op != FormatOp::I && n.op != FormatOp::G) return kFormatType;
      len = edit_i(field, n.w, n.op == FormatOp::I ? n.d : -1, arg.i, sign);
      break;
    case ArgKind::Real:
      switch (n.op) {
        case FormatOp::F: len = edit_f(field, n.w, n.d, scale, arg.r, sign); break;
        case FormatOp::E: len = edit_e(field, n.w, n.d, n.e, scale, 'E', arg.r, sign); break;
        case FormatOp::D: len = edit_e(field, n.w, n.d, 0, scale, 'D', arg.r, sign); break;
        case FormatOp::G: len = edit_g(field, n.w, n.d, n.e, scale, arg.r, sign); break;
        default: return kFormatType;
      }
      break;
    case ArgKind::Text: {
      if (n.op != FormatOp::A && n.op != FormatOp::G) return kFormatType;
      int tl = arg.s ? std::max(arg.len, 0) : 0;
      int w = n.w == 0 ? tl : n.w;
      if (w > tl) {
        if (!rec.blanks(w - tl)) return kFormatCapacity;
        w = tl;
      }
      return rec.put(arg.s, w) ? 0 : kFormatCapacity;
    }
  }
  return rec.put(field, len) ? 0 : kFormatCapacity;
}

// Index of the group that format reversion returns to: the last group
// opened directly inside the outer parentheses, or 0 for the whole format.
int reversion_point(const Format& f) {
  int point = 0;
  for (int i = 1; i < f.size(); ++i) {
    const FormatNode& n = f.node(i);
    if (n.op == FormatOp::GroupBegin) {
      point = i;
      i = n.a;  // skip the group's inside
    }
  }
  return point;
}

int run(Record& rec, const Format& f, const FortranArg* args, int nargs) {
  struct Frame {
    int begin;
    int left;
  };
  Frame stack[Format::kMaxDepth + 2];
  int sp = 0;
  int argi = 0;
  int scale = 0;
  SignMode sign = SignMode::Processor;
  bool used = false;  // an item was taken since the format (re)started
  const int revert = reversion_point(f);
  int i = 0;
  for (;;) {
    const FormatNode& n = f.node(i);
    switch (n.op) {
      case FormatOp::GroupBegin:
        stack[sp++] = Frame{i, n.repeat};
        ++i;
        break;
      case FormatOp::GroupEnd: {
        Frame& top = stack[sp - 1];
        if (--top.left > 0) {
          i = top.begin + 1;
          break;
        }
        --sp;
        if (sp > 0) {
          ++i;
          break;
        }
        if (argi >= nargs) return 0;
        if (!used) return kFormatNoData;
        if (!rec.next()) return kFormatCapacity;
        used = false;
        stack[sp++] = Frame{0, 1};
        i = revert == 0 ? 1 : revert;
        break;
      }
      case FormatOp::I:
      case FormatOp::F:
      case FormatOp::E:
      case FormatOp::D:
      case FormatOp::G:
      case FormatOp::A:
        for (int r = 0; r < n.repeat; ++r) {
          if (argi >= nargs) return 0;
          int st = edit_item(rec, n, args[argi++], scale, sign);
          if (st != 0) return st;
          used = true;
        }
        ++i;
        break;
      case FormatOp::Literal:
        if (!rec.put(f.literal(n), n.b)) return kFormatCapacity;
        ++i;
        break;
      case FormatOp::X:
      case FormatOp::TR:
        rec.pos += n.a;
        ++i;
        break;
      case FormatOp::T:
        rec.pos = n.a - 1;
        ++i;
        break;
      case FormatOp::TL:
        rec.pos = std::max(0, rec.pos - n.a);
        ++i;
        break;
      case FormatOp::Slash:
        for (int r = 0; r < n.repeat; ++r)
          if (!rec.next()) return kFormatCapacity;
        ++i;
        break;
      case FormatOp::Colon:
        if (argi >= nargs) return 0;
        ++i;
        break;
      case FormatOp::Scale:
        scale = n.a;
        ++i;
        break;
      case FormatOp::Sign:
        sign = static_cast<SignMode>(n.a);
        ++i;
        break;
      case FormatOp::Blank:
        ++i;
        break;
    }
    rec.pos = std::min(std::max(rec.pos, 0), rec.cap);  // skips stay in range
  }
}

}  // namespace

const char* format_status_text(int status) {
  switch (status) {
    case kFormatBad: return "invalid format";
    case kFormatCapacity: return "formatted output does not fit its buffer";
    case kFormatType: return "item does not suit its edit descriptor";
    case kFormatNoData: return "format has no data edit descriptor for the remaining items";
    default: return status >= 0 ? "ok" : "unknown format status";
  }
}

int fortran_write(char* out, int cap, const Format& fmt, const FortranArg* args, int nargs) {
  if (out == nullptr || cap < 1) return kFormatCapacity;
  out[0] = 0;
  if (!fmt.ok()) return kFormatBad;
  Record rec{out, cap};
  int st = run(rec, fmt, args, nargs < 0 ? 0 : nargs);
  int n = rec.finish();
  return st < 0 ? st : n;
}

int fortran_format(char* out, int cap, const char* fmt, const FortranArg* args, int nargs) {
  Format f(fmt);
  return fortran_write(out, cap, f, args, nargs);
}

int fortran_fwrite(std::FILE* f, const Format& fmt, const FortranArg* args, int nargs) {
  char buf[4096];
  int n = fortran_write(buf, sizeof buf, fmt, args, nargs);
  if (n < 0) return n;
  buf[n++] = '\n';
  return static_cast<int>(std::fwrite(buf, 1, n, f));
}

}  // namespace fortran
