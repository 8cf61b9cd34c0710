// Least-squares fit of density contrasts or susceptibilities of a model of
// fixed shape (the linear part of the inversion of Talwani-type polygon
// models; Golub 1965 for the solver). The columns are checked first by a
// modified Gram-Schmidt pass in double precision (with one reorthogonali-
// sation when a column loses most of its norm, Giraud et al. 2005), so that
// a body whose field is zero or a combination of earlier ones is named and
// left out instead of making the solver fail.
#include "model/fit.h"

#include <algorithm>
#include <cfloat>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dialog/dialog.h"
#include "host/et.h"
#include "host/host.h"
#include "model/bodylist.h"
#include "model/calc.h"
#include "model/edit.h"
#include "model/history.h"
#include "model/kernels.h"
#include "model/operations.h"
#include "numeric/lsq.h"

namespace {

constexpr int kmaxrows = 4096;
constexpr int kmaxcols = maxbod + 1;
constexpr double kzerotol = 1.0e-6;  // a column this small beside the largest is zero
constexpr double kdeptol = 1.0e-3;   // what must remain of a column after projection
constexpr float kdeg = 3.14159265f / 180.0f;
constexpr float kdefaultlength = 1000.0f;

// Scratch, fixed at start-up.
float cols[kmaxrows * maxbod];   // a column per body
float base[kmaxrows];            // the field that no fitted property scales
float w[kmaxrows * kmaxcols];    // golub's matrix
float rhs[kmaxrows];
double q[kmaxrows * kmaxcols];   // orthonormal basis of the accepted columns
float xb1[maxicrn], zb1[maxicrn];
float sol[kmaxcols];

double dot(const double* a, const double* b, int m) {
  double s = 0.0;
  for (int j = 0; j < m; ++j) s += a[j] * b[j];
  return s;
}

// Removes from v its components along the k basis vectors; returns |v|.
double project(double* v, int k, int m) {
  for (int p = 0; p < k; ++p) {
    const double* qp = q + static_cast<size_t>(p) * m;
    const double c = dot(qp, v, m);
    for (int j = 0; j < m; ++j) v[j] -= c * qp[j];
  }
  return std::sqrt(dot(v, v, m));
}

// Shift and rms misfit of the field calc against obs, as Calc does them.
void misfit(int m, const float* obs, const float* calc, bool datum, float& rms, float& shift) {
  double s = 0.0;
  if (datum)
    for (int j = 0; j < m; ++j) s += obs[j] - calc[j];
  shift = datum ? static_cast<float>(s / m) : 0.0f;
  double s2 = 0.0;
  for (int j = 0; j < m; ++j) {
    const double d = obs[j] - (calc[j] + shift);
    s2 += d * d;
  }
  rms = static_cast<float>(std::sqrt(s2 / m));
}

// The field of the model with the given values: base plus the columns.
void field(int m, int nb, const float* col, int mda, const float* b, const FArray<float, maxbod>& v,
           float* out) {
  for (int j = 0; j < m; ++j) out[j] = b[j];
  for (int i = 1; i <= nb; ++i) {
    const float* c = col + static_cast<size_t>(i - 1) * mda;
    const float p = v(i);
    if (p != 0.0f)
      for (int j = 0; j < m; ++j) out[j] += p * c[j];
  }
}

// The nearest station's depth at distance x.
float stationlevel(int m, const float* xf, const float* zf, float x) {
  int best = 0;
  for (int j = 1; j < m; ++j)
    if (std::fabs(xf[j] - x) < std::fabs(xf[best] - x)) best = j;
  return zf[best];
}

}  // namespace

// ------------------------------------------------------------------ solve

