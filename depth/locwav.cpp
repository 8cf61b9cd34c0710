#include "depth/locwav.h"

#include <cmath>

#include "depth/analytic.h"
#include "depth/conventions.h"
#include "depth/finite.h"
#include "depth/peaks.h"
#include "depth/level.h"
#include "fortran/format.h"
#include "process/spline.h"

namespace depth {

namespace {

// The field angles go to radians a hair short of the exact factor, so that
// an inclination of 90 stays below a right angle in single precision and
// tan I keeps its sign.
constexpr float kfieldrad = 0.0174532905f;
constexpr float kradian = 0.0174532925f;
constexpr float kdegree = 57.2957795f;
constexpr float kgamma = 13.34f;  // 2 G in mGal per g/cm3 and km
const float knan = std::nanf("");

// The arrays of a run.
struct Arrays {
  FArray<float, maxpts> am, h;   // the analytic signal of the profile
  FArray<float, maxpts> hx, vx;  // its horizontal and vertical derivatives
  FArray<float, maxpts> hh, vh;  // their horizontal derivatives
};
Arrays w;

float ratio(float num, float den) { return den == 0.0f ? knan : num / den; }

// Into 0 ... 180 by one half turn at most.
float halfturn(float d) {
  if (d < 0.0f) return d + 180.0f;
  if (d > 180.0f) return d - 180.0f;
  return d;
}

// Dip and property estimate of one source model; NaN where a formula
// divides by zero.
struct Estimate {
  float dip = knan, prop = knan;
};

// Magnetic: theta = -thnum / thden gives the phase phi of the source as
// seen from the centre sample at offset r, depth z1; amp is the field
// component the property is scaled from.
Estimate magnetic(float thnum, float thden, float r, float z1, float term, float clc,
                  float amp) {
  Estimate e;
  float theta = ratio(-thnum, thden);
  if (theta != theta) return e;
  float phi = -std::atan(theta);
  e.dip = halfturn(term - phi * kdegree - 90.0f);
  float den = std::sin(e.dip * kradian) * (r * std::cos(phi) - z1 * std::sin(phi));
  if (den == 0.0f) return e;
  e.prop = (r * r + z1 * z1) * amp / (den * clc);  // clc 0: infinite
  return e;
}

Estimate gravity(float num, float den, float grad, float kj) {
  Estimate e;
  float t = ratio(num, den);
  if (t != t) return e;
  e.dip = halfturn(std::atan(t) * kdegree);
  e.prop = ratio(grad, kgamma * kj * std::sin(e.dip * kradian));
  return e;
}

}  // namespace

const char* locwavtarget(float s, bool magtype) {
  // Seven classes over the index range; the first three limits inclusive.
  static const float kmag[6] = {0.42857f, 0.85714f, 1.28571f, 1.71429f, 2.14286f, 2.57143f};
  static const float kgrv[6] = {-0.57143f, -0.14286f, 0.28571f, 0.71429f, 1.14286f, 1.57143f};
  const float* lim = magtype ? kmag : kgrv;
  if (s <= lim[0]) return modeltag::contact;
  if (s <= lim[1]) return modeltag::step;
  if (s <= lim[2]) return modeltag::sheet;
  if (s < lim[3]) return modeltag::ribbon;
  if (s < lim[4]) return modeltag::line;
  if (s < lim[5]) return modeltag::rod;
  return modeltag::point;
}

void locwavlabel(float s, char (&label)[2]) {
  if (s >= 0.0f) {
    int ip = static_cast<int>(s);
    int tenths = static_cast<int>((s - static_cast<float>(ip)) * 10.0f);
    label[0] = static_cast<char>('0' + ip % 10);
    label[1] = static_cast<char>('0' + tenths % 10);
    return;
  }
  int tenths = static_cast<int>(-s * 10.0f);
  label[0] = '-';
  label[1] = tenths >= 10 ? '1' : static_cast<char>('0' + tenths);
}

void lwdep(LocwavResult& out, bool depthcurve, int ipen, bool magtype, float xmin,
           float xmax, float zmax, float ainc, float adec, int n, View1<const float> a,
           View1<const float> x, View1<const float> z, int iwin, float ef1, float azmuth,
           View1<const float> dm, View1<const float> xm, View1<const float> ym) {
  out.n = 0;
  out.count = 0;
  out.tmin = range_start;
  out.tmax = -range_start;
  out.hasdepth = false;
  out.delx = 0.0f;
  if (n < 2 || n > maxpts || iwin < 3 || iwin > locwavmaxwin) return;
  if (!allfinite(x, n) || !allfinite(z, n)) return;
  const float delx = std::fabs(x(n) - x(1)) / static_cast<float>(n - 1);
  out.delx = delx;
  if (!allfinite(a, n)) return;

  // The analytic signal of the profile less its mean.
  int lc = 0;
  if (!analyticsignal(1, a, n, lc, true)) return;
  for (int i = 1; i <= n; ++i) {
    w.am(i) = work1.xc(i).real();
    w.h(i) = work1.xc(i).imag();
  }

  // Derivatives, and the rate of change of the phase of (hx, vx).
  View1<float> hx(w.hx), vx(w.vx), hh(w.hh), vh(w.vh);
  if (process::spline(a, hx, n, delx) != 0) return;
  if (!verticalderivative(View1<const float>(w.hx.v, n), n, vx)) return;
  if (process::spline(View1<const float>(w.hx.v, n), hh, n, delx) != 0) return;
  if (process::spline(View1<const float>(w.vx.v, n), vh, n, delx) != 0) return;
  out.n = n;
  View1<float> k(out.k.v, n);
  for (int i = 1; i <= n; ++i) {
    k(i) = (vh(i) * hx(i) - hh(i) * vx(i)) / (hx(i) * hx(i) + vx(i) * vx(i));
    if (!std::isfinite(k(i)) || x(i) < xmin || x(i) > xmax) continue;
    if (k(i) > out.tmax) out.tmax = k(i);
    if (k(i) < out.tmin) out.tmin = k(i);
  }
  if (-out.tmin > out.tmax) out.tmin = -out.tmax / 2.0f;

  const bool magformula = ainc < 100.0f;
  float term = 0.0f, clc = 0.0f;
  if (magformula) {
    float al = (azmuth - adec) * kfieldrad;
    float inc = ainc * kfieldrad;
    term = 2.0f * std::atan2(std::tan(inc), std::cos(al)) * kdegree;
    float ci = std::cos(inc), sa = std::sin(al);
    clc = 2.0f * ef1 * (1.0f - ci * ci * sa * sa);
  }
  const float s0 = magtype ? 0.0f : -1.0f;
  const float smax = magtype ? 3.0f : 2.0f;
  const float sdip = magformula ? 2.0f : 1.0f;

  const int hw = iwin / 2;
  View1<const float> kc(out.k.v, n);
  for (int j = hw + 1; j <= n - hw; ++j) {
    Bell b;
    if (!bellpeak(kc, j, iwin, delx, b)) continue;
    const float xo = x(j) + b.x0;
    const float kp = (b.k / b.z) * (b.k / b.z);
    float s = kp * b.z - 1.0f;
    s = clampto(s, s0, smax);
    const float z1 = (s + 1.0f) / kp;
    const float z2 = levelacross(x, z, j, xo) + z1;

    LocwavSolution& sol = out.sol(out.count + 1);
    sol.xo = xo;
    sol.z2 = z2;
    locwavlabel(s, sol.label);
    sol.nlines = 0;
    sol.nrec = 0;

    float dip1 = 0.0f, p1 = 0.0f, dip3 = -1.0f, p3 = 0.0f;
    if (s < sdip) {
      const float r = x(j) - xo;
      Estimate c, sh;
      if (magformula) {
        c = magnetic(r * hx(j) - vx(j) * z1, hx(j) * z1 + r * vx(j), r, z1, term, clc, vx(j));
        sh = magnetic(r * a(j) + w.h(j) * z1, a(j) * z1 - r * w.h(j), r, z1, term, clc,
                      -w.h(j));
      } else {
        float grad = std::sqrt(vx(j) * vx(j) + hx(j) * hx(j));
        c = gravity(vh(j), hh(j), grad, k(j));
        sh = gravity(vx(j), hx(j), grad, k(j));
      }
      const float sigma = s - s0;
      dip1 = -1.0f;
      p1 = 0.0f;
      if (sigma < 1.0f) {
        float frac = sigma < 0.5f ? 1.0f : (1.0f - sigma) / sigma;
        if (std::isfinite(c.dip)) sol.line[sol.nlines++] = {c.dip, frac};
        dip1 = c.dip;
        p1 = c.prop;
        dip3 = -1.0f;
      }
      if (sigma > 0.0f) {
        float frac = sigma < 0.5f ? sigma / (1.0f - sigma) : 1.0f;
        if (std::isfinite(sh.dip)) sol.line[sol.nlines++] = {sh.dip, frac};
        dip3 = dip1;
        p3 = p1;
        dip1 = sh.dip;
        p1 = sh.prop;
      }
    }

    const MapPoint m = mapcoords(xo, n, x, dm, xm, ym);
    Solution r;
    r.X = m.e;
    r.Y = m.n;
    r.dist = xo;
    r.elev = -clampdepth(z2);
    r.depth = -clampdepth(z1);
    r.function = clampto(kp, -9999.0f, 99999.0f);
    r.si = s;
    r.index = ipen / 100 + 40;
    r.method = method::locwav.tag;
    r.source = pentag(ipen);
    r.target = locwavtarget(s, magtype);
    // A dip or property that a formula could not form leaves its record out.
    if (std::isfinite(dip1) && p1 == p1) {
      Dips d = foldip(dip1, azmuth);
      r.OMstrike = d.OMstrike;
      r.OMdip = d.OMdip;
      r.GMSdip = d.GMSdip;
      r.physprop = clampprop(p1);
      if (solfinite(r)) sol.rec[sol.nrec++] = r;
    }
    if (dip3 >= 0.0f && std::isfinite(p3)) {
      Dips d = foldip(dip3, azmuth);
      r.OMstrike = d.OMstrike;
      r.OMdip = d.OMdip;
      r.GMSdip = d.GMSdip;
      r.physprop = p3;
      if (solfinite(r)) sol.rec[sol.nrec++] = r;
    }
    ++out.count;
  }

  if (!depthcurve) return;
  // The depth below datum from the difference of the wavenumbers of the
  // derivative and of the profile itself, 1 / h over the source.
  if (process::spline(View1<const float>(w.h.v, n), hh, n, delx) != 0) return;
  out.hasdepth = true;
  for (int i = 1; i <= n; ++i) {
    float d = k(i) - (hx(i) * w.h(i) - hh(i) * w.am(i)) /
                         (w.am(i) * w.am(i) + w.h(i) * w.h(i));
    float v = zmax;
    if (d > 0.0f) {
      v = z(i) + 1.0f / d;
      if (!(v <= zmax)) v = zmax;
    }
    out.depth(i) = v;
  }
}

void locwavtake(locwavparms& v) {
  if (v.mdim != 3) v.mdim = 4;
  if (v.ndim != 3) v.ndim = 4;
  v.iwin = v.iwin < 3 ? 3 : v.iwin > locwavmaxwin ? locwavmaxwin : v.iwin;
}

bool locwavmagtype(const Profile& p) {
  if (p.code == kupcont)
    return switch_.icont == kmag || switch_.icont == krtp || switch_.icont == kpsdomag;
  return p.code == kmag || p.code == krtp || p.code == kpsdomag;
}

void locwavstrings(const Profile& p, const locwavparms& v) {
  static const fortran::Format kparms("('  window  = ',I3)");
  depthstrings(method::locwav, p, kparms, v.iwin);
}

void locwavrun(LocwavResult& out, const Profile& p, const locwavparms& v) {
  ContinuedLevel level(p);
  lwdep(out, v.ndim == 3, p.sheetpen, locwavmagtype(p), pscale.xmin, pscale.xmax, pscale.zmax,
        p.inc, p.dec, p.n, View1<const float>(&p.a(1), p.n), View1<const float>(&p.x(1), p.n),
        View1<const float>(&p.z(1), p.n), v.iwin, magxyz.ef(1), magxyz.azmuth,
        View1<const float>(&p.dm(1), p.n), View1<const float>(&p.xm(1), p.n),
        View1<const float>(&p.ym(1), p.n));
}

}  // namespace depth
