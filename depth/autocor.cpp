#include "depth/autocor.h"

#include <cmath>
#include <complex>

#include "depth/conventions.h"
#include "fortran/format.h"
#include "process/fork.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

using cd = std::complex<double>;

constexpr int kwindows = (autocormaxwin - autocorminwin) / 2 + 1;  // odd lengths 7 ... 29
constexpr int kfilter = 16;    // prediction-error filter of order 15
constexpr float kze = 4.0f;    // squared half-width of the first bell, samples^2
constexpr float kdmin = 4.0f;  // the bell never narrows below this
constexpr int kmaxpairs = 128;

// Plain complex products, as the lattice is written (no special cases for
// infinities).
inline cfloat mul(cfloat a, cfloat b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
inline cfloat mulconj(cfloat a, cfloat b) {  // a conj(b)
  return {a.real() * b.real() + a.imag() * b.imag(), a.imag() * b.real() - a.real() * b.imag()};
}
inline float sq(cfloat a) { return a.real() * a.real() + a.imag() * a.imag(); }

// One per-window solution: the fields the crossings use as the scratch
// file gives them back, and whether they read back at all.
struct Entry {
  float X, Y, dist, elev;
  bool ok;
};
// The same solution as computed, for its scratch record.
struct Raw {
  float X, Y, xo, elev, depth, v;
};

struct Window {
  int iw = 0;
  bool done = false;
  int np = 0, ns = 0;  // primary and secondary solutions
  FArray<Entry, maxpts> prim, sec;
  FArray<Raw, maxpts> rprim, rsec;
};

Window windows[kwindows];

FArray<float, maxpts> aa;              // forward errors, then |f|^2 + |b|^2
FArray<unsigned char, maxpts> nodepth;  // no estimate at the position (no signal)
FArray<float, maxpts> curvex, curvey;  // the depth curve piece being drawn
// Per position of the run (they do not depend on the window): distance,
// surface altitude and map coordinates.
FArray<float, maxpts> posx, posz, pose, posn;

// The run's constants.
struct Run {
  const AutocorParms* parms;
  const AutocorProfile* prof;
  AutocorSink* sink;
  float strike;   // as computed
  float strikeq;  // as it reads back
  const char* ptag;
};

// ---- one window --------------------------------------------------------

// Least-squares line removed (index 0 ... n-1 as abscissa), every isub-th
// value from the first, m of them: into xc (real parts) and the two Burg
// error arrays.
void detrend(const Run& run, int m) {
  const AutocorProfile& p = *run.prof;
  const int n = p.n, isub = run.parms->isub;
  double st = 0, sx = 0, stt = 0, stx = 0;
  for (int t = 0; t < n; ++t) {
    double x = p.x(t + 1);
    st += t;
    sx += x;
    stt += static_cast<double>(t) * t;
    stx += t * x;
  }
  double den = n * stt - st * st;
  double slope = den != 0.0 ? (n * stx - st * sx) / den : 0.0;
  double icpt = (sx - slope * st) / n;
  for (int i = 1; i <= m; ++i) {
    int t = (i - 1) * isub;
    float y = static_cast<float>(p.x(t + 1) - (icpt + slope * t));
    work1.xc(i) = cfloat(y, 0.0f);
    aa(i) = y;
    autocor_work.v(i) = y;
  }
}

// Burg's recursion of order 15 on the m values; we(1 ... 16) the filter.
void burg(int m, float* we) {
  View1<float> w(we, kfilter), f(aa), b(autocor_work.v);
  for (int j = 1; j <= kfilter; ++j) w(j) = 0.0f;
  w(1) = 1.0f;
  for (int j = 2; j <= kfilter; ++j) {
    double num = 0.0, den = 0.0;
    for (int i = j; i <= m; ++i) {
      double fi = f(i), bi = b(i - j + 1);
      num += fi * bi;
      den += fi * fi + bi * bi;
    }
    // No samples left for this stage (or no signal): the filter stays.
    float rc = den != 0.0 ? static_cast<float>(-2.0 * num / den) : 0.0f;
    for (int i = j; i <= m; ++i) {
      float fi = f(i), bi = b(i - j + 1);
      f(i) = fi + rc * bi;
      b(i - j + 1) = bi + rc * fi;
    }
    w(j) = 0.0f;
    for (int i = 1; i <= (j + 1) / 2; ++i) {
      int k = j - i + 1;
      float wi = w(i), wk = w(k);
      w(i) = wi + rc * wk;
      w(k) = wk + rc * wi;
    }
  }
}

// Padded length: the smallest power of two above m + m/2, at most 2048;
// 4096 for the profiles of 2048 positions or more.
int padlength(int m) {
  if (m >= 2048) return 4096;
  int len = 2;
  while (len <= m + m / 2 && len < 2048) len *= 2;
  return len;
}

// Fills xc(m+1 ... len) from both ends towards the middle by prediction,
// then makes xc the analytic signal of the extended series.
void analytic(int m, int len, const float* we) {
  View1<cfloat> xc(work1.xc);
  View1<const float> w(we, kfilter);
  // Coefficients beyond m are zero (their Burg stages had no samples).
  const int jmax = m < kfilter ? m : kfilter;
  for (int i = m + 1; i <= (m + 1 + len) / 2; ++i) {
    cfloat s = 0.0f;
    for (int j = 2; j <= jmax; ++j) s += w(j) * xc(i - j + 1);
    xc(i) = -s;
    s = 0.0f;
    for (int j = 2; j <= jmax; ++j) s += w(j) * xc(((len - i + m + j - 1) % len) + 1);
    xc(len - i + m + 1) = -s;
  }
  process::fork(len, xc, -1.0f);
  for (int j = 2; j <= len / 2 - 1; ++j) {
    xc(j) *= 2.0f;
    xc(len - j + 2) = 0.0f;
  }
  process::fork(len, xc, 1.0f);
}

// The reflection coefficient of the window from k: 2 sum fb / w over sum
// aa / w with the nw weights w (their reciprocals taken). False when the
// window holds no signal (c is then 0).
bool estimate(int k, const float* w, int nw, cfloat& c) {
  View1<cfloat> fb = work4.cplx();
  double nr = 0.0, ni = 0.0, den = 0.0;
  for (int j = 0; j < nw; ++j) {
    double rw = 1.0 / static_cast<double>(w[j]);
    cfloat t = fb(k + j);
    nr += t.real() * rw;
    ni += t.imag() * rw;
    den += aa(k + j) * rw;
  }
  if (!(den != 0.0) || !std::isfinite(den) || !std::isfinite(nr) || !std::isfinite(ni)) {
    c = 0.0f;
    return false;
  }
  c = cfloat(static_cast<float>(2.0 * nr / den), static_cast<float>(2.0 * ni / den));
  return true;
}

// Lag i at position ik with the coefficient c of autocor_work: error power,
// autocorrelation, filter, and the depth of the lag in samples.
void lagdepth(int i, int ik) {
  autocor_work_t& w = autocor_work;
  const cfloat c = w.c;
  w.a(i + 1, ik) = 0.0f;
  w.r(i + 1, ik) = w.v(ik) * c;
  w.v(ik) = w.v(ik) * (1.0f - sq(c));
  for (int j = 2; j <= i; ++j) w.r(i + 1, ik) -= mul(w.a(j, ik), w.r(i - j + 2, ik));
  for (int j = 1; j <= (i + 2) / 2; ++j) {
    int k = i - j + 2;
    cfloat aj = w.a(j, ik), ak = w.a(k, ik);
    w.a(k, ik) = ak - mulconj(c, aj);
    w.a(j, ik) = aj - mulconj(c, ak);
  }
  float rho = w.r(i + 1, ik).real();
  float g;
  if (rho != 0.0f && rho != 1.0f) {
    g = static_cast<float>(i * i) / (1.0f / rho - 1.0f);
    if (g < 0.0f) g = 0.0f;
  } else {
    g = rho;
  }
  w.d(i, ik) = 0.5f * std::sqrt(g);
  w.nd(ik) = i;
}

// The bell follows the depth just found: every weight moves by the change
// of its squared half-width.
void reweigh(float* w, int nw, float& ze, float d) {
  float zp = d * d;
  if (zp < kdmin) zp = kdmin;
  for (int j = 0; j < nw; ++j) w[j] = w[j] - ze + zp;
  ze = zp;
}

// The lattice over lags 1 ... 4 for an odd window iw = 2s + 1.
void lattice(int m, int iw) {
  const int s = iw / 2;
  View1<cfloat> f = work2.cplx(), b = work3.cplx(), fb = work4.cplx();
  float wo[autocormaxwin], we[autocormaxwin + 1];  // 2s - 1 and 2s weights
  float ze = kze;
  for (int j = 1; j <= s; ++j) {
    float jo = static_cast<float>(j - s), je = static_cast<float>(j - s) - 0.5f;
    wo[j - 1] = wo[2 * s - j - 1] = jo * jo + ze;
    we[j - 1] = we[2 * s - j] = je * je + ze;
  }
  const int no = 2 * s - 1, ne = 2 * s;
  for (int i = 1; i <= 3; i += 2) {
    const int ip = i + 1;
    int ib = (i - 1) * s + 2;
    int ie = m - ib + i + 1;
    for (int j = ib; j <= ie; ++j) {
      fb(j) = mulconj(f(j), b(j - i));
      aa(j) = sq(f(j)) + sq(b(j - i));
    }
    ie -= iw - 2;
    for (int k = ib; k <= ie; ++k) {
      cfloat cm, c;
      bool ok = estimate(k, wo, no, cm);
      ok = estimate(k, we, ne, c) && ok;
      int ik = k + s - ip / 2;
      autocor_work.c = c;
      lagdepth(i, ik);
      if (!ok) nodepth(ik) = 1;
      float zo = ze;
      reweigh(we, ne, zo, autocor_work.d(i, ik));
      reweigh(wo, no, ze, autocor_work.d(i, ik));
      ik += i / 2;
      cfloat fo = f(ik);
      f(ik) = fo - mul(cm, b(ik - i));
      b(ik - i) = b(ik - i) - mul(std::conj(cm), fo);
      ik += ip / 2;
      f(ik) = f(ik) - mul(c, b(ik - i));
    }

    ib += s;
    ie += s;
    for (int j = ib; j <= ie; ++j) {
      fb(j) = mulconj(f(j), b(j - ip));
      aa(j) = sq(f(j)) + sq(b(j - ip));
    }
    ie -= iw - 3;
    for (int k = ib; k <= ie; ++k) {
      cfloat c;
      bool ok = estimate(k, wo, no, c);
      int ik = k + s - ip / 2 - 1;
      autocor_work.c = c;
      lagdepth(ip, ik);
      if (!ok) nodepth(ik) = 1;
      reweigh(wo, no, ze, autocor_work.d(ip, ik));
      ik += ip / 2;
      cfloat fo = f(ik);
      f(ik) = fo - mul(c, b(ik - ip));
      b(ik - ip) = b(ik - ip) - mul(std::conj(c), fo);
    }
  }
}

// Altitude of the observation surface at xo, between the first sample k
// of 1 + isub, 1 + 2 isub ... with xx(k) >= xo (the last one when none is)
// and the sample isub before it. The search starts at from: the first such
// k never decreases while xo does not, whatever the order of the samples.
float surface(const AutocorProfile& p, int isub, float xo, int& from) {
  int k = from;
  int last = 1 + ((p.n - 1) / isub) * isub;
  while (k < last && !(p.xx(k) >= xo)) k += isub;
  from = k;
  if (k > p.n) k = p.n;
  int h = k - isub < 1 ? 1 : k - isub;
  float dx = p.xx(k) - p.xx(h);
  if (dx == 0.0f) return p.z(k);
  return p.z(h) + (xo - p.xx(h)) * (p.z(k) - p.z(h)) / dx;
}

// The sampled interval.
float rundelx(const AutocorProfile& p, int isub) {
  return static_cast<float>(isub) * (p.xx(p.n) - p.xx(1)) / static_cast<float>(p.n - 1);
}

// The positions of the run: every isub-th sample, m of them.
void positions(const Run& run, int m, float x0, float delx) {
  const AutocorProfile& p = *run.prof;
  const int isub = run.parms->isub;
  int from = 1 + isub;
  for (int ip = 1; ip <= m; ++ip) {
    const float xo = x0 + static_cast<float>(ip - 1) * delx;
    posx(ip) = xo;
    if (!(delx > 0.0f)) from = 1 + isub;  // distances not increasing
    posz(ip) = surface(p, isub, xo, from);
    MapPoint e = mapcoords(xo, p.n, p.xx, p.dm, p.xm, p.ym, isub);
    pose(ip) = e.e;
    posn(ip) = e.n;
  }
}

// A connected piece of depth curve, flushed when the curve breaks.
struct Curve {
  int n = 0;
  int pen;
  AutocorSink* sink;
  void add(float x, float y) {
    curvex(n + 1) = x;
    curvey(n + 1) = y;
    ++n;
  }
  void flush() {
    if (n > 0) sink->curve(curvex.v, curvey.v, n, pen);
    n = 0;
  }
};

bool finite(const Raw& r) {
  return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.xo) &&
         std::isfinite(r.elev) && std::isfinite(r.depth) && std::isfinite(r.v);
}