void fitsolve(int m, int nb, const float* col, int mda, const float* b, const float* obs,
              bool datum, FitResult& r) {
  r.m = m;
  r.nbod = nb;
  r.nfit = 0;
  r.datum = datum;
  r.shift = r.shifterr = 0.0f;
  r.rmsbefore = r.rmsafter = 0.0f;
  for (int i = 1; i <= nb; ++i) {
    r.value(i) = r.now(i);
    r.err(i) = 0.0f;
  }
  if (m < 1 || m > kmaxrows) {
    r.ierr = 1;
    return;
  }
  float* calc = rhs;  // free until the system is set up
  field(m, nb, col, mda, b, r.now, calc);
  float shift0 = 0.0f;
  misfit(m, obs, calc, datum, r.rmsbefore, shift0);

  // Zero columns, against the largest.
  double big = 0.0;
  double norm[maxbod + 1] = {};
  for (int i = 1; i <= nb; ++i) {
    if (r.note(i) != kfitted) continue;
    const float* c = col + static_cast<size_t>(i - 1) * mda;
    double s = 0.0;
    for (int j = 0; j < m; ++j) s += static_cast<double>(c[j]) * c[j];
    norm[i] = std::sqrt(s);
    big = std::max(big, norm[i]);
  }
  for (int i = 1; i <= nb; ++i)
    if (r.note(i) == kfitted && !(norm[i] > kzerotol * big)) r.note(i) = kzero;

  // Dependent columns, in body order after the constant.
  const double tol = std::max(kdeptol, 2.0 * m * static_cast<double>(FLT_EPSILON));
  int k = 0;
  if (datum) {
    for (int j = 0; j < m; ++j) q[j] = 1.0 / std::sqrt(static_cast<double>(m));
    k = 1;
  }
  for (int i = 1; i <= nb; ++i) {
    if (r.note(i) != kfitted) continue;
    double* v = q + static_cast<size_t>(k) * m;
    const float* c = col + static_cast<size_t>(i - 1) * mda;
    for (int j = 0; j < m; ++j) v[j] = c[j];
    double left = project(v, k, m);
    if (left < 0.5 * norm[i]) left = project(v, k, m);
    if (!(left > tol * norm[i]) || k >= m) {
      r.note(i) = kdependent;
      continue;
    }
    for (int j = 0; j < m; ++j) v[j] /= left;
    ++k;
  }

  // The system: the constant, the fitted bodies; the rest is on the right.
  int n = 0;
  if (datum) {
    for (int j = 0; j < m; ++j) w[j] = 1.0f;
    n = 1;
  }
  FArray<float, maxbod> fixed = r.now;
  for (int i = 1; i <= nb; ++i) {
    if (r.note(i) != kfitted) continue;
    fixed(i) = 0.0f;
    std::memcpy(w + static_cast<size_t>(n) * m, col + static_cast<size_t>(i - 1) * mda,
                sizeof(float) * static_cast<size_t>(m));
    ++n;
  }
  r.nfit = n - (datum ? 1 : 0);
  if (r.nfit == 0) {
    r.ierr = 2;
    r.rmsafter = r.rmsbefore;
    return;
  }
  field(m, nb, col, mda, b, fixed, rhs);
  for (int j = 0; j < m; ++j) rhs[j] = obs[j] - rhs[j];
  int ierr = 0;
  golub(w, sol, rhs, m, m, n, ierr);
  if (ierr != 0) {
    r.ierr = 3;
    r.rmsafter = r.rmsbefore;
    return;
  }
  int p = 0;
  if (datum) {
    r.shift = sol[0];
    r.shifterr = rhs[0];
    p = 1;
  }
  for (int i = 1; i <= nb; ++i) {
    if (r.note(i) != kfitted) continue;
    r.value(i) = sol[p];
    r.err(i) = rhs[p];
    ++p;
  }
  field(m, nb, col, mda, b, r.value, rhs);
  float shift1 = 0.0f;
  misfit(m, obs, rhs, datum, r.rmsafter, shift1);
  r.ierr = 0;
}

// ------------------------------------------------------------- the model

void fitmodel(FitField f, FitResult& r) {
  const bool grav = f == FitField::gravity;
  const int m = grav ? grvdata.ng : magdata.n;
  const float* xf = grav ? grvdata.gx.v : magdata.x.v;
  const float* zf = grav ? grvdata.gz.v : magdata.z.v;
  const float* obs = grav ? grvdata.g.v : magdata.a.v;
  const int nb = std::min(std::max(model.nbod, 0), maxbod);
  r.nbod = nb;
  for (int i = 1; i <= nb; ++i) {
    r.now(i) = grav ? model1.rho(i) : model1.sus(i);
    r.note(i) = kfitted;
  }
  if (m < 1 || m > kmaxrows) {
    r.ierr = 1;
    r.m = m;
    return;
  }
  const View1<const float> sx(xf, m), sz(zf, m);
  for (int j = 0; j < m; ++j) base[j] = 0.0f;
  for (int i = 1; i <= nb; ++i) {
    const View1<const int> list = bodylist(i);
    const int nv = list.n;
    for (int k = 1; k <= nv; ++k) {
      xb1[k - 1] = model1.xb(list(k));
      zb1[k - 1] = model1.zb(list(k));
      if (zb1[k - 1] < stationlevel(m, xf, zf, xb1[k - 1])) r.note(i) = kabove;
    }
    const View1<const float> bx(xb1, nv), bz(zb1, nv);
    float* c = cols + static_cast<size_t>(i - 1) * m;
    for (int j = 0; j < m; ++j) c[j] = 0.0f;
    const View1<float> out(c, m);
    if (grav) {
      pickmg(0, i, 1.0f, nv, bx, bz, m, sx, sz, out);
    } else {
      // The induced part with a unit susceptibility; the remanent part is
      // the same whatever the susceptibility, so it goes to the base.
      FArray<float, 3> vm{};
      for (int k = 1; k <= 3; ++k) vm(k) = magxyz.ef(1) * magxyz.ev(k);
      const float half = model1.pl(i, 1) != 0.0f ? std::fabs(model1.pl(i, 1)) : kdefaultlength;
      mag2hd(vm, magxyz.tdir, half, nv, bx, bz, m, sx, sz, out);
      if (model1.rem(i, 1) != 0.0f)
        pickmg(1, i, 0.0f, nv, bx, bz, m, sx, sz, View1<float>(base, m));
    }
  }
  fitsolve(m, nb, cols, m, base, obs, grav ? parms1.iave != 0 : parms1.jave != 0, r);
}

