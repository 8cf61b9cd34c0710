// dplot, curv, curv1, curv2 and rescale. They share one saved page and
// window (xp, yp), so they are one unit with several entry points.
#include "plot/display.h"

#include <algorithm>
#include <cmath>

#include "plot/axes.h"
#include "plot/page.h"
#include "plot/pen.h"
#include "plot/pltsys.h"
#include "plot/section.h"
#include "plot/text.h"
#include "workspace/workspace.h"

namespace {

// Saved page size and window: xp = (width, unused, left offset, page width),
// yp = (height, unused, bottom offset, page height), inches.
struct Window {
  float xbd = 10.0f;
  float ybd = 7.5f;
  FArray<float, 4> xp{};
  FArray<float, 4> yp{};
};
Window win;

constexpr float kleft = 0.9f;       // left offset of both windows
constexpr float kmargin = kpagemargin;
constexpr float ksize = 0.12f;      // tick length, label and title height
constexpr int klabelchars = 6;      // characters shown of each label
constexpr float ksymbol = 0.05f;    // symbol size of curv
constexpr int kcurvchunk = 256;     // points of curv2 shifted at a time

constexpr int ktitlecolour = 302;   // DeepSkyBlue, text at a point
constexpr int kmagtitle = 402;      // DarkOrange1

// A title centred on (x, y), moved by xoff, yoff inches; vertical when theta 90.
void title(const char* text, int n, float x, float y, int code, float theta, float xoff,
           float yoff) {
  const int centre = 0;
  vchar(&x, &y, text, &centre, n, code, ksize, theta, xoff, yoff);
}

// The profile or model window: full width less the margins, at the height
// and bottom offset given, on the saved page.
void setwindow(float height, float bottom) {
  win.xp(1) = win.xbd - kmargin;
  win.xp(2) = 0.0f;
  win.xp(3) = kleft;
  win.xp(4) = win.xbd;
  win.yp(1) = height;
  win.yp(2) = 0.0f;
  win.yp(3) = bottom;
  win.yp(4) = win.ybd;
}

}  // namespace

void dplot(int iview, float xmin, float xmax, float zmin, float& zmax) {
  if (iview != kviewprofile && iview != kviewmodel && iview != kviewcurve) return;
  if (iview == kviewprofile) {
    const int isl[1] = {1};
    pltset(boxcol.iplotr, win.xbd, win.ybd, isl);
  }
  win.xbd = std::min(win.xbd, 10.0f);
  win.ybd = std::min(win.ybd, 8.0f);

  plot.dxp(1) = xmin;
  plot.dxp(2) = xmax + 0.001f - std::fmod(xmax, 0.001f);
  plot.dyp(1) = zmin;
  plot.dyp(2) = zmax;
  float width = win.xbd - kmargin;
  AxisScale xs = axisscale((win.ybd / 2.0f - 0.2f) * (xmax - xmin) / width);

  if (iview == kviewmodel) {
    float height = win.ybd / 2.0f - 0.2f;
    setwindow(height, 0.2f);
    plot.dyp(1) = sectionbottom(xmin, xmax, zmin, plot.vex, win.xbd, win.ybd);
    plot.dyp(2) = zmin;
    zmax = plot.dyp(1);
    plot.xscale = (plot.dxp(2) - plot.dxp(1)) / width;
    plot.yscale = (plot.dyp(2) - plot.dyp(1)) / height;
  } else {
    setwindow(win.ybd / 2.0f - 1.2f, win.ybd / 2.0f + 0.9f);
  }
  AxisScale ys = axisscale(std::fabs(zmax - zmin));
  int ier = 0;
  scale(plot.dxp.data(), plot.dyp.data(), win.xp.data(), win.yp.data(), ier);
  if (iview == kviewcurve) return;

  int ip = 2;
  yaxis(plot.dyp.data(), plot.dxp.data(), ys.del, ip, ksize, ys.fmt, klabelchars);
  float xmid = (plot.dxp(1) + plot.dxp(2)) / 2.0f;
  float ymid = (plot.dyp(1) + plot.dyp(2)) / 2.0f;
  ip = 2;
  if (iview == kviewprofile) {
    xaxis(plot.dxp.data(), plot.dyp.data(), xs.del, ip, ksize, xs.fmt, klabelchars);
    title("Distance", 8, xmid, plot.dyp(1), ktitlecolour, 0.0f, 0.0f, -0.54f);
    title("Amplitude", 9, plot.dxp(1), ymid, switch_.igrv != 0 ? ktitlecolour : kmagtitle,
          90.0f, -0.58f, 0.0f);
  } else {
    xaxis(plot.dxp.data(), plot.dyp.data(), xs.del, ip, ksize, xs.fmt, 0);
    title("Elevation", 9, plot.dxp(1), ymid, ktitlecolour, 90.0f, -0.58f, 0.0f);
  }
  neatl();
}

void curv(const float* x, const float* y, int n, int m, int isym) {
  line(x, y, n, 0, m);
  int code = m + 1;
  // A code whose mode is a text mode has no text to show here.
  int mode = decodesym(code, pltsys1.iplotr).mode;
  if (mode != 0 && mode != 1 && mode != 4 && mode != 5) return;
  for (int i = 1; i <= n; ++i)
    vchar(&x[i - 1], &y[i - 1], nullptr, &isym, 1, code, ksymbol, 0.0f, 0.0f, 0.0f);
}

void curv1(const float* x, const float* y, int n, int m, int /*isym*/, const char* /*tag*/) {
  line(x, y, n, 0, m);
}

// Drawn in chunks joined by the pen's continuation, so the caller's y stays
// exactly as it was.
void curv2(const float* x, const float* y, float zup, int n, int m) {
  float shifted[kcurvchunk];
  for (int i0 = 0; i0 < n; i0 += kcurvchunk) {
    int k = std::min(kcurvchunk, n - i0);
    for (int i = 0; i < k; ++i) shifted[i] = y[i0 + i] - zup;
    line(x + i0, shifted, k, i0 == 0 ? 0 : 1, m);
  }
}

void rescale() {
  float width = win.xp(1);
  float height = win.yp(1);
  if (width == 0.0f || height == 0.0f) return;  // no window set up yet
  plot.xscale = (plot.dxp(2) - plot.dxp(1)) / width;
  plot.yscale = (plot.dyp(2) - plot.dyp(1)) / height;
  // Before the canvas size is known there is no pixel size.
  plot.xpix = boxcol.nhor > 0 ? plot.xscale * win.xbd / static_cast<float>(boxcol.nhor) : 0.0f;
  plot.ypix = boxcol.nvert > 0 ? plot.yscale * win.ybd / static_cast<float>(boxcol.nvert) : 0.0f;
  plot.dxp(1) -= win.xp(3) * plot.xscale;
  plot.dyp(1) -= win.yp(3) * plot.yscale;
  plot.dxp(2) = plot.dxp(1) + plot.xscale * win.xbd;
  plot.dyp(2) = plot.dyp(1) + plot.yscale * win.ybd;
  win.xp(1) = win.xbd;
  win.xp(3) = 0.0f;
  win.yp(1) = win.ybd;
  win.yp(3) = 0.0f;
  int ier = 0;
  scale(plot.dxp.data(), plot.dyp.data(), win.xp.data(), win.yp.data(), ier);
}

void curvewindow(float lo, float hi) { dplot(kviewcurve, pscale.xmin, pscale.xmax, lo, hi); }

void sectionwindow() {
  dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax);
  rescale();
}
