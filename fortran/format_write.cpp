// Formatted output: the records written into the caller's buffer by the
// shared format control (format_control.h).
#include <algorithm>
#include <cstring>

#include "fortran/edit.h"
#include "fortran/format.h"
#include "fortran/format_control.h"

namespace fortran {
namespace {

// The records being written into the caller's buffer. `pos` is the column of
// the next character, `len` the length of the current record so far:
// positions skipped with X or T count only once a character follows them.
struct Record {
  char* buf;
  int cap;
  // Offset in buf of the current record; pos and len count from here, so each bounds check has to
  // add it.
  int start = 0;
  int pos = 0;
  int len = 0;
  bool full = false;

  // One byte stays reserved for the null that finish() writes: with cap 10 and start 0, end may
  // reach 9 at most.
  bool room(int end) {
    if (start + end <= cap - 1) return true;
    full = true;
    return false;
  }
  // After a move to the left this overwrites what is there, and len keeps the longer extent.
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
  // The newline goes at len, not pos, so a trailing skip leaves no blanks: "AB" then 3X puts it at
  // column 2, and the next record starts 3 further on.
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
int edit_item(Record& rec, const FormatNode& n, const FortranArg& arg, const EditModes& m) {
  char field[kEditMax];
  int len = 0;
  switch (arg.kind) {
    case ArgKind::Integer:
      if (n.op != FormatOp::I && n.op != FormatOp::G) return kFormatType;
      // G hands edit_i -1 in place of its d, which is passed on only for I.
      len = edit_i(field, n.w, n.op == FormatOp::I ? n.d : -1, arg.i, m.sign);
      break;
    case ArgKind::Real:
      switch (n.op) {
        case FormatOp::F: len = edit_f(field, n.w, n.d, m.scale, arg.r, m.sign); break;
        case FormatOp::E: len = edit_e(field, n.w, n.d, n.e, m.scale, 'E', arg.r, m.sign); break;
        case FormatOp::D: len = edit_e(field, n.w, n.d, 0, m.scale, 'D', arg.r, m.sign); break;
        case FormatOp::G: len = edit_g(field, n.w, n.d, n.e, m.scale, arg.r, m.sign); break;
        default: return kFormatType;
      }
      break;
    // Text bypasses field, so kEditMax does not limit it. Width 0 takes the whole length; for
    // "ABC", A5 gives two blanks and then ABC, while A2 keeps the leftmost AB.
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

// The output side of format control.
struct Writer {
  Record& rec;
  const Format& f;
  const FortranArg* args;

  int item(const FormatNode& n, int i, const EditModes& m) { return edit_item(rec, n, args[i], m); }
  int literal(const FormatNode& n) { return rec.put(f.literal(n), n.b) ? 0 : kFormatCapacity; }
  // Columns are kept within the buffer, so skips cannot overflow.
  void skip(int n) { rec.pos = std::min(rec.pos + n, rec.cap); }
  // Columns count from 1, pos from 0. A position clamped to cap lies beyond the last usable byte,
  // so the next put fails with kFormatCapacity rather than landing in a wrong column.
  void tab(int column) { rec.pos = std::min(column - 1, rec.cap); }
  // Stops at the start of the current record; len is untouched, so characters already written
  // survive until overwritten.
  void back(int n) { rec.pos = std::max(0, rec.pos - n); }
  int next_record() { return rec.next() ? 0 : kFormatCapacity; }
};

}  // namespace

const char* format_status_text(int status) {
  switch (status) {
    case kFormatBad: return "invalid format";
    case kFormatCapacity: return "formatted output does not fit its buffer";
    case kFormatType: return "item does not suit its edit descriptor";
    case kFormatNoData: return "format has no data edit descriptor for the remaining items";
    case kFormatInput: return "input field cannot be read as its item";
    case kFormatEnd: return "input ends before the format is done";
    // Zero and above are lengths returned by fortran_write, hence "ok".
    default: return status >= 0 ? "ok" : "unknown format status";
  }
}

int fortran_write(char* out, int cap, const Format& fmt, const FortranArg* args, int nargs) {
  if (out == nullptr || cap < 1) return kFormatCapacity;
  out[0] = 0;
  if (!fmt.ok()) return kFormatBad;
  Record rec{out, cap};
  Writer w{rec, fmt, args};
  int st = walk_format(fmt, nargs < 0 ? 0 : nargs, w);
  // Runs after a failed walk too, so the buffer is terminated and holds whatever fitted before the
  // error.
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
  // n is at most 4095, so the newline fits, taking the place of the null, which fwrite does not
  // need.
  buf[n++] = '\n';
  // The count includes the newline; a smaller one than that means the stream took only part.
  return static_cast<int>(std::fwrite(buf, 1, n, f));
}

}  // namespace fortran
