// Text on the canvas: axis label values in a Fortran edit format, symbols
// at data points, and lettering along a rotated line.
#pragma once

// Axis label text: a value written with a Fortran edit format.
constexpr int klabelwidth = 100;  // characters of a label text

// Writes value with the edit format fmt (for example "(f6.2)") at the start
// of text, blank-filling the rest of its klabelwidth characters (no NUL).
void writelabel(char* text, float value, const char* fmt);

// Marks and lettering: symbols at data points, texts at a data point or a
// page position, and texts spread letter by letter along a rotated line.
constexpr int kvcharmax = 100;  // longest text vchar draws

// x, y: nc points (user units; page inches from the lower-left corner in
// modes 3 and 7); a: the text a(1:nc); ich: symbol numbers, or in the text
// modes the anchor in ich[0] (<0 west, 0 centre, >0 east); icode: colour x 100
// + mode, negative to draw in the background colour; size: symbol size or
// text height; theta: text angle, degrees; xoff, yoff: text offset right and
// up, inches.
void vchar(const float* x, const float* y, const char* a, const int* ich, int nc, int icode,
           float size, float theta, float xoff, float yoff);

// Canvas pixel (px, py) at which vchar anchors a text at user point (x, y)
// with angle 0 and offsets xoff, yoff (inches).
void textpixel(float x, float y, float xoff, float yoff, int& px, int& py);
