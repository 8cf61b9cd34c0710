// A run's markers and polylines held back and drawn at its end without the
// ones that a later identical item covers. An operation that puts thousands
// of identical marks (one-character symbols, segments of depth curves) on
// the same canvas pixels would otherwise make one canvas item per point: a
// later item of the same text, code, size and pixel (or pen and end pixels)
// hides the earlier one completely, so leaving the earlier out keeps the
// picture, stacking included, while the canvas holds what can be seen.
// Fixed storage, nothing allocated; a run longer than it is drawn in pieces.
#pragma once

constexpr int kmarkwidth = 1600;  // the largest canvas, pixels
constexpr int kmarkheight = 1200;
constexpr int kmarkheld = 1 << 19;  // items held before a piece is drawn

// A new run: nothing held.
void marksbegin();

// One character c centred on user point (x, y) with text code `code` and
// height size, as vchar draws it.
void markchar(float x, float y, char c, int code, float size);

// The polyline through x[0..n-1], y[0..n-1] with pen code ipn, as line draws
// it (icon 0): one canvas item per segment.
void markline(const float* x, const float* y, int n, int ipn);

// Draws what is held, in order, leaving out each item that a later held
// item of the same kind, code and canvas pixels covers.
void marksdraw();
