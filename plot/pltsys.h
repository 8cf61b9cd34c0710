// Plot-system state: the page set-up (pltsys1) and the user-to-page transform
// with the pen of the last polyline (pltsys2). Page lengths are inches; the
// canvas shows the page at xyppin pixels per inch.
#pragma once
#include "numeric/fixed_array.h"

struct pltsys1_t {
  int iplotr;             // canvas code of the last page set-up, <0: white background
  int iu;                 // page unit flag (1: inches)
  float xyppin;           // canvas pixels per page inch
  FArray<float, 4> xp;    // window width, (unused), left offset, page width
  FArray<float, 4> yp;    // window height, (unused), bottom offset, page height
};

struct pltsys2_t {
  float xoffin;  // page x of user x = 0
  float yoffin;  // page y (down from the page top) of user y = 0
  float xscain;  // page inches per user x unit
  float yscain;  // page inches per user y unit (negative: user y grows upward)
  float xsav;    // last point of the last polyline, user units
  float ysav;
  int ipnold;    // pen code of the last polyline; 0 after scale
};

extern pltsys1_t pltsys1;
extern pltsys2_t pltsys2;
