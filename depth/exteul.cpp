#include "depth/exteul.h"

#include <cmath>
#include <cstdio>

#include "depth/analytic.h"
#include "depth/finite.h"
#include "depth/conventions.h"
#include "depth/runtype.h"
#include "numeric/lsq.h"
#include "process/spline.h"
#include "depth/deplog.h"
#include "depth/level.h"
#include "fortran/format.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

constexpr float kradian = 0.0174532924f;
constexpr float kdegree = 57.2957802f;
constexpr int krows = 2 * exteulmaxwin;  // the extended fit: two rows a sample
constexpr float kgrav = 6.67f;           // gravitational constant, the property's units

// Scratch record: x0, depth below datum, depth error in percent, 1.0, window
// centre, dip, property, structural index, used flag, and the depth below
// the observation surface, so that a cluster has its mean too.
constexpr int kvalues = 10;
constexpr int kmeans = 8;  // values 1 ... 8 are averaged, and the last
constexpr int kflag = 8;
constexpr int kbelow = 9;

float records[maxpts][kvalues];
int unused[maxpts];  // records not yet clustered, in file order

// cluster.tmp: direct access, unformatted, one record of ten 4-byte reals
// per solution, replaced when the run starts and removed on every way out.
// The clustering reads the copy in `records`.
class Scratch {
 public:
  Scratch() : f_(std::fopen(clustername, "w+b")) {}
  ~Scratch() {
    if (f_ != nullptr) std::fclose(f_);
    std::remove(clustername);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  int count() const { return n_; }
  void append(const float (&v)[kvalues]) {
    if (n_ >= maxpts) return;
    for (int i = 0; i < kvalues; ++i) records[n_][i] = v[i];
    put(n_, 0, kvalues);
    ++n_;
  }
  void markused(int k) {
    records[k][kflag] = 1.0f;
    put(k, kflag, 1);
  }

 private:
  void put(int k, int first, int count) {
    if (f_ == nullptr) return;
    long at = (static_cast<long>(k) * kvalues + first) * static_cast<long>(sizeof(float));
    if (std::fseek(f_, at, SEEK_SET) == 0) std::fwrite(&records[k][first], sizeof(float), count, f_);
  }

  std::FILE* f_;
  int n_ = 0;
};

// Brings a dip in degrees into 0 ... 180.
float dipinrange(float d) {
  if (!std::isfinite(d)) return d;
  while (d < 0.0f) d += 180.0f;
  while (d > 180.0f) d -= 180.0f;
  return d;
}

// Altitude of the observation surface at xo from samples c - 1 and c.
float surface(float xo, int c, View1<const float> x, View1<const float> z) {
  float h = x(c) - x(c - 1);
  if (h == 0.0f) return z(c - 1);
  return z(c - 1) + (xo - x(c - 1)) * (z(c) - z(c - 1)) / h;
}

// Groups the scratch records: a seed and every later unused record within
// the radius of the running means, which move as members join. Clusters of
// at least minclus records are put into r.
void cluster(Scratch& s, const ExtEulParams& p, int n, View1<const float> x,
             View1<const float> dm, View1<const float> xm, View1<const float> ym,
             ExtEulResult& r) {
  int nunused = s.count();
  for (int k = 0; k < nunused; ++k) unused[k] = k;
  while (nunused > 0) {
    int seed = unused[0];
    s.markused(seed);
    float mean[kvalues];
    for (int i = 0; i < kvalues; ++i) mean[i] = records[seed][i];
    int count = 1;
    int kept = 0;
    for (int u = 1; u < nunused; ++u) {
      int k = unused[u];
      const float* v = records[k];
      float dx = mean[0] - v[0], dz = mean[1] - v[1];
      if (std::sqrt(dx * dx + dz * dz) < p.radius) {
        s.markused(k);
        float c = static_cast<float>(count);
        for (int i = 0; i < kmeans; ++i) mean[i] = (c * mean[i] + v[i]) / (c + 1.0f);
        mean[kbelow] = (c * mean[kbelow] + v[kbelow]) / (c + 1.0f);
        ++count;
      } else {
        unused[kept++] = k;
      }
    }
    nunused = kept;
    if (count < p.minclus) continue;

    MapPoint m = mapcoords(mean[0], n, x, dm, xm, ym);
    Dips dips = foldip(mean[5], p.azmuth);
    Solution rec;
    rec.X = m.e;
    rec.Y = m.n;
    rec.dist = mean[0];
    rec.elev = -clampdepth(mean[1]);
    rec.depth = -clampdepth(mean[kbelow]);
    rec.function = clampto(mean[2], -99999.0f, 99999.0f);
    rec.OMstrike = dips.OMstrike;
    rec.OMdip = dips.OMdip;
    rec.GMSdip = dips.GMSdip;
    rec.physprop = clampprop(mean[6]);
    rec.si = p.si;
    rec.index = p.ipen;
    rec.method = method::exteul.tag;
    rec.source = pentag(p.ipen);
    rec.target = pentarget(p.ipen, p.ainc);
    if (!solfinite(rec)) continue;
    r.clusters[r.nclusters++] = {mean[0], mean[1], mean[5], count, rec};
  }
}

}  // namespace