// ---------------------------------------------------------------- buttons

namespace {

FitResult fit;
char text[8192];

const char* notetext(int note) {
  switch (note) {
    case kzero: return "left unchanged: its field is (near) zero at the stations";
    case kdependent: return "left unchanged: its field depends on the other bodies'";
    case kabove: return "left unchanged: it reaches above the stations";
    default: return "";
  }
}

// Appends to text.
void add(int& len, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void add(int& len, const char* fmt, ...) {
  if (len >= static_cast<int>(sizeof text)) return;
  va_list ap;
  va_start(ap, fmt);
  const int n = std::vsnprintf(text + len, sizeof text - static_cast<size_t>(len), fmt, ap);
  va_end(ap);
  if (n > 0) len = std::min(len + n, static_cast<int>(sizeof text) - 1);
}

void runfit(FitField f) {
  const bool grav = f == FitField::gravity;
  if (!needmodel() || !needbodies()) return;
  if (pickwaiting() || model.ibod == 1)
    return edittitle(pickwaiting() ? "Quarne - fit refused: a pick is waiting"
                                   : "Quarne - fit refused: a body is being entered");
  if (grav ? switch_.igrv <= 0 : switch_.imag <= 0) {
    infobox(grav ? "no gravity profile loaded" : "no magnetic profile loaded");
    return;
  }
  if (!grav && !askfield()) return;
  fielddir();
  fitmodel(f, fit);
  const char* what = grav ? "density" : "susceptibility";
  int len = 0;
  text[0] = '\0';
  if (fit.ierr == 1) return infobox("the profile has no stations to fit");
  if (fit.ierr == 3) return infobox("the fit failed: the bodies' fields are too nearly dependent");
  add(len, "%s of %d bodies fitted at %d stations\n\n", grav ? "Densities" : "Susceptibilities",
      fit.nfit, fit.m);
  add(len, "body %14s %14s %14s\n", "now", "proposed", "std. error");
  for (int i = 1; i <= fit.nbod; ++i) {
    if (fit.note(i) == kfitted)
      add(len, "%4d %14.6g %14.6g %14.3g\n", i, static_cast<double>(fit.now(i)),
          static_cast<double>(fit.value(i)), static_cast<double>(fit.err(i)));
    else
      add(len, "%4d %14.6g %s\n", i, static_cast<double>(fit.now(i)), notetext(fit.note(i)));
  }
  if (fit.datum)
    add(len, "\nfloating datum shift %.6g +- %.3g\n", static_cast<double>(fit.shift),
        static_cast<double>(fit.shifterr));
  add(len, "\nrms misfit before %.6g, after %.6g\n", static_cast<double>(fit.rmsbefore),
      static_cast<double>(fit.rmsafter));
  if (fit.ierr == 2) {
    add(len, "\nno body's %s can be fitted\n", what);
    Et_EvalF(Et_Interp, "FitDialog \"%q\" \"%q\" 0", "Quarne - fit", text);
    return;
  }
  // A value the model file cannot hold is refused, as Prop refuses it.
  char msg[160];
  for (int i = 1; i <= fit.nbod; ++i) {
    if (fit.note(i) != kfitted || propfault(grav ? 0 : 1, fit.value(i), msg) == nullptr) continue;
    char refusal[240];
    std::snprintf(refusal, sizeof refusal, "body %d: %s; the fit is not applied", i, msg);
    return infobox(refusal);
  }
  if (Et_EvalF(Et_Interp, "FitDialog \"%q\" \"%q\" 1", "Quarne - fit", text) != TCL_OK) return;
  if (std::strcmp(Tcl_GetStringResult(Et_Interp), "1") != 0) return;
  // The model may have changed while the dialog waited.
  if (model.iopn == 0 || model.nbod != fit.nbod) return;
  for (int i = 1; i <= fit.nbod; ++i) {
    if (fit.note(i) != kfitted) continue;
    (grav ? model1.rho(i) : model1.sus(i)) = fit.value(i);
  }
  commitedit(1, 0, BodyFile::rewrite, grav ? "Fit densities" : "Fit susceptibilities");
  callcalcdlg();
}

}  // namespace

void callfitgravdlg() { runfit(FitField::gravity); }
void callfitmagdlg() { runfit(FitField::magnetics); }
