/*
 * Finds sources from peaks of the squared analytic signal. ansigruns prepares the sheet-type and
 * contact-type passes; ansigpass gathers the parameters of each, calls hilbert and hands the
 * result to the output object. hilbert has analyticsignal leave the complex signal in the shared
 * work1.xc, fits bells to its squared amplitude for position and depth, then goes back to the
 * signal at the peak sample for dip and property. Nothing else may use work1.xc until hilbert
 * returns.
 */
#include "depth/hilbert.h"

#include <cmath>

#include "depth/analytic.h"
#include "depth/finite.h"
#include "depth/conventions.h"
#include "depth/peaks.h"
#include "depth/runtype.h"
#include "depth/level.h"
#include "fortran/format.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

constexpr float kradian = 0.0174532905f;
constexpr float kdegree = 57.2957795f;
constexpr float kgrav2 = 13.34f;  // twice the gravitational constant, the property's units

float dipinrange(float d) {
  // An infinity must leave here: adding or subtracting 180 would not change it, and the loops
  // below would never end. The caller's solfinite check then drops the record.
  if (!std::isfinite(d)) return d;
  while (d < 0.0f) d += 180.0f;
  while (d > 180.0f) d -= 180.0f;
  return d;
}

}  // namespace

bool hilbert(const AnsigParams& p, int n, View1<const float> a, View1<const float> x,
             View1<const float> z, View1<const float> dm, View1<const float> xm,
             View1<const float> ym, AnsigResult& r) {
  r.count = 0;
  r.tmin = r.tmax = 0.0f;
  if (n < 2 || n > maxpts || p.iwin < 3 || p.iwin > ansigmaxwin) return false;
  if (!allfinite(a, n) || !allfinite(x, n) || !allfinite(z, n)) return false;

  int lc = 0;
  if (!analyticsignal(1, a, n, lc)) return false;
  View1<const cfloat> xc(work1.xc.v, n);
  View1<float> t(r.t, n);
  for (int j = 1; j <= n; ++j) {
    float re = xc(j).real(), im = xc(j).imag();
    t(j) = re * re + im * im;
  }
  r.tmax = viewmax(View1<const float>(r.t, n), x, n, p.xmin, p.xmax);
  r.tmin = 0.0f;
  // Finite samples can still overflow when squared, so the curve is checked again before any bell
  // is fitted.
  if (!allfinite(View1<const float>(r.t, n), n)) return false;

  const float dx = x(2) - x(1);
  const bool gravity = p.ainc >= gravity_marker;
  const bool magnetic = p.ainc <= 90.0f;
  float term = 0.0f, clc = 0.0f;
  // Only the magnetic branch below uses term and clc, and it needs ainc of at most 90, so the
  // zeros left for larger markers are never divided by.
  if (p.ainc < 100.0f) {
    FieldPlane g = fieldplane(p.ainc, p.adec, p.azmuth, kradian, kdegree);
    term = 2.0f * g.appinc;
    clc = -2.0f * g.k;
  }
  // The threshold on the curve's scale; a flat axis accepts every peak.
  const float span = p.pmax - p.pmin;
  // Maps the threshold linearly from the amplitude axis to 0 ... tmax: on an axis of -100 ... 300
  // with tmax 80, a threshold of 0 becomes 80 * 100 / 400 = 20. A threshold at the bottom of the
  // axis becomes 0.
  const float tamp =
      span != 0.0f ? r.tmin + (r.tmax - r.tmin) * (p.thresh - p.pmin) / span : r.tmin;

  const int h = p.iwin / 2;
  for (int j = h + 1; j <= n - h; ++j) {
    Bell b;
    if (!bellpeak(View1<const float>(r.t, n), j, p.iwin, dx, b)) continue;
    const float y0 = (b.k / b.z) * (b.k / b.z);
    if (y0 < tamp) continue;
    const float xo = x(j) + b.x0;
    const float hx = x(j) - x(j - 1);
    // The level is taken along the line through samples j - 1 and j, extended if xo lies past j;
    // two samples at the same distance would divide by zero, so the level at j - 1 is used.
    const float zs =
        z(j - 1) + b.z + (hx != 0.0f ? (xo - x(j - 1)) * (z(j) - z(j - 1)) / hx : 0.0f);

    const float fx = xc(j).real(), fz = xc(j).imag();
    const float rr = x(j) - xo, zz = b.z;
    float dip = 0.0f, prop = 0.0f;
    if (gravity) {
      prop = (rr * rr + zz * zz) * fx / (kgrav2 * zz);
    } else if (magnetic) {
      float phi = std::atan((rr * fz - zz * fx) / (zz * fz + rr * fx)) * kdegree;
      dip = dipinrange(term - phi);
      float sign = fz / std::cos(phi * kradian) >= 0.0f ? 1.0f : -1.0f;
      // A dip of 0 or a zero field strength can make this infinite, which clampprop brings to 999
      // or -99; a NaN passes the clamp and is dropped by solfinite.
      prop = sign * std::fabs(b.k) / (p.fstrength * clc * std::sin(dip * kradian));
    } else {
      // With the peak on the sample, rr = 0 and the ratio is -fz / fx: fx = fz = 1 gives -45,
      // which dipinrange turns into 135.
      dip = dipinrange(std::atan((rr * fx + zz * fz) / (rr * fz - zz * fx)) * kdegree);
      float sign = fz <= 0.0f ? 1.0f : -1.0f;
      prop = sign * std::fabs(b.k) / (kgrav2 * std::sin(dip * kradian));
    }

    MapPoint m = mapcoords(xo, n, x, dm, xm, ym);
    Dips dips = foldip(dip, p.azmuth);
    Solution rec;
    rec.X = m.e;
    rec.Y = m.n;
    rec.dist = xo;
    rec.elev = -clampdepth(zs);
    rec.depth = -clampdepth(zz);
    rec.function = y0 > 99999.0f ? 99999.0f : y0;
    rec.OMstrike = dips.OMstrike;
    rec.OMdip = dips.OMdip;
    rec.GMSdip = dips.GMSdip;
    rec.physprop = clampprop(prop);
    rec.si = p.si;
    rec.index = p.ipen;
    rec.method = method::ansig.tag;
    rec.source = pentag(p.ipen);
    rec.target = pentarget(p.ipen, p.ainc);
    if (!solfinite(rec) || !std::isfinite(zs)) continue;
    r.sol[r.count++] = {xo, zs, dip, !gravity, rec};
  }
  return true;
}

