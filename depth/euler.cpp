/*
 * Runs Euler deconvolution on a profile and keeps the solutions whose depth is best determined
 * among their neighbours. A run derives both gradients into the shared work2 buffer and fills the
 * runmax table, which the altitude lookup depends on. Each window is then solved, screened and
 * pushed into a three-entry history, whose middle entry becomes a record once its successor shows
 * that it was a peak.
 */
#include "depth/euler.h"

#include <cmath>

#include "depth/analytic.h"
#include "depth/conventions.h"
#include "depth/matrix.h"
#include "fortran/format.h"
#include "process/spline.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

constexpr char ksymbols[] = "ccssoopp";

const char* classtag(int i) {
  if (i <= 2) return modeltag::contact;
  if (i <= 4) return modeltag::sheet;
  if (i <= 6) return modeltag::line;
  return modeltag::point;
}

// One solution of the history.
struct Found {
  float zdatum;  // depth below datum
  float depth;   // depth below the observation level (f2)
  float pos;     // position (f1)
  float ratio;   // depth / standard error of depth
  float dim;     // solved dimension (4 unknowns)
};

// Running maximum of the distances from the second sample on: the first
// sample i >= 2 with x(i) >= f is the first at which it reaches f, and being
// non-decreasing it is found by bisection, whatever the order of distances.
FArray<float, maxpts> runmax;

void running(int n, View1<const float> x) {
  if (n < 2) return;
  runmax(2) = x(2);
  for (int i = 3; i <= n; ++i) runmax(i) = x(i) >= runmax(i - 1) ? x(i) : runmax(i - 1);
}

// Altitude of the observation surface at position f (extrapolated before
// the first sample); false when f lies beyond the last sample.
bool surface(float f, int n, View1<const float> x, View1<const float> z, float& zi) {
  if (n < 2 || !(runmax(n) >= f)) return false;
  int lo = 2, hi = n;  // runmax(hi) >= f
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (runmax(mid) >= f)
      hi = mid;
    else
      lo = mid + 1;
  }
  // With x = 0, 10, 20, 30 and f = 14 the search ends at i = 3, so the altitude lies 0.4 of the
  // way from sample 2 to sample 3.
  int i = lo;
  float h = x(i) - x(i - 1);
  zi = h != 0.0f ? z(i - 1) + (f - x(i - 1)) * (z(i) - z(i - 1)) / h : z(i);
  return true;
}

Solution record(const Found& s, int isym, bool specified, float edim, int ipen, float azmuth,
                int n, View1<const float> x, View1<const float> dm, View1<const float> xm,
                View1<const float> ym) {
  MapPoint p = mapcoords(s.pos, n, x, dm, xm, ym);
  Solution r;
  r.X = p.e;
  r.Y = p.n;
  r.dist = s.pos;
  r.elev = -clampdepth(s.zdatum);
  r.depth = -clampdepth(s.depth);
  r.function = s.ratio;
  r.OMstrike = azmuth - 90.0f;
  r.OMdip = 0.0f;
  r.GMSdip = 0.0f;
  r.physprop = 0.0f;
  r.si = specified ? edim : s.dim;
  r.index = ipen / 100 + 14;
  r.method = method::euler.tag;
  r.source = pentag(ipen);
  r.target = classtag(isym);
  return r;
}

}  // namespace

bool eulermagnetic(int ipen) {
  return ipen == 200 || ipen == 400 || ipen == 500 || ipen == 600;
}

int eulerclass(float d, bool magnetic) {
  // The offset lines up the two scales: dimension 1 on a magnetic run and 0 on a density one both
  // give s = 1.5, hence index 4, an 's'.
  float s = magnetic ? d + 0.5f : d + 1.5f;
  s = clampto(s, -8.0f, 8.0f);
  int i = static_cast<int>(2.0f * s) + 1;
  return i < 1 ? 1 : i > 8 ? 8 : i;
}

// Each row states dx * f1 + dz * f2 + f3 = x * dx + edim * a. With 4 unknowns the dimension is f4,
// so its term moves to the left as -a.
void esolve(float& d, int k, float edim, int md, int iw, EulerWindow& w, int n,
            View1<const float> a, View1<const float> dx, View1<const float> dz,
            View1<const float> x) {
  (void)n;
  View2<float> b(w.b, iw, md), bt(w.bt, md, iw);
  View1<float> c(w.c, iw);
  for (int i = 1; i <= iw; ++i) {
    int j = k + i - 1;
    b(i, 1) = dx(j);
    b(i, 2) = dz(j);
    b(i, 3) = 1.0f;
    c(i) = x(j) * dx(j);
    if (md == 4)
      b(i, 4) = -a(j);
    else
      c(i) += edim * a(j);
  }
  for (int i = 1; i <= iw; ++i)
    for (int j = 1; j <= md; ++j) bt(j, i) = b(i, j);
  mmult(w.bt, w.b, w.btb, md, iw, md, md, iw, iw, md, md, md);
  int l[eulermaxdim], m[eulermaxdim];
  minv(w.btb, md, d, l, m);
  // A singular window leaves f as an earlier window filled it, so the caller has to test d before
  // reading f.
  if (d == 0.0f) return;
  mmult(w.btb, w.bt, w.binvbt, md, md, iw, md, md, md, iw, md, iw);
  mmult(w.binvbt, w.c, w.f, md, iw, 1, md, iw, iw, 1, md, 1);
}

