// The samples of a profile file: free-format numbers separated by blanks or
// commas, one sample starting on each new line.
#pragma once
#include <cstdio>

// Most values one sample takes (distance, altitude, value, easting, northing).
constexpr int kmaxvalues = 5;

// Reads the next sample of n values (1 ... kmaxvalues) from f into v. A
// sample starts on a new line; a line with fewer values than still needed
// continues on the next line; values (and anything else) beyond those needed
// on the sample's last line are ignored. A line whose needed values cannot
// all be read as numbers is skipped whole, wherever it stands, without
// disturbing the values already taken from earlier lines. False at the end
// of the file; a sample cut short by the end is dropped.
//
// A number is an optional sign, digits with an optional decimal point, and an
// optional exponent (E, D or Q, optional sign, digits), as Fortran reads it.
// Not numbers: text, NaN, Infinity, hexadecimal forms, values beyond the
// range of a real, an empty value between two commas. Lines of any length are
// read; no line is held in memory.
bool readsample(std::FILE* f, int n, float* v);

// One value written as above; false (v unchanged) when s[0 .. len) is not one.
bool parsevalue(const char* s, int len, float& v);
