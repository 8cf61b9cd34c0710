// Window: zoom to a box dragged on the canvas. The box's pixels become
// section units through the transform of the last redraw (the model window
// extended to the whole page); each profile's value range is then found over
// the samples inside the new distance range.
#include <cmath>

#include "dialog/dialog.h"
#include "view/operations.h"
#include "view/redraw.h"
#include "view/view.h"
#include "workspace/profiles.h"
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
void walk(const Profile& p, Widen each) {
  for (int i = 1; i <= samples(p.n); ++i) {
    if (p.x(i) < pscale.xmin) continue;
    if (p.x(i) > pscale.xmax) break;
    each(i);
  }
}

// The ranges of the profiles drawn on the positions of an observed profile:
// its own, those of the derived profiles on the same positions, and the
// continued profile's when it has as many samples. A flat observed range
// gives them all -10 ... 10.
void ranges(int observed) {
  const Profile base = profileof(observed);
  Profile kin[3];
  int nkin = 0;
  for (int code : {krtp, kpsdomag, kpsdogrv}) {
    Profile p = profileof(code);
    if (p.magpositions == base.magpositions) kin[nkin++] = p;
  }
  const Profile co = profileof(kupcont);
  const bool withco = co.shown() && co.n == base.n;
  empty(*base.lo, *base.hi);
  for (int k = 0; k < nkin; ++k) empty(*kin[k].lo, *kin[k].hi);
  walk(base, [&](int i) {
    widen(base.a(i), *base.lo, *base.hi);
    for (int k = 0; k < nkin; ++k)
      if (kin[k].shown()) widen(kin[k].a(i), *kin[k].lo, *kin[k].hi);
    if (withco) widen(co.a(i), *co.lo, *co.hi);
  });
  if (*base.lo >= *base.hi) {
    fixed(*base.lo, *base.hi);
    for (int k = 0; k < nkin; ++k) fixed(*kin[k].lo, *kin[k].hi);
    fixed(*co.lo, *co.hi);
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
  if (switch_.igrv > 0) ranges(kgrav);
  if (switch_.imag > 0) ranges(kmag);
  for (int code : {kpsdomag, krtp, kpsdogrv, kupcont}) {
    Profile p = profileof(code);
    if (p.shown()) settle(*p.lo, *p.hi);
  }
  redraw();
}

void callwindowdlg() {
  int ixmin = 0, ixmax = 0, izmin = 0, izmax = 0;
  gvwindowdlg(ixmin, ixmax, izmin, izmax);
  window(ixmin, ixmax, izmin, izmax);
}
