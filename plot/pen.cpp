// Colour and dash tables and the decoding of pen and symbol codes.
//
// Dash numbers 6 and 7 have no pattern of their own in the classic table; they
// draw long dashes ("_") and long dash-dots ("_."), two further Tk patterns
// that stay distinct from 1 to 4, so every remainder modulo 8 names a pattern.
#include "plot/pen.h"

const Text20 colr[ncolours] = {
    text20("white"),      text20("purple"),      text20("green"), text20("DeepSkyBlue"),
    text20("DarkOrange1"), text20("DeepPink"),   text20("orange"), text20("LightGray"),
    text20("DarkGray"),   text20("blue"),        text20("GreenYellow"), text20("cyan"),
    text20("red"),        text20("magenta"),     text20("yellow"), text20("black"),
};

const Text20 dashes[ndashes] = {
    text20("none"), text20("."), text20("-"), text20("-."),
    text20("-.."),  text20("none"), text20("_"), text20("_."),
};

int pencolour(int icol, int iplotr) {
  if (icol < 0 || icol >= ncolours) icol = 0;
  if (iplotr < 0) {
    switch (icol) {
      case 0: return 15;
      case 15: return 0;
      case 7: return 8;
      case 8: return 7;
      default: break;
    }
  }
  return icol;
}

int bgcolour(int iplotr) { return iplotr < 0 ? 0 : 15; }

Pen decodepen(int ipn, int iplotr) {
  if (ipn == kerasepen) return Pen{bgcolour(iplotr), 0};
  int dash = (ipn % 100) % 8;
  if (dash < 0) dash = 0;  // other negative codes: solid
  return Pen{pencolour(ipn / 100, iplotr), dash};
}

SymCode decodesym(int icode, int iplotr) {
  if (icode < 0) return SymCode{bgcolour(iplotr), icode + 7};
  return SymCode{pencolour(icode / 100, iplotr), icode % 100};
}