// Keeps one solution of the window, as computed and as read back.
void keep(Window& w, bool primary, const Raw& r) {
  Entry e{};
  e.ok = solround(r.X, 12, 3, e.X) && solround(r.Y, 12, 3, e.Y) &&
         solround(r.xo, 12, 3, e.dist) && solround(r.elev, 10, 3, e.elev);
  if (primary) {
    ++w.np;
    w.prim(w.np) = e;
    w.rprim(w.np) = r;
  } else {
    ++w.ns;
    w.sec(w.ns) = e;
    w.rsec(w.ns) = r;
  }
}

// The primary and secondary passes over the depths of the window.
void solutions(const Run& run, Window& w, int m) {
  const AutocorProfile& p = *run.prof;
  const AutocorParms& q = *run.parms;
  autocor_work_t& aw = autocor_work;
  const int s = w.iw / 2, isub = q.isub;
  const float delx = rundelx(p, isub);
  const bool curves = q.icplot == 1;
  Curve curve{0, autocorprimarypen, run.sink};

  for (int ip = s + 1; ip <= m - s; ++ip) {
    const int J = aw.nd(ip);
    if (J <= 1 || nodepth(ip)) {
      curve.flush();
      continue;
    }
    const float xo = posx(ip);
    for (int k = 1; k <= J; ++k) aw.d(k, ip) = aw.d(k, ip) * delx;
    aw.v(ip) = 3.0f * (aw.d(1, ip) - aw.d(J, ip)) / static_cast<float>(J - 1);
    const float zs = posz(ip);
    float D = aw.d(1, ip) + zs, D0 = aw.d(1, ip);
    if (std::fabs(aw.v(ip)) <= q.eps1) {
      D = clampdepth(D);
      D0 = clampdepth(D0);
      Raw r{pose(ip), posn(ip), xo, -D, -D0, aw.v(ip)};
      if (finite(r)) {
        keep(w, true, r);
        if (curves) curve.add(xo, D);
      } else {
        curve.flush();
      }
    } else {
      curve.flush();
      if (aw.v(ip) > 0.0f) run.sink->marker(xo, zs - delx / (2.0f * isub), p.icode);
    }
  }
  curve.flush();

  curve.pen = autocorsecondarypen;
  float wd[5];
  for (int ip = 2 * s; ip <= m - 2 * s + 1; ++ip) {
    int N = aw.nd(ip);
    if (N <= 1 || nodepth(ip)) {
      curve.flush();
      continue;
    }
    const float xo = posx(ip);
    for (int i = 1; i <= N; ++i) wd[i] = aw.d(i, ip) * aw.d(i, ip);
    aw.d(N, ip) = 0.0f;
    --N;
    for (int i = 1; i <= N; ++i) {
      const int j = i + 1;
      float g = static_cast<float>(j * j - i * i) + 4.0f * (wd[j] - wd[i]) / (delx * delx);
      if (g != 0.0f) g = (static_cast<float>(j * j) * wd[i] - static_cast<float>(i * i) * wd[j]) / g;
      if (g < 0.0f) g = 0.0f;
      aw.d(i, ip) = std::sqrt(g);
    }
    int chosen = 1;
    if (N <= 2) {
      aw.v(ip) = aw.d(1, ip) - aw.d(N, ip);
    } else {
      aw.v(ip) = aw.d(1, ip) - aw.d(2, ip);
      for (int i = 1; i < N; ++i)
        for (int j = i + 1; j <= N; ++j) {
          float diff = aw.d(i, ip) - aw.d(j, ip);
          if (std::fabs(diff) <= std::fabs(aw.v(ip))) {
            aw.v(ip) = diff;
            chosen = i;
          }
        }
    }
    aw.nd(ip) = chosen;
    const float zs = posz(ip);
    float D = aw.d(chosen, ip) + zs, D0 = aw.d(chosen, ip);
    if (std::fabs(aw.v(ip)) < q.eps2) {
      D = clampdepth(D);
      D0 = clampdepth(D0);
      Raw r{pose(ip), posn(ip), xo, -D, -D0, aw.v(ip)};
      if (finite(r)) {
        keep(w, false, r);
        if (curves) curve.add(xo, D);
      } else {
        curve.flush();
      }
    } else {
      curve.flush();
      if (aw.v(ip) > 0.0f) run.sink->marker(xo, zs - delx / isub, p.icode2);
    }
  }
  curve.flush();
}

