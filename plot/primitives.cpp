// Canvas primitives over Et_EvalF. Completion codes are not checked: a
// command Tk rejects leaves the canvas as it was.
#include "plot/primitives.h"

#include <cstring>

#include "host/bridge.h"
#include "host/et.h"

namespace {

// Room GnuParam needs for any field.
constexpr int kparam = 513;

struct Param {
  char s[kparam];
  Param(const char* src, int n) { GnuParam(s, src, n < 0 ? 0 : n); }
};

// Canvas sizes of codes 11 ... 15; code 10 keeps the initial 640 x 480.
struct CanvasSize {
  int width, height;
};
constexpr CanvasSize kcanvas[6] = {{640, 480},  {800, 600},  {1024, 768},
                                   {1152, 864}, {1280, 960}, {1600, 1200}};

}  // namespace

void plotset10(int code) {
  Et_EvalF(Et_Interp, "wm iconbitmap . brelflag.ico");
  Et_EvalF(Et_Interp, "wm deiconify .");
  if (code < 0) Et_EvalF(Et_Interp, ".f.c configure -bg white");
  int a = code < 0 ? -code : code;
  if (a >= 11 && a <= 15)
    Et_EvalF(Et_Interp, ".f.c configure -width %i -height %i", kcanvas[a - 10].width,
             kcanvas[a - 10].height);
  Et_EvalF(Et_Interp, "focus .");
}

void neatl10(int x1, int y1, int x2, int y2, const char* colour, int ncolour) {
  Param c(colour, ncolour);
  Et_EvalF(Et_Interp, ".f.c create rectangle %i %i %i %i -outline %s", x1, y1, x2, y2, c.s);
}

// Colour and dash stay bare words: their padding blanks only separate words,
// whereas a blank inside a quoted dash pattern would lengthen its gaps.
void line10(int x1, int y1, int x2, int y2, const char* colour, int ncolour,
            const char* dash, int ndash) {
  Param c(colour, ncolour);
  Param d(dash, ndash);
  if (std::strncmp(d.s, "none", 4) == 0)
    Et_EvalF(Et_Interp, ".f.c create line %i %i %i %i -fill %s", x1, y1, x2, y2, c.s);
  else
    Et_EvalF(Et_Interp, ".f.c create line %i %i %i %i -fill %s -dash %s", x1, y1, x2, y2, c.s,
             d.s);
}

void vcharpoly10(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                 const char* outline, int noutline, const char* fill, int nfill) {
  Param o(outline, noutline);
  Param f(fill, nfill);
  Et_EvalF(Et_Interp, ".f.c create polygon %i %i %i %i %i %i %i %i -outline %s -fill %s", x1,
           y1, x2, y2, x3, y3, x4, y4, o.s, f.s);
}

void vcharrect10(int x1, int y1, int x2, int y2, const char* colour, int ncolour) {
  Param c(colour, ncolour);
  Et_EvalF(Et_Interp, ".f.c create rectangle %i %i %i %i -outline %s", x1, y1, x2, y2, c.s);
}

void vcharoval10(int x1, int y1, int x2, int y2, const char* colour, int ncolour) {
  Param c(colour, ncolour);
  Et_EvalF(Et_Interp, ".f.c create oval %i %i %i %i -outline %s", x1, y1, x2, y2, c.s);
}

// The text goes into a double-quoted word: GnuParam escapes backslash, quote,
// brackets and dollar there, and braces and blanks mean nothing inside quotes.
void vchartext10(int x, int y, const char* text, int ntext, const char* colour, int ncolour,
                 int fontsize, const char* style, int nstyle, const char* anchor, int nanchor) {
  Param t(text, ntext);
  Param c(colour, ncolour);
  Param s(style, nstyle);
  Param a(anchor, nanchor);
  Et_EvalF(Et_Interp,
           ".f.c create text %i %i -text \"%s\" -fill %s -font {Helvetica %i %s} -anchor %s", x,
           y, t.s, c.s, fontsize, s.s, a.s);
}

void setmod10() { Et_EvalF(Et_Interp, ".f.c delete all"); }