void eulertake(eulerparms& v) {
  if (v.mdim != 4) v.mdim = 3;
  v.edim = clampto(v.edim, -1.0f, 3.0f);
  if (!(v.edim >= -1.0f)) v.edim = 0.0f;  // no number: the default
  v.iwin = v.iwin < 5 ? 5 : v.iwin > eulermaxwin ? eulermaxwin : v.iwin;
}

int eulerpen(const Profile& p) {
  if (p.code == kupcont && p.gravitytype) return 201;
  return p.sheetpen;
}

void eulerstrings(const Profile& p, const eulerparms& v) {
  static const fortran::Format kparms(
      "('  window  = ',I3,'  dimension = ',F5.1,'  tolerance = ',F5.1,'  unknowns = ',I3)");
  depthstrings(method::euler, p, kparms, v.iwin, v.edim, v.err, v.mdim);
}

void eulerrun(float& edim, int mdim, int iwin, float err, int ipen, float azmuth, int n,
              View1<const float> x, View1<const float> z, View1<const float> a,
              View1<const float> dm, View1<const float> xm, View1<const float> ym,
              EulerResult& out) {
  out.count = 0;
  if (iwin < 1 || iwin > eulermaxwin || n < iwin || n > maxpts) return;
  if ((mdim != 3 && mdim != 4) || iwin <= mdim) return;  // no error estimate
  bool solved = mdim == 4;

  // Horizontal derivative by the spline slope at the first interval; the
  // vertical one by the Hilbert transform of the horizontal one.
  View1<float> dx = work2.real(0, maxpts);
  View1<float> dz = work2.real(maxpts, maxpts);
  if (process::spline(a, dx, n, x(2) - x(1)) != 0) return;
  if (!verticalderivative(View1<const float>(dx.p, n), n, dz)) return;
  View1<const float> fx(dx.p, n), fz(dz.p, n);

  running(n, x);
  bool magnetic = eulermagnetic(ipen);
  float lo = magnetic ? 0.0f : -1.0f, hi = magnetic ? 3.0f : 2.0f;
  int isym = eulerclass(edim, magnetic);
  const float specifieddim = edim;

  Found h[3] = {};
  // 100 / -1e38 is just below zero, less than that of a positive ratio, so a first solution with a
  // positive ratio cannot pass as a peak for want of a left neighbour.
  for (Found& s : h) s.ratio = -1.0e38f;
  EulerWindow w;
  for (int k = 1; k <= n - iwin + 1; ++k) {
    float d = 0.0f;
    esolve(d, k, edim, mdim, iwin, w, n, a, fx, fz, x);
    if (d == 0.0f) continue;
    const float* f = w.f;
    float dim = solved ? f[3] : edim;
    float sum = 0.0f;
    for (int i = 1; i <= iwin; ++i) {
      int j = k + i - 1;
      float r = (f[0] - x(j)) * fx(j) + f[1] * fz(j) + f[2] - dim * a(j);
      sum += r * r;
    }
    float e = std::sqrt(sum / static_cast<float>(iwin - mdim));
    if (f[1] < 0.0f) continue;
    if (solved && !(f[3] >= lo && f[3] <= hi)) continue;
    // Scaled by the residual error e, the root of this element is the standard error of depth.
    // Column-major, it sits at index 4 for 3 unknowns and 5 for 4.
    float c22 = w.btb[1 + mdim];  // (2, 2) of the inverse
    if (c22 < 0.0f) continue;
    float es = std::sqrt(c22) * e;
    if (solved) edim = f[3];
    float ratio = f[1] / es;
    float zi = 0.0f;
    if (!surface(f[0], n, x, z, zi)) continue;

    // Rejected windows never reach this shift, so the neighbours compared are the accepted
    // solutions on either side, not necessarily those of adjacent windows.
    h[0] = h[1];
    h[1] = h[2];
    h[2] = {f[1] + zi, f[1], f[0], ratio, dim};

    const Found& mid = h[1];
    // 100 / ratio is the depth error in percent: ratios 10, 20 and 12.5 give 10, 5 and 8, so the
    // middle one is a strict minimum.
    if (100.0f / h[0].ratio > 100.0f / mid.ratio && 100.0f / h[2].ratio > 100.0f / mid.ratio &&
        mid.ratio >= err) {
      EulerSolution& s = out.sol[out.count++];
      s.dist = mid.pos;
      s.zdatum = mid.zdatum;
      s.symbol = ksymbols[isym - 1];
      s.record = record(mid, isym, !solved, specifieddim, ipen, azmuth, n, x, dm, xm, ym);
    }
    // This must follow the peak test. A peak is the previously accepted solution and itself
    // reached err, so isym still holds its class there; updating earlier would label it with the
    // current solution's.
    if (ratio >= err && solved) isym = eulerclass(f[3], magnetic);
  }
}

}  // namespace depth