// Analyses the profile for the (odd) window iw, keeping its solutions in w
// and drawing its curves and markers.
void analyse(const Run& run, Window& w, int iw) {
  w.iw = iw;
  w.np = w.ns = 0;
  w.done = true;
  const AutocorProfile& p = *run.prof;
  const int m = p.n / run.parms->isub;
  // Too short for the window: no position has a depth.
  if (m < iw) return;
  detrend(run, m);
  float we[kfilter];
  burg(m, we);
  analytic(m, padlength(m), we);
  autocor_work_t& aw = autocor_work;
  for (int i = 1; i <= m; ++i) {
    aw.v(i) = 1.0f;
    aw.a(1, i) = 1.0f;
    aw.r(1, i) = 1.0f;
    for (int k = 1; k <= 4; ++k) aw.d(k, i) = 0.0f;
    aw.nd(i) = 0;
    nodepth(i) = 0;
    work2.c(i) = work1.xc(i);
    work3.c(i) = work1.xc(i);
  }
  lattice(m, iw);
  solutions(run, w, m);
}

// ---- records -----------------------------------------------------------

Solution record(const Run& run, const Raw& r, int iw, bool primary) {
  Solution s;
  s.X = r.X;
  s.Y = r.Y;
  s.dist = r.xo;
  s.elev = r.elev;
  s.depth = r.depth;
  s.function = r.v;
  s.OMstrike = run.strike;
  s.OMdip = 90.0f;
  s.GMSdip = 90.0f;
  s.physprop = static_cast<float>(iw);
  s.si = primary ? 1.0f : 0.0f;
  s.index = run.prof->icode;
  s.method = method::autocor.tag;
  s.source = run.ptag;
  s.target = primary ? modeltag::primary : modeltag::secndry;
  return s;
}

