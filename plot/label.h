// Axis label text: a value written with a Fortran edit format.
#pragma once

constexpr int klabelwidth = 100;  // characters of a label text

// Writes value with the edit format fmt (for example "(f6.2)") at the start
// of text, blank-filling the rest of its klabelwidth characters (no NUL).
void writelabel(char* text, float value, const char* fmt);