bool exteul(const ExtEulParams& p, int n, View1<const float> f, View1<const float> x,
            View1<const float> z, View1<const float> dm, View1<const float> xm,
            View1<const float> ym, ExtEulResult& r) {
  r.npoints = 0;
  r.nclusters = 0;
  Scratch scratch;
  if (n < 2 || n > maxpts || p.iwin < 5 || p.iwin > exteulmaxwin) return false;
  if (!allfinite(f, n) || !allfinite(x, n) || !allfinite(z, n)) return false;

  // Derivatives: the spline slope at the mean interval, the vertical one by
  // the Hilbert transform of it; then the analytic signal of f stays in xc.
  float d = std::fabs(x(n) - x(1)) / static_cast<float>(n - 1);
  View1<float> fx = work2.real(0, maxpts);
  View1<float> fz = work2.real(maxpts, maxpts);
  if (process::spline(f, fx, n, d) != 0) return false;
  if (!verticalderivative(View1<const float>(fx.p, n), n, fz)) return false;
  int lc = 0;
  if (!analyticsignal(1, f, n, lc)) return false;
  View1<const cfloat> xc(work1.xc.v, n);

  // The field seen in the profile's plane.
  float appinc = 90.0f, kfac = 1.0f;
  if (p.ainc < 90.0f) {
    FieldPlane g = fieldplane(p.ainc, p.adec, p.azmuth, kradian, kdegree);
    appinc = g.appinc;
    kfac = g.k;
  }
  const bool magnetic = p.ainc <= 90.0f;
  const bool contact = p.si == 0.0f;

  FArray2<float, krows, 3> a;
  FArray<float, krows> b;
  FArray<float, 3> sol;
  const int h = p.iwin / 2;
  for (int c = h + 1; c <= n - h; ++c) {
    const int first = c - h, last = c - h + p.iwin - 1;
    const float xa = x(first), xb = x(last), xmid = (xa + xb) / 2.0f;

    // Euler stage: position and depth of the run's structural index.
    for (int k = 1; k <= p.iwin; ++k) {
      int i = first + k - 1;
      a(k, 1) = fx(i);
      a(k, 2) = fz(i);
      a(k, 3) = 1.0f;
      b(k) = fx(i) * (x(i) - xmid) + p.si * f(i);
    }
    int ierr = 1;
    golub(a.data(), sol.data(), b.data(), krows, p.iwin, 3, ierr);
    if (ierr != 0) continue;
    const float x0 = sol(1) + xmid;
    const float z0 = -sol(2);  // height of the source above the observation level
    const float err = 100.0f * b(2) / sol(2);
    if (x0 < xa || x0 > xb || !(err <= p.errmax) || z0 > 0.0f) continue;

    // Extended stage: two rows a sample, one unknown each.
    for (int k = 1; k <= p.iwin; ++k) {
      int i = first + k - 1;
      float rx = x(i) - x0, pv, qv;
      if (contact) {
        pv = rx * fx(i) + z0 * fz(i);
        qv = rx * fz(i) - z0 * fx(i);
      } else {
        float hv = -xc(i).imag();
        pv = rx * f(i) + z0 * hv;
        qv = rx * hv - z0 * f(i);
      }
      a(2 * k - 1, 1) = 1.0f;
      a(2 * k - 1, 2) = 0.0f;
      b(2 * k - 1) = pv;
      a(2 * k, 1) = 0.0f;
      a(2 * k, 2) = 1.0f;
      b(2 * k) = qv;
    }
    golub(a.data(), sol.data(), b.data(), krows, 2 * p.iwin, 2, ierr);
    if (ierr != 0) continue;
    const float beta = std::atan(sol(1) / sol(2));
    const float sb = std::sin(beta);
    const float alpha = sb != 0.0f ? sol(1) / sb : sol(2);  // the same, where d1 / sin is 0/0

    float dip, prop;
    if (magnetic) {
      dip = 2.0f * appinc - beta * kdegree - 90.0f;
      prop = alpha / (2.0f * p.fstrength * kfac * std::sin(dip * kradian));
    } else {
      dip = -beta * kdegree;
      prop = alpha / (2.0f * kgrav * std::sin(dip * kradian));
    }
    dip = dipinrange(dip);

    const float zs = surface(x0, c, x, z) - z0;
    const float v[kvalues] = {x0, zs, err, 1.0f, xmid, dip, prop, p.si, 0.0f, -z0};
    bool finite = true;
    for (float e : v) finite = finite && std::isfinite(e);
    if (!finite) continue;
    scratch.append(v);
    r.points[r.npoints++] = {x0, zs};
  }

  cluster(scratch, p, n, x, dm, xm, ym, r);
  return true;
}

