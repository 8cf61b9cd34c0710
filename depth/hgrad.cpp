/*
 * Turns peaks in a profile's horizontal gradient into depth solutions. hgradrun sets the continued
 * level and hands the profile to hdep, which splines the values into rpx, keeps the magnitude as
 * the curve and slides a window along it; each bell that bellpeak accepts becomes a record. The
 * signed derivative stays in the file-level rpx because the property needs the sign the curve has
 * lost, so runs must not overlap.
 */
#include "depth/hgrad.h"

#include <cmath>

#include "depth/conventions.h"
#include "depth/finite.h"
#include "depth/peaks.h"
#include "depth/level.h"
#include "fortran/format.h"
#include "process/spline.h"

namespace depth {

namespace {

FArray<float, maxpts> rpx;  // the derivative

// |capa z1 / (2 F)|, negative where the gradient is; no value (0 / 0) is 0.
float property(float capa, float z1, float ef1, float slope) {
  float p = std::fabs(capa * z1 / (2.0f * ef1));
  if (p != p) return 0.0f;
  if (slope < 0.0f) p = -p;
  // With ef1 = 0 and a nonzero product the quotient is infinite; the clamp makes it 999, or -99
  // after the sign change.
  return clampprop(p);
}

}  // namespace

void hdep(HgradResult& out, int ipen, char sym, float xmin, float xmax, int n,
          View1<const float> a, View1<const float> x, View1<const float> z, int iwin,
          float ef1, float azmuth, View1<const float> dm, View1<const float> xm,
          View1<const float> ym) {
  // Cleared before the checks, so that a refused run leaves an empty result instead of the
  // previous run's solutions.
  out.n = 0;
  out.count = 0;
  out.tmax = -range_start;
  if (n < 2 || n > maxpts || iwin < 3 || iwin > hgradmaxwin) return;
  if (!allfinite(a, n) || !allfinite(x, n) || !allfinite(z, n)) return;

  float delx = std::fabs(x(n) - x(1)) / static_cast<float>(n - 1);
  if (process::spline(a, rpx, n, delx) != 0) return;
  out.n = n;
  for (int i = 1; i <= n; ++i) out.hgm(i) = std::fabs(rpx(i));
  View1<const float> t(out.hgm.v, n);
  out.tmax = viewmax(t, x, n, xmin, xmax);

  const bool contact = sym == hgradcontact;
  const float dx = x(2) - x(1);
  const int h = iwin / 2;
  // Only centres with a whole window on the profile are tried: iwin 5 and n 100 take i from 3 to
  // 98.
  for (int i = h + 1; i <= n - h; ++i) {
    Bell b;
    if (!bellpeak(t, i, iwin, dx, b)) continue;
    float xo = x(i) + b.x0;
    float z1 = b.z;
    // The height of the fitted bell at its peak, k^2 / z^2: k = 6 and z = 2 give 9.
    float capa = (b.k / b.z) * (b.k / b.z);
    float yo = levelacross(x, z, i, xo) + z1;
    float susc1 = property(capa, z1, ef1, rpx(i));

    MapPoint m = mapcoords(xo, n, x, dm, xm, ym);
    // The slot after the last solution is filled first and counted only if the record proves
    // finite, so the next peak overwrites a rejected one.
    HgradSolution& s = out.sol(out.count + 1);
    s.xo = xo;
    s.yo = yo;
    Solution& r = s.rec;
    r.X = m.e;
    r.Y = m.n;
    r.dist = xo;
    r.elev = -clampdepth(yo);
    r.depth = -clampdepth(z1);
    r.function = capa > 99999.0f ? 99999.0f : capa;
    r.OMstrike = azmuth - 90.0f;
    r.OMdip = r.GMSdip = contact ? 90.0f : 0.0f;
    r.physprop = susc1;
    r.si = contact ? 0.0f : 1.0f;
    r.index = ipen / 100 + 34;
    r.method = method::hgrad.tag;
    r.source = pentag(ipen);
    r.target = contact ? modeltag::contact : modeltag::sheet;
    // Nothing that is not a number goes to the file or the canvas (an
    // azimuth or a coordinate table out of all range, say).
    if (solfinite(r) && std::isfinite(yo)) ++out.count;
  }
}

void hgradtake(hgradparms& v) {
  if (v.mdim != 3) v.mdim = 4;
  v.iwin = v.iwin < 3 ? 3 : v.iwin > hgradmaxwin ? hgradmaxwin : v.iwin;
}

// The comparison with 90 is exact, so 89.9 is refused; codes not listed in the switch pass.
bool hgradcentred(const Profile& p) {
  switch (p.code) {
    case kmag:
    case kpsdomag:
      return p.inc == 90.0f;
    case kupcont:
      return p.inc == 90.0f || p.inc >= gravity_marker;
    default:
      return true;
  }
}

char hgradsym(const Profile& p) {
  if (p.code == kgrav || p.code == kpsdogrv) return hgradsheet;
  // The kupcont code does not tell the type of field, so icont decides the model.
  if (p.code == kupcont && (switch_.icont == kgrav || switch_.icont == kpsdogrv))
    return hgradsheet;
  return hgradcontact;
}

void hgradstrings(const Profile& p, const hgradparms& v) {
  static const fortran::Format kparms("('  window  = ',I3)");
  depthstrings(method::hgrad, p, kparms, v.iwin);
}

void hgradrun(HgradResult& out, const Profile& p, const hgradparms& v) {
  ContinuedLevel level(p);
  hdep(out, p.sheetpen, hgradsym(p), pscale.xmin, pscale.xmax, p.n,
       View1<const float>(&p.a(1), p.n), View1<const float>(&p.x(1), p.n),
       View1<const float>(&p.z(1), p.n), v.iwin, magxyz.ef(1), magxyz.azmuth,
       View1<const float>(&p.dm(1), p.n), View1<const float>(&p.xm(1), p.n),
       View1<const float>(&p.ym(1), p.n));
}

}  // namespace depth
