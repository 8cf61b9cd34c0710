#include "depth/werner.h"

#include <cmath>

#include "depth/conventions.h"
#include "fortran/format.h"
#include "numeric/dgelg.h"

namespace depth {

namespace {

constexpr int kspacings = 30;      // window spacings 1 ... 30 samples
constexpr float kpivot = 0.01f;    // relative pivot tolerance of the solver
constexpr float kgap = 1.0e38f;    // a window holding a value this large is skipped
constexpr int kmaxunknowns = 10;

// A value a window may use: below the gap value, and a number.
bool usable(float f) { return f < kgap && std::isfinite(f); }

// Station of a source at distance xp: the first i from 2 to n with
// xx(i) >= xp (n + 1 when none), less one.
int station(float xp, int n, View1<const float> xx) {
  int i = 2;
  while (i <= n && !(xx(i) >= xp)) ++i;
  return i - 1;
}

// One pass over zbuf(1 ... n): candidates appended to w.sol from w.kk on;
// false once the store is full.
bool pass(int nn, float zmin, float zmax, int n, float t0, float dx, View1<const float> xx,
          View1<const float> z, WernerResult& w) {
  const int nn1 = nn - 1, nn2 = nn - 2;
  double a[kmaxunknowns * kmaxunknowns];
  double b[kmaxunknowns];
  for (int s = 1; s <= kspacings; ++s) {
    const float xtest = static_cast<float>(s) * dx;
    for (int k = 1; k <= n - nn * s + 1; k += s) {
      const float xc = (static_cast<float>(k - 1) * dx +
                        static_cast<float>(s * nn1 + k - 1) * dx) / 2.0f;
      bool gap = false, flat = true;
      for (int i = 1; i <= nn; ++i) {
        const int j = k + (i - 1) * s;
        const float f = w.zbuf(j);
        if (!usable(f)) {
          gap = true;
          break;
        }
        flat = flat && f == w.zbuf(k);
        const double x = static_cast<double>(static_cast<float>(j - 1) * dx - xc);
        const double fd = f;
        // Row i, column-major: a(i, c) = a[(c - 1) nn + i - 1].
        a[i - 1] = 1.0;
        a[nn + i - 1] = x;
        double xp = x;
        for (int c = 3; c <= nn2; ++c) {
          xp *= x;
          a[(c - 1) * nn + i - 1] = xp;
        }
        a[(nn1 - 1) * nn + i - 1] = fd;
        a[(nn - 1) * nn + i - 1] = x * fd;
        b[i - 1] = x * x * fd;
      }
      // Equal values make the field's column a multiple of the first: the
      // system is singular, though rounding may hide it from the solver.
      if (gap || flat) continue;
      int ier = 0;
      dgelg(b, a, nn, 1, kpivot, ier);
      if (ier == -1) continue;  // a warning (ier > 0) is accepted

      // The comparisons are written so that a value that is not a number
      // fails them.
      const float x0 = static_cast<float>(b[nn - 1] / 2.0) + xc;
      if (!(x0 >= 0.0f)) continue;  // before the first value of the pass
      const float x = x0 - xc;
      if (!(std::fabs(x) <= xtest)) continue;  // beyond one spacing of the centre
      const float z0sq = static_cast<float>(-b[nn1 - 1] - static_cast<double>(x) * x);
      if (!(z0sq >= 0.0f)) continue;
      const float z0 = std::sqrt(z0sq);
      if (!(z0 >= zmin && z0 <= zmax)) continue;

      const float xp = x0 + t0;
      const int st = station(xp, n, xx);
      if (w.kk >= wernermaxsol) return false;
      w.sol[w.kk] = {xp, z0, z(st)};
      if (++w.kk >= wernermaxsol) return false;
    }
  }
  return true;
}

}  // namespace

int wernerwindow(int ndeg) {
  ndeg = ndeg < 0 ? 0 : ndeg > 5 ? 5 : ndeg;
  return ndeg == 0 ? 4 : ndeg + 5;
}

void splin1(int& m, float h, const float* x, View1<const float> y, View1<float> a,
            View1<float> b, View1<float> c, int it, const float d[2], View1<float> p,
            View1<float> s) {
  (void)x;
  if (m < 3 || !(h > 0.0f) || it != 0) {
    m = m < 0 ? m : -m;
    return;
  }
  // The slopes, by the elimination of the natural spline's slopes with the
  // prescribed second derivatives in the end rows (p: the elimination
  // coefficients, s: the reduced right-hand sides).
  p(1) = 0.5f;
  s(1) = 1.5f * (y(2) - y(1)) / h - h * d[0] / 4.0f;
  for (int i = 2; i <= m - 1; ++i) {
    const float q = (4.0f - p(i - 1)) * h;
    p(i) = h / q;
    s(i) = (3.0f * (y(i + 1) - y(i - 1)) - h * s(i - 1)) / q;
  }
  a(m) = (3.0f * (y(m) - y(m - 1)) / h + h * d[1] / 2.0f - s(m - 1)) / (2.0f - p(m - 1));
  for (int i = m - 1; i >= 1; --i) a(i) = s(i) - p(i) * a(i + 1);
  for (int i = 1; i <= m - 1; ++i) {
    const float l = (y(i + 1) - y(i)) / h;
    b(i) = (3.0f * l - 2.0f * a(i) - a(i + 1)) / h;
    c(i) = (a(i) + a(i + 1) - 2.0f * l) / (h * h);
  }
}

void wernerpasses(int ndeg, float zmin, float zmax, int nin, View1<const float> xx,
                  View1<const float> z, View1<const float> zz, WernerResult& w) {
  w.kk = 0;
  w.ksheet = 0;
  int n = nin;
  if (n < 2 || n > 4096) return;
  const int nn = wernerwindow(ndeg);
  for (int i = 1; i <= n; ++i) {
    w.xdata(i) = xx(i);
    w.zbuf(i) = zz(i);
  }
  float t0 = w.xdata(1);
  const float dx = w.xdata(2) - w.xdata(1);

  const bool room = pass(nn, zmin, zmax, n, t0, dx, xx, z, w);
  w.ksheet = w.kk;
  if (!room) return;

  // The derivative: the slope of the natural spline at the end of each
  // interval, so the derivative profile starts at the second sample.
  int m = n;
  const float d[2] = {0.0f, 0.0f};
  splin1(m, dx, nullptr, View1<const float>(w.zbuf.data(), n), w.aa, w.bb, w.cc, 0, d, w.pp,
         w.ss);
  if (m < 0) return;
  t0 = t0 + dx;
  n = n - 1;
  for (int i = 1; i <= n; ++i) {
    w.zbuf(i) = w.aa(i) + 2.0f * w.bb(i) * dx + 3.0f * w.cc(i) * dx * dx;
    w.xdata(i) = w.xdata(i + 1);
  }
  pass(nn, zmin, zmax, n, t0, dx, xx, z, w);
}

void wernerclusters(float eps, int msav, int ioff, bool contact, WernerResult& w) {
  int nsav = msav - ioff;
  if (nsav <= 0) return;
  WernerSol* list = w.list;
  for (int i = 0; i < nsav; ++i) list[i] = w.sol[ioff + i];
  int first = 0;  // the list is list[first ... nsav - 1]
  while (first < nsav) {
    WernerSol seed = list[first++];
    if (first >= nsav) break;  // a last seed alone is never a cluster
    float x = seed.x, z = seed.z, za = seed.za;
    int count = 1;
    // Entries that do not join are kept, in their order, from `keep` on.
    int keep = first;
    for (int i = first; i < nsav; ++i) {
      const WernerSol& e = list[i];
      const float dxs = x - e.x, dzs = z - e.z;
      const float dist = 100.0f * std::sqrt(dxs * dxs + dzs * dzs) / std::fabs(z);
      if (dist <= eps) {
        const float c = static_cast<float>(count);
        x = (c * x + e.x) / (c + 1.0f);
        z = (c * z + e.z) / (c + 1.0f);
        za = (c * za + e.za) / (c + 1.0f);
        ++count;
      } else {
        list[keep++] = e;
      }
    }
    nsav = keep;
    if (count > 1 && w.nclusters < wernermaxsol / 2)
      w.cluster[w.nclusters++] = {x, z, za, count, contact};
  }
}

void wernerrun(int ndeg, float eps, float zmin, float zmax, int nin, View1<const float> xx,
               View1<const float> z, View1<const float> zz, WernerResult& w) {
  w.nclusters = 0;
  wernerpasses(ndeg, zmin, zmax, nin, xx, z, zz, w);
  wernerclusters(eps, w.ksheet, 0, false, w);
  wernerclusters(eps, w.kk, w.ksheet, true, w);
}

Solution wernerrecord(const WernerCluster& c, int ipen, float azmuth, int nin,
                      View1<const float> xx, View1<const float> dm, View1<const float> xm,
                      View1<const float> ym) {
  // Structural index by pen: gravity-type profiles (pseudogravity, gravity)
  // one less than the magnetic ones.
  const bool grav = ipen == 100 || ipen == 300;
  const float si = c.contact ? (grav ? -1.0f : 0.0f) : (grav ? 0.0f : 1.0f);
  MapPoint p = mapcoords(c.x, nin, xx, dm, xm, ym);
  Solution r;
  r.X = p.e;
  r.Y = p.n;
  r.dist = c.x;
  r.elev = -clampdepth(c.z + c.za);
  r.depth = -clampdepth(c.z);
  r.function = static_cast<float>(c.count);
  r.OMstrike = azmuth - 90.0f;
  r.OMdip = 90.0f;
  r.GMSdip = 90.0f;
  r.physprop = 0.0f;
  r.si = si;
  r.index = ipen;
  r.method = method::werner.tag;
  r.source = pentag(ipen);
  r.target = c.contact ? modeltag::contact : modeltag::sheet;
  return r;
}

void wernerstrings(const Profile& p, const wernerparms& v) {
  static const fortran::Format kparms(
      "('  interference degree  = ',I3,'  clustering radius = ',F5.1)");
  depthstrings(method::werner, p, kparms, v.ndeg, v.eps);
}

}  // namespace depth
