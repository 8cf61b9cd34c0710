#include "depth/msw.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "depth/analytic.h"
#include "depth/conventions.h"
#include "depth/draw.h"
#include "depth/level.h"
#include "fortran/format.h"
#include "numeric/csvd.h"
#include "numeric/roots.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

namespace depth {

namespace {

constexpr float kradian = 0.0174532905f;
constexpr int kmaxelements = 4096;  // system matrix and squared sample count
constexpr int kcompanion = 21;      // declared size of the companion matrix
constexpr float kgravity = -13.34f;  // -2 G in mGal, km and g/cm3

// Work areas of one window, sized for the largest system allowed.
cfloat aa[kmaxelements];
cfloat uu[kmaxelements];
cfloat vv[kcompanion * kcompanion];
float sv[kcompanion];
float work[3 * kcompanion];
float ar[kcompanion * kcompanion], ai[kcompanion * kcompanion];
float wr[kcompanion], wi[kcompanion];
MswStore store;

bool finite(float v) { return std::isfinite(v); }

// Property estimates are clamped at output; one that is not a number
// (a zero over a zero) is written as 0.
float propout(float v) { return std::isnan(v) ? 0.0f : clampprop(v); }

const char* mswtarget(int pen) {
  if (pen == 100 || pen == 300) return modeltag::line;
  if (pen == 1000 || pen == 1200 || pen == 1300 || pen == 1400) return modeltag::contact;
  return modeltag::sheet;
}

// The record and drawing of one cluster of count members with mean
// position w, property ak and dip dr (radians).
MswCluster clusterof(const MswParams& p, cfloat w, float ak, float dr, int count, int n,
                     View1<const float> x, View1<const float> z, View1<const float> dm,
                     View1<const float> xm, View1<const float> ym) {
  MswCluster c{};
  c.dist = w.real();
  c.depth = w.imag();
  c.count = count;
  c.label = clusterlabel(count);
  c.dip = dr / kradian;
  c.dipline = p.ipen != 100 && p.ipen != 300;
  MapPoint map = mapcoords(c.dist, n, x, dm, xm, ym);
  MapPoint level = mapcoords(c.dist, n, x, dm, z, z);  // observation altitude
  const float zc = c.depth;
  const float below = level.e - zc;
  Dips d = foldip(c.dip, p.azmuth);
  Solution& r = c.record;
  r.X = map.e;
  r.Y = map.n;
  r.dist = c.dist;
  r.elev = -clampto(zc, -99999.0f, 9999.0f);
  r.depth = clampto(below, -9999.0f, 99999.0f);
  r.function = static_cast<float>(count);
  r.OMstrike = d.OMstrike;
  r.OMdip = d.OMdip;
  r.GMSdip = d.GMSdip;
  r.physprop = propout(ak);
  r.si = p.ipen <= 899 ? 1.0f : 0.0f;
  r.index = p.ipen;
  r.method = method::msw.tag;
  r.source = pentag(p.ipen);
  r.target = mswtarget(p.ipen);
  return c;
}

// Dip (degrees, 0 ... 180) and amplitude of a residue alpha, by the kind of
// field the inclination marks. The phase of alpha fixes the dip only up to a
// half turn; the amplitude is alpha's component along the phase the chosen
// dip predicts, so that its sign follows the dip (a sheet of positive
// contrast gives a positive property whichever way the dip was folded).
void dipof(cfloat alpha, float einc, float capi, float& d, float& amp) {
  if (einc >= gravity_marker) {
    d = 0.0f;
    amp = alpha.imag();
    return;
  }
  float phi = std::atan(alpha.imag() / alpha.real());
  if (!finite(phi)) phi = 0.0f;  // a residue of 0 / 0 or beyond the float range
  const bool magnetic = einc < derivative_marker;
  // The horizontal derivative of gravity is the field of a vertical
  // magnetisation measured horizontally: its phase is 90 degrees where a
  // magnetic field's is twice the apparent inclination.
  d = magnetic ? (capi - phi) / kradian : 90.0f - phi / kradian;
  if (!finite(d)) d = 0.0f;
  while (d < 0.0f) d += 180.0f;
  while (d > 180.0f) d -= 180.0f;
  const float dr = d * kradian;
  // Predicted phases: capi - dip (magnetic), -(dip + 90) with the opposite
  // sign of the amplitude (derivative of gravity).
  const float theta = magnetic ? capi - dr : -(dr + 1.5707963f);
  const float proj = alpha.real() * std::cos(theta) + alpha.imag() * std::sin(theta);
  amp = magnetic ? proj : -proj;
}

}  // namespace

int mswstride(int& iwin) {
  int h = 0;
  while (iwin > mswwindow) {
    iwin /= 2;
    ++h;
  }
  return h + 1;
}

int mswmerge(const cfloat* b, int nn, cfloat* roots, cfloat* root, int* mult) {
  if (nn < 1) return 0;
  View1<cfloat> rt(roots, nn);
  for (int j = 1; j <= nn - 1; ++j)
    for (int i = j + 1; i <= nn; ++i)
      if (rt(j).real() > rt(i).real()) {
        cfloat t = rt(j);
        rt(j) = rt(i);
        rt(i) = t;
      }
  int nr = 0;
  cfloat sum = rt(1);
  int count = 1;
  float e1 = std::abs(cpoly(b, nn, rt(1)));
  for (int j = 2; j <= nn; ++j) {
    float e2 = std::abs(cpoly(b, nn, rt(j)));
    cfloat s2 = sum + rt(j);
    float e3 = std::abs(cpoly(b, nn, s2 / static_cast<float>(count + 1)));
    if (e3 > (e1 + e2) / 2.0f) {
      root[nr] = sum / static_cast<float>(count);
      mult[nr] = count;
      ++nr;
      sum = rt(j);
      count = 1;
      e1 = e2;
    } else {
      sum = s2;
      ++count;
    }
  }
  root[nr] = sum / static_cast<float>(count);
  mult[nr] = count;
  return nr + 1;
}

cfloat mswresidue(const cfloat* r, int nn, const cfloat* root, const int* mult, int nr, int j) {
  // Taylor coefficients about rho = root(j), orders 0 ... m - 1: those of R
  // by repeated synthetic division, times the series of each other factor
  // (rho - root(k) + t)^-mult(k).
  const int m = mult[j];
  const cfloat rho = root[j];
  cfloat poly[mswmaxsources], s[mswmaxsources], g[mswmaxsources], t[mswmaxsources];
  for (int i = 0; i < nn; ++i) poly[i] = r[i];  // poly[i]: coefficient of w^i
  for (int q = 0; q < m; ++q) {
    int deg = nn - 1 - q;
    if (deg < 0) {
      s[q] = 0.0f;
      continue;
    }
    cfloat acc = poly[deg];
    for (int i = deg - 1; i >= 0; --i) {
      cfloat next = poly[i] + cmul(acc, rho);
      poly[i] = acc;  // quotient coefficient of w^i
      acc = next;
    }
    s[q] = acc;
  }
  for (int k = 0; k < nr; ++k) {
    if (k == j) continue;
    const cfloat delta = rho - root[k];
    const cfloat inv = cfloat(1.0f) / delta;
    g[0] = inv;
    for (int q = 1; q < m; ++q) g[q] = -cmul(g[q - 1], inv);
    for (int rep = 0; rep < mult[k]; ++rep) {
      for (int q = 0; q < m; ++q) {
        cfloat acc = 0.0f;
        for (int l = 0; l <= q; ++l) acc += cmul(s[l], g[q - l]);
        t[q] = acc;
      }
      for (int q = 0; q < m; ++q) s[q] = t[q];
    }
  }
  return -s[m - 1];
}

void plotave(const MswParams& p, MswStore& st, int n, View1<const float> x,
             View1<const float> z, View1<const float> dm, View1<const float> xm,
             View1<const float> ym, MswOutput& out) {
  // Entries that have joined a cluster (or seeded one) are marked by a
  // position that is not a number, which no distance test passes; the others
  // keep their order, so the scans see the store as if they had moved up.
  const float gone = std::numeric_limits<float>::quiet_NaN();
  int live = st.nsav;
  int head = 0;
  while (live > 0) {
    while (std::isnan(st.wsav[head].real())) ++head;
    if (live == 1) {  // the seed stays first, for a later refill
      st.wsav[0] = st.wsav[head];
      st.aksav[0] = st.aksav[head];
      st.drsav[0] = st.drsav[head];
      st.zavesav[0] = st.zavesav[head];
      st.nsav = 1;
      return;
    }
    cfloat w = st.wsav[head];
    float ak = st.aksav[head], dr = st.drsav[head], za = st.zavesav[head];
    st.wsav[head] = gone;
    --live;
    int count = 1;
    // A later entry is a member when 100 |w - position| / |Im w - mid
    // altitude| <= eps, compared as |w - position|^2 <= r^2 with the radius
    // r in distance units, formed again whenever the means move; a zero
    // denominator passes every entry over.
    float r2 = -1.0f;
    auto radius = [&]() {
      const float den = std::fabs(w.imag() - za);
      const float r = p.eps * den / 100.0f;
      r2 = den != 0.0f ? r * r : -1.0f;
    };
    radius();
    const float* pos = reinterpret_cast<const float*>(st.wsav);
    const int end = st.nsav;
    int i = head + 1;
    while (i < end) {
      // Blocks of eight without a member are passed over in one step.
      constexpr int kblock = 8;
      const float wr = w.real(), wi = w.imag();
      while (i + kblock <= end) {
        bool any = false;
        for (int k = 0; k < kblock; ++k) {
          const float dx = wr - pos[2 * (i + k)], dy = wi - pos[2 * (i + k) + 1];
          any |= dx * dx + dy * dy <= r2;
        }
        if (any) break;
        i += kblock;
      }
      const int stop = i + kblock < end ? i + kblock : end;
      for (; i < stop; ++i) {
        if (cabs2(w - st.wsav[i]) > r2 || std::isnan(st.wsav[i].real())) continue;
        const float c = static_cast<float>(count), c1 = static_cast<float>(count + 1);
        w = (w * c + st.wsav[i]) / c1;
        ak = (c * ak + st.aksav[i]) / c1;
        dr = (c * dr + st.drsav[i]) / c1;
        za = (c * za + st.zavesav[i]) / c1;
        st.wsav[i] = gone;
        --live;
        ++count;
        radius();
        ++i;
        break;  // the means moved: test the next block again
      }
    }
    if (count == 1) continue;
    const int k = count < 35 ? count : 35;
    if (k < p.minclus) continue;
    out.cluster(clusterof(p, w, ak, dr, count, n, x, z, dm, xm, ym));
  }
  st.nsav = 0;
}

MswResult msw(const MswParams& p, int n, View1<const float> a, View1<const float> x,
              View1<const float> z, View1<const float> dm, View1<const float> xm,
              View1<const float> ym, MswOutput& out) {
  MswResult res;
  store.nsav = 0;
  if (n < 1 || n > maxpts) return res;
  for (int i = 1; i <= n; ++i)
    if (!finite(a(i)) || !finite(x(i)) || !finite(z(i)) || !finite(dm(i)) || !finite(xm(i)) ||
        !finite(ym(i))) {
      res.ierr = mswnotfinite;
      return res;
    }
  int iwin = p.iwin;
  const int stride = mswstride(iwin);
  if (n - iwin * stride < 1) return res;  // shorter than one window
  int lc = 0;
  if (!analyticsignal(1, a, n, lc)) return res;
  View1<const cfloat> xc(work1.xc.v, maxpts);

  const bool single = p.nn1 == p.nn2;
  float capi = 0.0f, clc = 0.0f;
  if (single && p.einc < gravity_marker) {
    const float az = (p.azmuth - p.edec) * kradian, inc = p.einc * kradian;
    capi = 2.0f * std::atan2(std::tan(inc), std::cos(az));
    const float t = std::cos(inc) * std::sin(az);
    clc = -2.0f * (1.0f - t * t);
  }

  for (int ii = 1; ii <= n - iwin * stride; ++ii) {
    const int last = ii + iwin * stride;
    const float x1 = x(ii), x2 = x(last);
    if (p.xmin > x2 || x1 > p.xmax) continue;
    for (int nn = p.nn1; nn <= p.nn2; ++nn) {
      if (nn > mswmaxsources || nn <= 0) {
        res.ierr = mswedges;
        return res;
      }
      int noo = 0;
      float zhi = -range_start, zlo = range_start, xcmax = 0.0f;
      for (int i = ii; i <= last; i += stride) {
        ++noo;
        if (z(i) > zhi) zhi = z(i);
        if (z(i) < zlo) zlo = z(i);
        const float m = std::abs(xc(i));
        if (m > xcmax) xcmax = m;
      }
      const int np = 2 * nn + 2;
      if (np * noo > kmaxelements) {
        res.ierr = mswedges;
        return res;
      }
      if (noo * noo > kmaxelements) {
        res.ierr = mswtoolong;
        return res;
      }
      const float xave = (x1 + x2) / 2.0f, zave = (zhi + zlo) / 2.0f;
      float xran = (x2 - x1) / 2.0f;
      const float zran = (zhi - zlo) / 2.0f;
      if (zran > xran) xran = zran;
      if (noo < np - 1) {
        res.ierr = mswunknowns;
        return res;
      }
      // A window without signal, or of one point, says nothing.
      if (!(xcmax > 0.0f) || !finite(xcmax) || !(xran > 0.0f)) continue;
      ++res.windows;

      View2<cfloat> A(aa, noo, np);
      int row = 0;
      for (int i = ii; i <= last; i += stride) {
        ++row;
        const cfloat w = cfloat(x(i) - xave, z(i) - zave) / xran;
        const cfloat f = xc(i) / xcmax;
        cfloat pw = 1.0f;
        for (int k = 1; k <= nn; ++k) {
          A(row, 2 * k - 1) = pw;
          A(row, 2 * k) = cmul(pw, f);
          pw = cmul(pw, w);
        }
        A(row, 2 * nn + 1) = pw;
        A(row, 2 * nn + 2) = -cmul(pw, f);
      }
      // The decomposition with its right-hand side: the left singular
      // vectors are not needed (the transformed right-hand side is carried
      // along), so they are not accumulated.
      const int nc = np - 1;
      if (csvd1(aa, noo, nc, noo, nc, 1, 0, nc, sv, uu, vv, work, work + nc, work + 2 * nc) !=
              0 ||
          vsb(aa, noo, np, sv, vv) < 0) {
        ++res.skipped;
        continue;
      }
      const cfloat* u = aa;  // u(k) = u[k - 1]

      // Denominator w^nn + b(1) w^(nn-1) + ... + b(nn) and its companion
      // matrix.
      cfloat b[mswmaxsources];
      for (int i = 1; i <= nn; ++i) b[nn - i] = u[2 * i - 1];
      for (int k = 0; k < kcompanion * kcompanion; ++k) ar[k] = ai[k] = 0.0f;
      View2<float> AR(ar, kcompanion, kcompanion), AI(ai, kcompanion, kcompanion);
      for (int i = 1; i < nn; ++i) AR(i, i + 1) = 1.0f;
      for (int j = 1; j <= nn; ++j) {
        AR(nn, j) = -b[nn - j].real();
        AI(nn, j) = -b[nn - j].imag();
      }
      int ierr = 0;
      cg(kcompanion, nn, ar, ai, wr, wi, 0, nullptr, nullptr, work, work + nn, work + 2 * nn,
         ierr);
      if (ierr != 0) {
        ++res.skipped;
        continue;
      }
      cfloat roots[mswmaxsources], root[mswmaxsources];
      int mult[mswmaxsources];
      for (int k = 0; k < nn; ++k) roots[k] = cfloat(wr[k], wi[k]);
      const int nr = mswmerge(b, nn, roots, root, mult);

      // Numerator less its multiple of the denominator: r(i) of w^(i-1).
      cfloat r[mswmaxsources];
      const cfloat top = u[2 * nn];
      for (int i = 1; i <= nn; ++i) r[i - 1] = u[2 * i - 2] - cmul(top, b[nn - i]);

      for (int j = 0; j < nr; ++j) {
        const cfloat pos = root[j] * xran + cfloat(xave, zave);
        const float dist = pos.real();
        const bool inside = x1 <= dist && dist <= x2 && finite(pos.imag());
        if (p.ipltall && inside) out.individual(dist, pos.imag());
        if (!inside) continue;
        float d = 0.0f, amp = 0.0f, ak = 0.0f;
        if (single) {
          const cfloat alpha = xcmax * mswresidue(r, nn, root, mult, nr, j);
          dipof(alpha, p.einc, capi, d, amp);
        }
        const float dr = d * kradian;
        if (!single)
          ak = 0.0f;  // no residues without one source count
        else if (p.einc < derivative_marker)
          ak = amp * xran / (p.fstrength * clc * std::sin(dr));
        else if (p.einc < gravity_marker)
          ak = amp * xran / (kgravity * std::sin(dr));
        else
          ak = amp * xran / kgravity;
        store.wsav[store.nsav] = pos;
        store.aksav[store.nsav] = ak;
        store.drsav[store.nsav] = dr;
        store.zavesav[store.nsav] = zave;
        ++store.nsav;
        ++res.stored;
        if (store.nsav == mswstorecap) plotave(p, store, n, x, z, dm, xm, ym, out);
      }
    }
  }
  plotave(p, store, n, x, z, dm, xm, ym, out);
  return res;
}

void mswstrings(const Profile& p, const mswparms& v) {
  static const fortran::Format kparms(
      "('  window  = ',I3,'  radius = ',F5.1,'%   minimum# = ',I3,'  #sources = ',I3)");
  depthstrings(method::msw, p, kparms, mswlength(v.iwcode), v.eps, v.minclus, v.ndeg1);
}

bool mswprepare(const mswparms& v, Profile& p, MswParams& m) {
  m = MswParams{};
  m.iwin = mswlength(v.iwcode);
  m.nn1 = m.nn2 = v.ndeg1;
  m.eps = v.eps;
  m.minclus = v.minclus;
  m.azmuth = magxyz.azmuth;
  m.fstrength = magxyz.ef(1);
  m.xmin = pscale.xmin;
  m.xmax = pscale.xmax;
  m.ipltall = v.ipltall == 1;
  if (v.isheet == 1) {
    m.ipen = p.sheetpen;
    m.einc = p.inc;
    m.edec = p.dec;
    return true;
  }
  m.ipen = p.contactpen;
  contactdirection(p, m.einc, m.edec);
  return contactvalues(p);
}

const char* mswmessage(const MswResult& r) {
  static char text[80];
  switch (r.ierr) {
    case mswedges:
      return "Error: inappropriate number of edges";
    case mswunknowns:
      return "Error: more unknowns than data points";
    case mswtoolong:
      return "Error: window too long";
    case mswnotfinite:
      return "Error: the profile holds values that are not numbers";
    default:
      if (r.skipped == 0) return "";
      std::snprintf(text, sizeof text, "%d windows skipped: no convergence", r.skipped);
      return text;
  }
}

}  // namespace depth
