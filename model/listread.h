// Free-format (list-directed) input from a model file, as a Fortran READ
// with the format * reads: each read starts at the next line and takes as
// many lines as its items need; values are separated by blanks, a comma or
// the end of a line; two commas in a row (or a comma first) leave an item as
// it was, as do the items after a slash, which ends the read; r*value and r*
// repeat. What is left of the last line is skipped.
//
// Departure from a Fortran runtime: a real that is not finite (NaN,
// Infinity, or beyond the range of a real) is a value of the wrong form.
#pragma once
#include "model/mfreader.h"

enum lrstatus {
  klrok = 0,
  klrbad = 1,  // a value of the wrong form, or a read error of the system
  klreof = 2,  // the file ended before every item had its value
};

// n reals into v[0 .. n-1]; with n 0 one line is passed over.
int lreadreal(mfreader& r, float* v, int n);
// n integers into v[0 .. n-1]; with n 0 one line is passed over.
int lreadint(mfreader& r, int* v, int n);

// One value as it stands in s[0 .. len): an optional sign, digits with an
// optional decimal point, and an optional exponent (E, D or Q and an
// optionally signed integer, or just a signed integer). False, v unchanged,
// when it is not one.
bool lrealvalue(const char* s, int len, float& v);
// An optionally signed integer within the range of a 32-bit integer.
bool lintvalue(const char* s, int len, int& v);
