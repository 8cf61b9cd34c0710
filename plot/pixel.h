// From page inches and user units to canvas pixels.
#pragma once

// Canvas pixel of a page length times pixels per inch: truncation toward
// zero, where a value a rounding hair below a whole pixel counts as that
// pixel. Values beyond any canvas (and NaN) are held inside the integer range.
int topixel(float v);

// Canvas pixels of a user point in the current transform.
int pixelx(float x);
int pixely(float y);
