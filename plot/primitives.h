// Canvas primitives: each evaluates exactly one Tcl command on the main
// canvas .f.c (plotset10 a short fixed sequence). Coordinates are canvas
// pixels; every text comes with its own length and reaches Tcl through
// GnuParam, so no character of it has a Tcl meaning.
#pragma once

void plotset10(int code);
void neatl10(int x1, int y1, int x2, int y2, const char* colour, int ncolour);
void line10(int x1, int y1, int x2, int y2, const char* colour, int ncolour,
            const char* dash, int ndash);
void vcharpoly10(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                 const char* outline, int noutline, const char* fill, int nfill);
void vcharrect10(int x1, int y1, int x2, int y2, const char* colour, int ncolour);
void vcharoval10(int x1, int y1, int x2, int y2, const char* colour, int ncolour);
void vchartext10(int x, int y, const char* text, int ntext, const char* colour, int ncolour,
                 int fontsize, const char* style, int nstyle, const char* anchor, int nanchor);
void setmod10();
