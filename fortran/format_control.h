// Format control shared by output and input (Fortran 2008, 10.4): walking
// the parsed nodes with an item list, with repeat counts, nested groups,
// reversion to the last top-level group (on a new record) and termination at
// the first data descriptor or colon without an item, or at the final ')'.
// Internal to the fortran library.
#pragma once

#include "fortran/edit.h"
#include "fortran/format.h"

namespace fortran {

// State that edit descriptors change on the way and data descriptors use.
struct EditModes {
  int scale = 0;                        // kP
  SignMode sign = SignMode::Processor;  // S, SP, SS
  bool blank_zero = false;              // BZ (input)
};

// Index of the group that format reversion returns to: the last group
// opened directly inside the outer parentheses, or 0 for the whole format.
inline int reversion_point(const Format& f) {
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

// Io provides: int item(const FormatNode&, int index, const EditModes&),
// int literal(const FormatNode&), void skip(int n), void tab(int column),
// void back(int n), int next_record(); each int is 0 or a FormatStatus.
template <class Io>
int walk_format(const Format& f, int nitems, Io& io) {
  struct Frame {
    int begin;
    int left;
  };
  Frame stack[Format::kMaxDepth + 2];
  int sp = 0;
  int next = 0;  // next item
  EditModes modes;
  bool used = false;  // an item was taken since the format (re)started
  const int revert = reversion_point(f);
  int i = 0;
  for (;;) {
    const FormatNode& n = f.node(i);
    int st = 0;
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
        if (next >= nitems) return 0;
        if (!used) return kFormatNoData;
        st = io.next_record();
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
        for (int r = 0; r < n.repeat && st == 0; ++r) {
          if (next >= nitems) return 0;
          st = io.item(n, next++, modes);
          used = true;
        }
        ++i;
        break;
      case FormatOp::Literal:
        st = io.literal(n);
        ++i;
        break;
      case FormatOp::X:
      case FormatOp::TR:
        io.skip(n.a);
        ++i;
        break;
      case FormatOp::T:
        io.tab(n.a);
        ++i;
        break;
      case FormatOp::TL:
        io.back(n.a);
        ++i;
        break;
      case FormatOp::Slash:
        for (int r = 0; r < n.repeat && st == 0; ++r) st = io.next_record();
        ++i;
        break;
      case FormatOp::Colon:
        if (next >= nitems) return 0;
        ++i;
        break;
      case FormatOp::Scale:
        modes.scale = n.a;
        ++i;
        break;
      case FormatOp::Sign:
        modes.sign = static_cast<SignMode>(n.a);
        ++i;
        break;
      case FormatOp::Blank:
        modes.blank_zero = n.a != 0;
        ++i;
        break;
    }
    if (st != 0) return st;
  }
}

}  // namespace fortran