AnsigAxis ansigaxis() {
  if (switch_.igrv == 1) return {grvdata.gmin, grvdata.gmax};
  return {magdata.amin, magdata.amax};
}

void ansigfirst(ansigparms& v, const AnsigAxis& axis) {
  if (!v.fresh) return;
  v.thresh = axis.pmin;
  v.fresh = false;
}

void ansigtake(ansigparms& v) {
  v.iwin = v.iwin < 3 ? 3 : v.iwin > ansigmaxwin ? ansigmaxwin : v.iwin;
}

namespace {

// The run's work space, kept for the program's run.
AnsigResult result;

// The one static result is refilled by each pass, so the output object must draw or copy what it
// needs before its pass method returns. When hilbert fails, the output is not called.
void ansigpass(const ansigparms& v, int iopt, float si, const RunType& t, const Profile& p,
               const AnsigAxis& axis, AnsigOutput& out) {
  AnsigParams e{t.pen,        pscale.xmin, pscale.xmax, t.inc,     t.dec,     magxyz.azmuth,
                magxyz.ef(1), si,          v.iwin,      axis.pmin, axis.pmax, v.thresh};
  if (!hilbert(e, p.n, View1<const float>(&p.a(1), p.n), View1<const float>(&p.x(1), p.n),
               View1<const float>(&p.z(1), p.n), View1<const float>(&p.dm(1), p.n),
               View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n), result))
    return;
  out.pass(result, t, p, iopt);
}

}  // namespace

// The sheet-type pass runs first, for isheet 1 or 2; the contact-type pass follows for 0 or 2. The
// level guard spans both, while the marker guard covers only the contact pass. That pass works on
// the copy d, and is skipped when contactvalues fails.
void ansigruns(const ansigparms& v, Profile& p, const AnsigAxis& axis, AnsigOutput& out) {
  const int iopt = v.mdim == 3 ? 2 : 0;
  static const fortran::Format kparms("('  window  = ',I3)");
  depthstrings(method::ansig, p, kparms, v.iwin);
  ContinuedLevel level(p);
  if (v.isheet > 0) ansigpass(v, iopt, 1.0f, sheetrun(p), p, axis, out);
  if (v.isheet != 1) {
    ContactMarker marker(p);
    Profile d = p;
    if (contactvalues(d)) ansigpass(v, iopt, 0.0f, contactrun(p), d, axis, out);
  }
}

}  // namespace depth