void scratch(const Run& run, const Window& w) {
  for (int i = 1; i <= w.np; ++i) run.sink->scratch(record(run, w.rprim(i), w.iw, true));
  for (int i = 1; i <= w.ns; ++i) run.sink->scratch(record(run, w.rsec(i), w.iw, false));
}

// The crossings of the depth curves of list a (window l) and list b
// (window o) between neighbouring solutions at the same distances.
void crossings(const Run& run, const FArray<Entry, maxpts>& a, int na,
               const FArray<Entry, maxpts>& b, int nb, bool primary, float sgn) {
  const float eps = primary ? run.parms->eps1 : run.parms->eps2;
  const int pen = primary ? run.prof->icode : run.prof->icode2;
  // Solutions that do not read back are not in the lists.
  int q = 1, w0 = 1;
  auto next = [&](const FArray<Entry, maxpts>& l, int n, int i) {
    while (i <= n && !l(i).ok) ++i;
    return i;
  };
  q = next(a, na, 1);
  while (q <= na) {
    int q2 = next(a, na, q + 1);
    if (q2 > na) break;
    const Entry& A1 = a(q);
    const Entry& A2 = a(q2);
    w0 = next(b, nb, w0);
    while (w0 <= nb && sgn * b(w0).dist < sgn * A1.dist) w0 = next(b, nb, w0 + 1);
    for (int w = w0; w <= nb && b(w).dist == A1.dist; w = next(b, nb, w + 1)) {
      int w2 = next(b, nb, w + 1);
      if (w2 > nb) break;
      const Entry& B1 = b(w);
      const Entry& B2 = b(w2);
      if (B2.dist != A2.dist) continue;
      if (!((A1.elev >= B1.elev && A2.elev <= B2.elev) ||
            (A1.elev <= B1.elev && A2.elev >= B2.elev)))
        continue;
      float x = 0.0f, e = 0.0f;
      intersect(A1.dist, A2.dist, A1.elev, A2.elev, B1.elev, B2.elev, x, e);
      float h = A2.dist - A1.dist;
      float east = h != 0.0f ? A1.X + (A2.X - A1.X) * (x - A1.dist) / h : A1.X;
      float north = h != 0.0f ? A1.Y + (A2.Y - A1.Y) * (x - A1.dist) / h : A1.Y;
      if (!std::isfinite(x) || !std::isfinite(e) || !std::isfinite(east) ||
          !std::isfinite(north))
        continue;
      run.sink->marker(x, -e, pen);
      Solution s;
      s.X = east;
      s.Y = north;
      s.dist = x;
      s.elev = e;
      s.depth = 0.0f;
      s.function = eps;
      s.OMstrike = run.strikeq;
      s.OMdip = 90.0f;
      s.GMSdip = 90.0f;
      s.physprop = 0.0f;
      s.si = 0.0f;
      s.index = run.prof->icode;
      s.method = method::autocor.tag;
      s.source = run.ptag;
      s.target = primary ? modeltag::primary : modeltag::secndry;
      run.sink->solution(s);
    }
    q = q2;
  }
}

