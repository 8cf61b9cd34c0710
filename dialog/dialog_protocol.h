// The steps every dialog function takes: preset result variables, evaluate
// the dialog procedure, read the variables back one by one.
//
// The variables are the Tcl globals gvResult1 ... gvResult12; n below is the
// number in the name. Read-backs go through the GvResults command and its
// result buffer, and convert like a formatted scan:
//   integer  optional blanks and sign, then digits; a leading 0 means octal,
//            0x hexadecimal; reading stops at the first character that does
//            not fit (123.0 gives 123, 2,5 gives 2);
//   real     decimal or exponent notation, stopping likewise;
//   text     at most the field's length of characters, the rest of the field
//            filled with NUL bytes.
// An empty answer, or one with no number at its start, leaves the value as
// it was. So does a variable that does not exist.
#pragma once

namespace gvdlg {

// Conversions of one answer text; false (and v untouched) when there is no
// number at the start of s.
bool scanint(const char* s, int& v);
bool scanreal(const char* s, float& v);
// Copies at most len characters of s into field and NUL-fills the rest.
void copytext(const char* s, char* field, int len);

// Step 1: set gvResult<n> to a double-quoted word made from the value. A text
// field is taken up to its first NUL or its end, escaped so that every
// character arrives unchanged.
void preset(int n, int v);
void preset(int n, float v);
void preset(int n, const char* field, int len);

// Step 2: evaluates the procedure; false when it ended in a Tcl error.
bool run(const char* proc);

// Step 3: "GvResults $gvResult<n>", then the conversion into the argument.
void readback(int n, int& v);
void readback(int n, float& v);
void readback(int n, char* field, int len);

}  // namespace gvdlg
