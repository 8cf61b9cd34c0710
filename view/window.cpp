// Window: zoom to a box dragged on the canvas. The box's pixels become
// section units through the transform of the last redraw (the model window
// extended to the whole page); each profile's value range is then found over
// the samples inside the new distance range.
#include <cmath>

#include "dialog/dialog.h"
#include "view/operations.h"
#include "view/redraw.h"
#include "view/view.h"
#include "workspace/workspace.h"

namespace {

constexpr float kboxrange = 10.0f;  // range shown when a box holds no spread

void empty(float& lo, float& hi) {
  lo = range_start;
  hi = -range_start;
}

void widen(float v, float& lo, float& hi) {
  if (v < lo) lo = v;
  if (v > hi) hi = v;
}

void fixed(float& lo, float& hi) {
  lo = -kboxrange;
  hi = kboxrange;
}

// A derived range that found no value, or only one, cannot scale a window:
// it gets -10 ... 10, or a flat stretch is widened by 10 either way, as flat
// observed profiles are at start-up.
void settle(float& lo, float& hi) {
  if (lo > hi) {
    fixed(lo, hi);
  } else if (lo == hi) {
    lo -= kboxrange;
    hi += kboxrange;
  }
}

int samples(int n) { return n < 0 ? 0 : (n > maxpts ? maxpts : n); }

// Calls each(i) for the samples, in order, whose position lies inside the
// view xmin ... xmax; the walk stops at the first sample beyond xmax.
template <class Widen>
void walk(const FArray<float, maxpts>& x, int n, Widen each) {
  for (int i = 1; i <= samples(n); ++i) {
    if (x(i) < pscale.xmin) continue;
    if (x(i) > pscale.xmax) break;
    each(i);
  }
}

void gravityranges() {
  grvdata_t& g = grvdata;
  pmagdata_t& p = pmagdata;
  contdata_t& c = contdata;
  empty(g.gmin, g.gmax);
  empty(p.pmmin, p.pmmax);
  bool pm = switch_.ipmag == 1;
  bool co = switch_.icont > 0 && c.nco == g.ng;
  walk(g.gx, g.ng, [&](int i) {
    widen(g.g(i), g.gmin, g.gmax);
    if (pm) widen(p.pm(i), p.pmmin, p.pmmax);
    if (co) widen(c.co(i), c.comin, c.comax);
  });
  if (g.gmin >= g.gmax) {
    fixed(g.gmin, g.gmax);
    fixed(p.pmmin, p.pmmax);
    fixed(c.comin, c.comax);
  }
}

void magneticranges() {
  magdata_t& m = magdata;
  rmagdata_t& r = rmagdata;
  pgrvdata_t& p = pgrvdata;
  contdata_t& c = contdata;
  empty(m.amin, m.amax);
  empty(r.rmin, r.rmax);
  empty(p.pgmin, p.pgmax);
  bool rtp = switch_.irmag == 1;
  bool pg = switch_.ipgrv == 1;
  bool co = switch_.icont > 0 && c.nco == m.n;
  walk(m.x, m.n, [&](int i) {
    widen(m.a(i), m.amin, m.amax);
    if (rtp) widen(r.ra(i), r.rmin, r.rmax);
    if (pg) widen(p.pg(i), p.pgmin, p.pgmax);
    if (co) widen(c.co(i), c.comin, c.comax);
  });
  if (m.amin >= m.amax) {
    fixed(m.amin, m.amax);
    fixed(r.rmin, r.rmax);
    fixed(p.pgmin, p.pgmax);
    fixed(c.comin, c.comax);
  }
}

}  // namespace

void window(int ixmin, int ixmax, int izmin, int izmax) {
  const plot_t& t = plot;
  float xmin = t.dxp(1) + static_cast<float>(ixmin) * t.xpix;
  float xmax = t.dxp(1) + static_cast<float>(ixmax) * t.xpix;
  float zmin = t.dyp(1) + static_cast<float>(boxcol.nvert - izmin) * t.ypix;
  float zmax = t.dyp(1) + static_cast<float>(boxcol.nvert - izmax) * t.ypix;
  // A box without width (or before any display) has no distance range to
  // show; the view stays as it is.
  if (!(xmax > xmin) || !std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(zmin))
    return;
  pscale.xmin = xmin;
  pscale.xmax = xmax;
  pscale.zmin = zmin;
  pscale.zmax = zmax;

  empty(contdata.comin, contdata.comax);
  if (switch_.igrv > 0) gravityranges();
  if (switch_.imag > 0) magneticranges();
  if (switch_.ipmag == 1) settle(pmagdata.pmmin, pmagdata.pmmax);
  if (switch_.irmag == 1) settle(rmagdata.rmin, rmagdata.rmax);
  if (switch_.ipgrv == 1) settle(pgrvdata.pgmin, pgrvdata.pgmax);
  if (switch_.icont > 0) settle(contdata.comin, contdata.comax);
  redraw();
}

void callwindowdlg() {
  int ixmin = 0, ixmax = 0, izmin = 0, izmax = 0;
  gvwindowdlg(ixmin, ixmax, izmin, izmax);
  window(ixmin, ixmax, izmin, izmax);
}