bool finitearray(View1<const float> v, int n) {
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(v(i))) return false;
  return true;
}

}  // namespace

void intersect(float x1, float x2, float d11, float d12, float d21, float d22, float& x0,
               float& d0) {
  float den = (d12 - d11) - (d22 - d21);
  x0 = den != 0.0f ? x1 + (x2 - x1) * (d21 - d11) / den : x1;
  // Segments over no interval (two solutions at one distance) meet at
  // their start.
  d0 = x2 != x1 ? d21 + (d22 - d21) * (x0 - x1) / (x2 - x1) : d21;
}

int autocorpairs(int ndeg1, int ndeg2, int* l, int* o, int cap) {
  int count = 0;
  int lmax = ndeg2 - 2 < ndeg1 ? ndeg1 : ndeg2 - 2;
  for (int a = ndeg1; a <= lmax; a += 2) {
    for (int b = a + 2 < ndeg2 ? a + 2 : ndeg2; b <= ndeg2; b += 2) {
      if (count < cap) {
        l[count] = a;
        o[count] = b;
      }
      ++count;
    }
  }
  return count;
}

AutocorStatus autocorcheck(const AutocorProfile& p) {
  if (p.n < 2 || p.n > maxpts) return AutocorStatus::positions;
  if (!finitearray(p.xx, p.n) || !finitearray(p.z, p.n) || !finitearray(p.x, p.n) ||
      !finitearray(p.dm, p.n) || !finitearray(p.xm, p.n) || !finitearray(p.ym, p.n))
    return AutocorStatus::nonfinite;
  float span = p.xx(p.n) - p.xx(1);
  if (span == 0.0f) return AutocorStatus::positions;
  return AutocorStatus::ok;
}

