#include "depth/hgrad.h"

#include <cmath>

#include "depth/conventions.h"
#include "depth/finite.h"
#include "depth/peaks.h"
#include "process/spline.h"

namespace depth {

namespace {

FArray<float, maxpts> rpx;  // the derivative

// |capa z1 / (2 F)|, negative where the gradient is; no value (0 / 0) is 0.
float property(float capa, float z1, float ef1, float slope) {
  float p = std::fabs(capa * z1 / (2.0f * ef1));
  if (p != p) return 0.0f;
  if (slope < 0.0f) p = -p;
  return clampprop(p);
}

}  // namespace

void hdep(HgradResult& out, int ipen, char sym, float xmin, float xmax, int n,
          View1<const float> a, View1<const float> x, View1<const float> z, int iwin,
          float ef1, float azmuth, View1<const float> dm, View1<const float> xm,
          View1<const float> ym) {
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
  for (int i = h + 1; i <= n - h; ++i) {
    Bell b;
    if (!bellpeak(t, i, iwin, dx, b)) continue;
    float xo = x(i) + b.x0;
    float z1 = b.z;
    float capa = (b.k / b.z) * (b.k / b.z);
    float yo = levelacross(x, z, i, xo) + z1;
    float susc1 = property(capa, z1, ef1, rpx(i));

    MapPoint m = mapcoords(xo, n, x, dm, xm, ym);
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

}  // namespace depth