namespace {

// The run's work space, kept for the program's run.
ExtEulResult result;

// The run's values and the first sample of its arrays, appended to the log
// (a line that is not all numbers is left out).
void exteullog(const ExtEulParams& e, int ipltall, const Profile& p) {
  if (depthlog == nullptr || p.n < 1) return;
  const float r[] = {e.si,     e.radius, e.ainc,   e.adec,   p.a(1),
                     p.x(1),   p.z(1),   p.dm(1),  p.xm(1),  p.ym(1)};
  for (float x : r)
    if (!std::isfinite(x)) return;
  const fortran::FortranArg args[] = {e.si,     e.ipen,    e.iwin,  e.radius, e.minclus,
                                      ipltall,  e.ainc,    e.adec,  p.n,      p.a(1),
                                      p.x(1),   p.z(1),    p.dm(1), p.xm(1),  p.ym(1)};
  loglist(args, 15);
}

// One pass: the log line, the computation, its result handed on.
void exteulpass(const exteulparms& v, float si, const RunType& t, const Profile& p,
                ExtEulOutput& out) {
  ExtEulParams e{si,       t.pen,         t.sym,       v.iwin,   v.errmax,
                 v.radius, v.minclus,     t.inc,       t.dec,    magxyz.azmuth,
                 magxyz.ef(1)};
  exteullog(e, v.ipltall, p);
  if (!exteul(e, p.n, View1<const float>(&p.a(1), p.n), View1<const float>(&p.x(1), p.n),
              View1<const float>(&p.z(1), p.n), View1<const float>(&p.dm(1), p.n),
              View1<const float>(&p.xm(1), p.n), View1<const float>(&p.ym(1), p.n), result))
    return;
  out.pass(result, t, v.ipltall);
}

}  // namespace

void exteulruns(const exteulparms& v, Profile& p, ExtEulOutput& out) {
  static const fortran::Format kparms("('  window  = ',I3)");
  depthstrings(method::exteul, p, kparms, v.iwin);
  ContinuedLevel level(p);
  if (v.isheet > 0) exteulpass(v, 1.0f, sheetrun(p), p, out);
  if (v.isheet != 1) {
    ContactMarker marker(p);
    exteulpass(v, 0.0f, contactrun(p), p, out);
  }
}

}  // namespace depth