AutocorStatus autocor(const AutocorParms& parms, const AutocorProfile& p, AutocorSink& sink) {
  AutocorStatus status = autocorcheck(p);
  if (status != AutocorStatus::ok) return status;
  AutocorParms q = parms;
  if (q.isub < 1) q.isub = 1;

  Run run{&q, &p, &sink, 0.0f, 0.0f, pentag(p.icode2)};
  run.strike = p.azmuth - 90.0f;
  if (!solround(run.strike, 8, 2, run.strikeq)) run.strikeq = run.strike;
  const float sgn = p.xx(p.n) >= p.xx(1) ? 1.0f : -1.0f;

  positions(run, p.n / q.isub, p.xx(1), rundelx(p, q.isub));
  for (Window& w : windows) w.done = false;
  int l[kmaxpairs], o[kmaxpairs];
  int npairs = autocorpairs(q.ndeg1, q.ndeg2, l, o, kmaxpairs);
  if (npairs > kmaxpairs) npairs = kmaxpairs;
  for (int k = 0; k < npairs; ++k) {
    // An even length is analysed as the next odd one.
    const int lw = l[k] / 2 * 2 + 1, ow = o[k] / 2 * 2 + 1;
    if (lw < autocorminwin || ow > autocormaxwin) continue;
    Window& A = windows[(lw - autocorminwin) / 2];
    Window& B = windows[(ow - autocorminwin) / 2];
    if (!A.done) analyse(run, A, lw);
    if (!B.done) analyse(run, B, ow);
    if (k == npairs - 1) {
      scratch(run, A);
      scratch(run, B);
    }
    // Equal lengths put every solution in the first list: nothing crosses.
    if (lw == ow) continue;
    crossings(run, A.prim, A.np, B.prim, B.np, true, sgn);
    crossings(run, A.sec, A.ns, B.sec, B.ns, false, sgn);
  }
  return AutocorStatus::ok;
}

