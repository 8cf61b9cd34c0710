// Page set-up and the user-to-page transform on the canvas .f.c.
#include "plot/page.h"

#include "plot/pen.h"
#include "plot/pixel.h"
#include "plot/pltsys.h"
#include "plot/primitives.h"
#include "plot/section.h"

namespace {

constexpr float kxyppin[6] = {64.0f, 80.0f, 102.4f, 115.2f, 128.0f, 160.0f};

}  // namespace

void psyserr() {}
void endpt() {}

// A code outside 10 to 15 in magnitude is still stored in iplotr, but xbd, ybd and xyppin keep
// their former values.
void pltset(int ipltr, float& xbd, float& ybd, const int* isl) {
  pltsys1.iplotr = ipltr;
  pltsys1.iu = isl != nullptr ? isl[0] : 1;
  int a = ipltr < 0 ? -ipltr : ipltr;
  if (a < 10 || a > 15) {
    psyserr();
    return;
  }
  plotset10(ipltr);
  xbd = kpagewidth;
  ybd = kpageheight;
  pltsys1.xyppin = kxyppin[a - 10];
}

void scale(const float* dxp, const float* dyp, const float* xps, const float* yps, int& ier) {
  for (int i = 1; i <= 4; ++i) {
    pltsys1.xp(i) = xps[i - 1];
    pltsys1.yp(i) = yps[i - 1];
  }
  const FArray<float, 4>& xp = pltsys1.xp;
  const FArray<float, 4>& yp = pltsys1.yp;
  float dx = dxp[1] - dxp[0];
  float dy = dyp[1] - dyp[0];
  // Both ranges must be nonzero, as they divide here. Width 9, offset 0.9 and range 0 to 100 give
  // scale 0.09 and offset 0.9, so x = 100 falls at 9.9 inches.
  pltsys2.xscain = xp(1) / dx;
  pltsys2.xoffin = xp(3) - xp(1) * dxp[0] / dx;
  pltsys2.yscain = -yp(1) / dy;
  // Page y counts down from the top edge, so dyp[0] falls at yp(4) - yp(3), the window's lower
  // edge.
  pltsys2.yoffin = yp(4) - yp(3) + yp(1) * dyp[0] / dy;
  // Makes a continuation with a nonzero pen start afresh instead of joining a point drawn under
  // the previous transform.
  pltsys2.ipnold = 0;
  ier = 0;
}

void neatl() {
  const FArray<float, 4>& xp = pltsys1.xp;
  const FArray<float, 4>& yp = pltsys1.yp;
  float s = pltsys1.xyppin;
  const Text20& c = colr[pencolour(0, pltsys1.iplotr)];
  neatl10(topixel(xp(3) * s), topixel((yp(4) - yp(3) - yp(1)) * s), topixel((xp(3) + xp(1)) * s),
          topixel((yp(4) - yp(3)) * s), c.c, ntext20);
}

void setmod() { setmod10(); }

void line(const float* x, const float* y, int n, int icon, int ipn) {
  if (n < 1) return;
  Pen pen = decodepen(ipn, pltsys1.iplotr);
  const Text20& c = colr[pen.colour];
  const Text20& d = dashes[pen.dash];
  int first = 1;
  int px, py;
  // The saved point is in user units and joins this call's first point, which is how curv2 links
  // its chunks. Otherwise x[0] is only the start, and n = 1 draws nothing.
  if (icon != 0 && ipn == pltsys2.ipnold) {
    px = pixelx(pltsys2.xsav);
    py = pixely(pltsys2.ysav);
  } else {
    px = pixelx(x[0]);
    py = pixely(y[0]);
    first = 2;
  }
  pltsys2.ipnold = ipn;
  for (int i = first; i <= n; ++i) {
    int qx = pixelx(x[i - 1]);
    int qy = pixely(y[i - 1]);
    line10(px, py, qx, qy, c.c, ntext20, d.c, ntext20);
    px = qx;
    py = qy;
  }
  pltsys2.xsav = x[n - 1];
  pltsys2.ysav = y[n - 1];
}
