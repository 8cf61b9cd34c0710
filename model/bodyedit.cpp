// The body buttons of the EDITMOD menu: "New Bod" (a body entered by
// clicking its corners), "Del Bod" and "Prop", and checkcor, which keeps a
// new corner below the observation line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialog/dialog.h"
#include "fortran/format.h"
#include "model/edit.h"
#include "model/history.h"
#include "model/inside.h"
#include "model/operations.h"
#include "plot/page.h"

namespace {

constexpr int kentrypen = 700;      // LightGray: lines of a body being entered
constexpr int khighlightpen = 1300; // magenta: the body picked
constexpr int kprofilemax = 510;    // longest observation line checkcor uses
constexpr float kstep = 0.001f;

// The corner nearest to (x, z) in the workspace closer than eps, else 0.
int snapcorner(float x, float z, float eps) {
  int best = 0;
  float d = 0.0f;
  for (int k = 1; k <= model.ncor; ++k) {
    const float dx = model1.xb(k) - x, dz = model1.zb(k) - z;
    const float dk = std::sqrt(dx * dx + dz * dz);
    if (best == 0 || dk < d) {
      best = k;
      d = dk;
    }
  }
  return best != 0 && d < eps ? best : 0;
}

// Moves (xm, ym) down below one observation line of n stations x, z; the two
// points after the stations close the region 100 above the window top.
void below(float* x, float* z, int n, float& xm, float& ym, float ymin) {
  if (n < 1 || n > kprofilemax) return;
  x[n] = x[n - 1];
  z[n] = ymin - 100.0f;
  x[n + 1] = x[0];
  z[n + 1] = ymin - 100.0f;
  const View1<const float> px(x, n + 2), pz(z, n + 2);
  while (inside(n + 2, px, pz, xm, ym)) {
    const float next = ym + kstep;
    // Where 0.001 is below the resolution of a float, the next float down.
    ym = next > ym ? next : std::nextafter(ym, HUGE_VALF);
  }
}

void entryline(int from, int to) {
  const float x[2] = {model1.xb(from), model1.xb(to)};
  const float z[2] = {model1.zb(from), model1.zb(to)};
  line(x, z, 2, 0, kentrypen);
}

// Closes the body being entered: a body of three corners or more, else the
// message. The entry ends either way.
void closeentry() {
  model.ibod = 0;
  edittitle("Quarne");
  const int n = bodyentry.j;
  const int nbod = model.nbod;
  if (n < 3) {
    vertx.ncrn(nbod + 1) = 0;
    bodyentry.j = 0;
    histcommit("New Bod");  // the corners it made stay
    infobox("not enough corners to define a body");
    return;
  }
  if (nbod >= maxbod) {
    vertx.ncrn(nbod + 1) = 0;
    bodyentry.j = 0;
    histcommit("New Bod");
    infobox(kmanybod);
    return;
  }
  const int i = nbod + 1;
  model.nbod = i;
  model1.rho(i) = model1.sus(i) = 0.0f;
  model1.pl(i, 1) = model1.pl(i, 2) = 0.0f;
  model1.rem(i, 1) = model1.rem(i, 2) = model1.rem(i, 3) = 0.0f;
  vertx.ncrn(i + 1) = 0;
  bodyentry.j = 0;
  const float x[2] = {model1.xb(bodyentry.kk(n)), bodyentry.xm1};
  const float z[2] = {model1.zb(bodyentry.kk(n)), bodyentry.ym1};
  line(x, z, 2, 0, kentrypen);
  commitedit(1, 0, BodyFile::appendnew, "New Bod");
}

// ---------------------------------------------------------------- Prop

// One property as the model file's property line holds it: its label in the
// dialog, its edit descriptor and the range of values that fit.
struct PropField {
  const char* label;
  const char* format;
  const char* range;  // nullptr: any finite value fits
};
const PropField kprops[7] = {
    {"Density Contrast", "(F6.3)", "-9.999 to 99.999"},
    {"Magnetic Susceptibility", "(1PG11.3)", nullptr},
    {"Near-side Extent", "(F8.2)", "-9999.99 to 99999.99"},
    {"Far-side Extent", "(F8.2)", "-9999.99 to 99999.99"},
    {"Remanent Magnetization", "(1PG11.3)", nullptr},
    {"Remanent Inclination", "(F6.1)", "-999.9 to 9999.9"},
    {"Remanent Declination", "(F6.1)", "-999.9 to 9999.9"},
};

// What the dialog shows for a value (the bridge presets six decimals) and
// reads back when the entry is left alone.
float shown(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(v));
  return std::strtof(text, nullptr);
}

// How Del Bod and Prop begin: the refusals, the model marked changed, the
// title ask while a body is picked, and body i outlined. False when refused
// or the click found no body (the title reset).
bool firstbody(const char* ask, int& i) {
  if (!needmodel() || !needbodies()) return false;
  markchanged();
  edittitle(ask);
  float x = 0, z = 0;
  i = pickclick(false, x, z) == Pick::point ? bodyat(x, z) : 0;
  if (i == 0) {
    edittitle("Quarne");
    return false;
  }
  outline(i, khighlightpen);
  return true;
}

}  // namespace