void autocortake(autocorparms& e) {
  if (e.ndeg1 > e.ndeg2) {
    int t = e.ndeg1;
    e.ndeg1 = e.ndeg2;
    e.ndeg2 = t;
  }
  auto window = [](int w) {
    return w < autocorminwin ? autocorminwin : w > autocormaxwin ? autocormaxwin : w;
  };
  e.ndeg1 = window(e.ndeg1);
  e.ndeg2 = window(e.ndeg2);
  if (e.isub < 1) e.isub = 1;
}

void autocorstrings(const Profile& p, const autocorparms& v) {
  static const fortran::Format kparms(
      "('  min,max window =',2I5,': primary,secondary converge =',2F10.3,"
      "': subsample =',I5)");
  depthstrings(method::autocor, p, kparms, v.ndeg1, v.ndeg2, v.eps1, v.eps2, v.isub);
}

AutocorProfile autocorprofile(const Profile& p) {
  AutocorProfile ap;
  ap.n = p.n;
  ap.xx = View1<const float>(&p.x(1), p.n);
  ap.z = View1<const float>(&p.z(1), p.n);
  ap.x = View1<const float>(&p.a(1), p.n);
  ap.dm = View1<const float>(&p.dm(1), p.n);
  ap.xm = View1<const float>(&p.xm(1), p.n);
  ap.ym = View1<const float>(&p.ym(1), p.n);
  ap.icode = p.contactpen;
  ap.icode2 = p.sheetpen;
  ap.azmuth = magxyz.azmuth;
  return ap;
}

AutocorParms autocorparams(const autocorparms& v) {
  AutocorParms parms;
  parms.ndeg1 = v.ndeg1;
  parms.ndeg2 = v.ndeg2;
  parms.eps1 = v.eps1;
  parms.eps2 = v.eps2;
  parms.isub = v.isub;
  parms.icplot = v.icplot;
  return parms;
}

}  // namespace depth
