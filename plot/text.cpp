// Text on the canvas: axis label values, symbols and lettering.
#include "plot/text.h"

#include <cmath>
#include <cstring>

#include "fortran/format.h"
#include "plot/pen.h"
#include "plot/pixel.h"
#include "plot/pltsys.h"
#include "plot/primitives.h"

// Turns data points and strings into canvas items. vchar splits icode into colour and mode,
// converts positions to pixels through the shared pltsys1 and pltsys2, and hands them to symbol,
// text or rotated, which end in the canvas primitives. The page set-up and transform must
// therefore be set first: while xyppin is zero, each position falls on pixel 0. writelabel stands
// apart, touching no canvas and only filling a blank-padded field.
void writelabel(char* text, float value, const char* fmt) {
  char out[klabelwidth + 1];
  const fortran::FortranArg item(value);
  int n = fortran::fortran_format(out, sizeof out, fmt, &item, 1);
  if (n < 0) n = 0;  // a format that does not fit a label leaves it blank
  if (n > klabelwidth) n = klabelwidth;
  std::memset(text, ' ', klabelwidth);
  std::memcpy(text, out, static_cast<size_t>(n));
}

namespace {

// These values are the symbol numbers callers pass in ich; a number not listed here draws nothing.
enum Symbol { ksquare = 1, kdiamond = 2, kcircle = 3, ksmalldiamond = 13 };

// Font styles and anchors go inside the font list and as the last word of the
// command, so they are given with their exact lengths.
struct Word {
  const char* s;
  int n;
};
constexpr Word knormal = {"normal", 6};
constexpr Word kitalic = {"italic", 6};
constexpr Word kwest = {"w", 1};
constexpr Word kcentre = {"center", 6};
constexpr Word keast = {"e", 1};

constexpr float kradian = 0.0174533f;

// Filled with the background colour, so the diamond hides linework beneath it, while the square
// and circle are given an outline only.
void diamond(int px, int py, int h, const Text20& colour, const Text20& bg) {
  vcharpoly10(px, py + h, px + h, py, px, py - h, px - h, py, colour.c, ntext20, bg.c, ntext20);
}

// One symbol isym centred on canvas pixel (px, py); half size h pixels.
void symbol(int isym, bool small, int px, int py, int h, const Text20& colour,
            const Text20& bg) {
  switch (isym) {
    case ksquare:
      vcharrect10(px - h, py - h, px + h, py + h, colour.c, ntext20);
      break;
    case kcircle:
      vcharoval10(px - h, py - h, px + h, py + h, colour.c, ntext20);
      break;
    case kdiamond:
      diamond(px, py, h, colour, bg);
      break;
    case ksmalldiamond:
      // Drawn only when one symbol number serves the whole call. The integer division makes a half
      // size of 6 pixels into 1, and one below 4 into 0.
      if (small) diamond(px, py, h / 4, colour, bg);
      break;
    default:
      break;
  }
}

// Characters of a(1:nc) that exist: at most kvcharmax, and none past a NUL.
int textlength(const char* a, int nc) {
  if (a == nullptr || nc <= 0) return 0;
  if (nc > kvcharmax) nc = kvcharmax;
  int n = 0;
  while (n < nc && a[n] != '\0') ++n;
  return n;
}

const Word& anchor(int ich1) { return ich1 < 0 ? kwest : ich1 == 0 ? kcentre : keast; }

void text(int px, int py, const char* a, int n, const Text20& colour, int fontsize,
          const Word& style, const Word& anc) {
  vchartext10(px, py, a, n, colour.c, ntext20, fontsize, style.s, style.n, anc.s, anc.n);
}

// Each letter its own upright, centred item along the line at angle theta.
void rotated(float x1, float y1, const char* a, int n, const Text20& colour, int fontsize,
             const Word& style, float size, float theta, float xoff, float yoff) {
  // Above 45 degrees the line is turned by half a circle: 90 becomes -90, whose sine of -1 makes
  // the letters run down the page.
  float angle = theta > 45.0f ? theta - 180.0f : theta;
  float st = std::sin(angle * kradian);
  float ct = std::cos(angle * kradian);
  float s = pltsys1.xyppin;
  for (int i = 1; i <= n; ++i) {
    float d = 0.0f;
    // Spreads the letter centres evenly over n times size inches around the anchor: three letters
    // lie at -1.5, 0 and 1.5 sizes. A single letter stays at 0, which avoids dividing by n - 1 =
    // 0.
    if (n > 1)
      d = (static_cast<float>(i - 1) * static_cast<float>(n) / static_cast<float>(n - 1) -
           static_cast<float>(n) / 2.0f) * size;
    int px = topixel((d * ct + x1 * pltsys2.xscain + pltsys2.xoffin + xoff) * s);
    int py = topixel((-d * st + y1 * pltsys2.yscain + pltsys2.yoffin - yoff) * s);
    text(px, py, a + i - 1, 1, colour, fontsize, style, kcentre);
  }
}

}  // namespace

// The offsets are added in inches after scaling, so a change of user scale leaves them alone; yoff
// is subtracted because page y grows downward.
void textpixel(float x, float y, float xoff, float yoff, int& px, int& py) {
  const float s = pltsys1.xyppin;
  px = topixel((x * pltsys2.xscain + xoff + pltsys2.xoffin) * s);
  py = topixel((y * pltsys2.yscain - yoff + pltsys2.yoffin) * s);
}

void vchar(const float* x, const float* y, const char* a, const int* ich, int nc, int icode,
           float size, float theta, float xoff, float yoff) {
  SymCode code = decodesym(icode, pltsys1.iplotr);
  const Text20& colour = colr[code.colour];
  const Text20& bg = colr[bgcolour(pltsys1.iplotr)];
  float s = pltsys1.xyppin;
  int ich1 = ich != nullptr ? ich[0] : 0;
  switch (code.mode) {
    case 0:
    case 4:
    case 1:
    case 5: {
      if (ich == nullptr) return;
      bool same = code.mode == 1 || code.mode == 5;
      int h = topixel(size * 0.5f * s);
      // Modes 1 and 5 read only ich[0], so one number is enough; modes 0 and 4 need nc of them.
      for (int i = 1; i <= nc; ++i)
        symbol(same ? ich1 : ich[i - 1], same, pixelx(x[i - 1]), pixely(y[i - 1]), h, colour,
               bg);
      break;
    }
    case 2:
    case 6: {
      int n = textlength(a, nc);
      if (n == 0) return;
      const Word& style = code.mode == 6 ? kitalic : knormal;
      int fontsize = topixel(size * s);
      if (theta == 0.0f) {
        int px, py;
        textpixel(x[0], y[0], xoff, yoff, px, py);
        text(px, py, a, n, colour, fontsize, style, anchor(ich1));
      } else if (ich1 == 0) {
        // Letters are spread only for the centre anchor; with a nonzero theta, a west or east
        // anchor draws nothing.
        rotated(x[0], y[0], a, n, colour, fontsize, style, size, theta, xoff, yoff);
      }
      break;
    }
    case 3:
    case 7: {
      int n = textlength(a, nc);
      if (n == 0) return;
      const Word& style = code.mode == 7 ? kitalic : knormal;
      // Page positions bypass the user transform, and theta is not used. Subtracting from the page
      // height yp(4) flips y: on a 7.5 inch page, y = 1 lies 6.5 inches below the top.
      int px = topixel((x[0] + xoff) * s);
      int py = topixel((pltsys1.yp(4) - y[0] - yoff) * s);
      text(px, py, a, n, colour, topixel(size * s), style, anchor(ich1));
      break;
    }
    default:
      break;
  }
}