// A value the field would write as asterisks cannot be read back.
const char* propfault(int f, float v, char (&msg)[160]) {
  if (!std::isfinite(v)) {
    std::snprintf(msg, sizeof msg, "%s must be a finite number%s%s", kprops[f].label,
                  kprops[f].range != nullptr ? " from " : "",
                  kprops[f].range != nullptr ? kprops[f].range : "");
    return msg;
  }
  if (kprops[f].range == nullptr) return nullptr;
  static fortran::Format formats[7];
  static bool parsed = false;
  if (!parsed) {
    for (int k = 0; k < 7; ++k) formats[k].parse(kprops[k].format);
    parsed = true;
  }
  char text[32];
  const fortran::FortranArg arg[] = {v};
  const int n = fortran::fortran_write(text, sizeof text, formats[f], arg, 1);
  if (n > 0 && std::memchr(text, '*', static_cast<size_t>(n)) == nullptr) return nullptr;
  std::snprintf(msg, sizeof msg, "%s must lie in %s", kprops[f].label, kprops[f].range);
  return msg;
}

// ------------------------------------------------------------- checkcor

void checkcor(float& xm, float& ym, float ymin) {
  if (switch_.imag > 0) below(magdata.x.v, magdata.z.v, magdata.n, xm, ym, ymin);
  if (switch_.igrv > 0) below(grvdata.gx.v, grvdata.gz.v, grvdata.ng, xm, ym, ymin);
}

// ----------------------------------------------------------- removebody

void removebody(int i) {
  const int nbod = model.nbod;
  if (i < 1 || i > nbod) return;
  // The list's entries are reclaimed at once, so that the lists stay packed.
  const int start = vertx.loca(i), n = vertx.ncrn(i);
  const int end = vertx.loca(nbod) + vertx.ncrn(nbod);
  for (int k = start + 1; k + n <= end; ++k) vertx.icrn(k) = vertx.icrn(k + n);
  for (int b = i; b < nbod; ++b) {
    vertx.loca(b) = vertx.loca(b + 1) - n;
    vertx.ncrn(b) = vertx.ncrn(b + 1);
    model1.rho(b) = model1.rho(b + 1);
    model1.sus(b) = model1.sus(b + 1);
    for (int c = 1; c <= 2; ++c) model1.pl(b, c) = model1.pl(b + 1, c);
    for (int c = 1; c <= 3; ++c) model1.rem(b, c) = model1.rem(b + 1, c);
  }
  model.nbod = nbod - 1;
  vertx.loca(nbod) = end - n;
  vertx.ncrn(nbod) = 0;
  syncentry();
}

// ---------------------------------------------------------------- New Bod

void callnewboddlg() {
  if (!needmodel()) return;
  if (model.ibod != 1 && model.nbod >= maxbod) {
    infobox(kmanybod);
    return;
  }
  markchanged();
  const float eps = pickeps();
  edittitle("Quarne - click on points (clockwise); click NewBod to cl  ose");
  if (model.ibod != 1) bodyentry.j = 0;
  model.ibod = 1;
  syncentry();
  for (;;) {
    float x = 0, z = 0;
    const Pick p = pickclick(true, x, z);
    // Another operation ran its own pick meanwhile, or ended the entry (a
    // new model): the entry, if it goes on, goes on with "New Bod" again.
    if (p == Pick::stale || model.iopn == 0 || model.ibod != 1) return;
    syncentry();
    if (p == Pick::ended) break;
    if (p == Pick::outside) continue;
    int k = snapcorner(x, z, eps);
    if (usedrefs() >= maxicrn) {
      infobox(kmanyref);
      continue;
    }
    if (k == 0) {
      if (model.ncor >= maxcor) {
        infobox(kmanycor);
        continue;
      }
      k = model.ncor + 1;
      checkcor(x, z, pscale.zmin);
      model.ncor = k;
      model1.xb(k) = x;
      model1.zb(k) = z;
      commitedit(k, k, BodyFile::keep, "New Bod");
    }
    const int j = ++bodyentry.j;
    bodyentry.kk(j) = k;
    syncentry();
    if (j > 1) entryline(bodyentry.kk(j - 1), k);
  }
  closeentry();
}

// ---------------------------------------------------------------- Del Bod

void calldelboddlg() {
  int i = 0;
  if (!firstbody("Quarne - click on body to delete", i)) return;
  edittitle("Quarne - click on body again to confirm");
  float x = 0, z = 0;
  const Pick p = pickclick(false, x, z);
  if (p == Pick::stale || model.iopn == 0 || i > model.nbod) return edittitle("Quarne");
  if (p != Pick::point || bodyat(x, z) != i) {
    drawmodel();  // over the highlight
    return edittitle("Quarne");
  }
  erasemodel();
  removebody(i);
  drawmodel();
  commitedit(1, 0, BodyFile::rewrite, "Del Bod");
  edittitle("Quarne");
}

// ------------------------------------------------------------------- Prop

void callpropdlg() {
  int i = 0;
  if (!firstbody("Quarne - click on body", i)) return;
  const float old[7] = {model1.rho(i),    model1.sus(i),    model1.pl(i, 1), model1.pl(i, 2),
                        model1.rem(i, 1), model1.rem(i, 2), model1.rem(i, 3)};
  float v[7];
  std::copy(old, old + 7, v);
  int iret = 0;
  gvpropdlg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], iret);
  if (model.iopn == 0 || i > model.nbod) return edittitle("Quarne");
  drawmodel();  // over the highlight
  if (iret == 1) {
    // An entry left as shown keeps the body's own value, which six decimals
    // may not hold (a susceptibility of 1.5e-7 shows as 0.000000).
    for (int f = 0; f < 7; ++f)
      if (v[f] == shown(old[f])) v[f] = old[f];
    model1.rho(i) = v[0];
    model1.sus(i) = v[1];
    model1.pl(i, 1) = v[2];
    model1.pl(i, 2) = v[3];
    model1.rem(i, 1) = v[4];
    model1.rem(i, 2) = v[5];
    model1.rem(i, 3) = v[6];
    commitedit(1, 0, BodyFile::rewrite, "Prop");
  }
  edittitle("Quarne");
}
