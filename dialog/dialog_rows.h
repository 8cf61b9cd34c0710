// The dialogs as data: for each dialog procedure of the GUI script, the
// result variables it exchanges with the core, in the order they are read
// back, each with its kind, whether the core presets it, the name of the
// field in messages and the range of values it accepts. The dialog functions
// of dialog.h are thin bindings of their arguments to these rows; the preset,
// evaluation and read-back steps (dialog_protocol.h) run from the rows.
#pragma once

namespace gvdlg {

enum class Kind { integer, real, text, choice };  // text: 80 characters, choice: 1

struct Row {
  int n;              // gvResult<n>
  Kind kind;
  bool preset;        // set from the argument before the procedure runs
  const char* label;  // the field as the dialog names it, for messages
  float lo, hi;       // the accepted values when lo <= hi; lo > hi: no check
};

struct Dialog {
  const char* proc;   // the dialog procedure
  const Row* rows;    // read back in this order; the last is the answer
  int nrows;          // (1 OK, 0 Cancel) unless answer is false
  bool answer;        // false for picks and the rubber band: no OK/Cancel row
};

// The description of proc, or nullptr for a procedure that is not a dialog.
const Dialog* dialogrows(const char* proc);

// Every description, for tests that go through them all.
const Dialog* const* everydialog(int& n);

// The refusal of a value outside its row's range, or "" when v is
// accepted: "<label> must be a number from <lo> to <hi>." Non-finite reals
// are refused whatever the range.
const char* refusal(const Row& row, double v);

// The whole exchange of one dialog: presets, the procedure, read-backs into
// args (one pointer per row, in row order: int*, float* or char*). When the
// answer is OK and a value is refused, the notice names it and the dialog
// opens again with the values it had before; Cancel then leaves them so.
// False when the procedure ended in a Tcl error (nothing is read back then).
bool exchange(const Dialog& d, void* const* args);

}  // namespace gvdlg
