// The corner buttons of the EDITMOD menu: "New Cor" splits a side at its
// midpoint, "Del Cor" deletes a corner after a confirming click, "Mov Cor"
// moves one. Corners are shared by number, so each changes every body that
// uses the corner or the side.
#include <algorithm>

#include "dialog/dialog.h"
#include "model/edit.h"
#include "model/operations.h"

namespace {

constexpr int kpicked = 1;     // the picked corner's diamond, foreground
constexpr int kunpicked = 700; // LightGray: a deletion not confirmed

// Waits for a click within eps of a corner (clicks farther away, or outside
// the model window, are passed over). False when the pick ended.
bool pickcorner(int& k, float& x, float& z) {
  const float eps = pickeps();
  for (;;) {
    float xp = 0, zp = 0;
    const Pick p = pickclick(true, xp, zp);
    if (p == Pick::ended || p == Pick::stale || model.iopn == 0) return false;
    if (p == Pick::outside) continue;
    float d = 0;
    k = nearestcor(xp, zp, d, x, z);
    if (k != 0 && !(d > eps)) return true;
  }
}

// How Del Cor and Mov Cor begin: the refusals, the model marked changed, the
// title ask while corner k (at x, z) is picked, its diamond drawn and the
// title next. False when refused or the pick ended (the title reset).
bool firstcorner(const char* ask, const char* next, int& k, float& x, float& z) {
  if (!needmodel() || !needcorners()) return false;
  markchanged();
  edittitle(ask);
  if (!pickcorner(k, x, z)) {
    edittitle("Quarne");
    return false;
  }
  diamond(x, z, kpicked);
  edittitle(next);
  return true;
}

// Moves icrn(from ... end) up one place and loca of the bodies after body i.
void insertat(int i, int pos, int knew) {
  const int end = vertx.loca(model.nbod) + vertx.ncrn(model.nbod);
  for (int k = end; k >= pos; --k) vertx.icrn(k + 1) = vertx.icrn(k);
  vertx.icrn(pos) = knew;
  ++vertx.ncrn(i);
  for (int b = i + 1; b <= model.nbod; ++b) ++vertx.loca(b);
}

// List position of the side icor-jcor in body i (the first corner of it; the
// last position for the closing side), 0 when the body does not have it.
int sidepos(int i, int icor, int jcor) {
  const int is = vertx.loca(i) + 1, ie = vertx.loca(i) + vertx.ncrn(i);
  auto joins = [&](int a, int b) {
    return (vertx.icrn(a) == icor && vertx.icrn(b) == jcor) ||
           (vertx.icrn(a) == jcor && vertx.icrn(b) == icor);
  };
  for (int j = is; j < ie; ++j)
    if (joins(j, j + 1)) return j;
  if (ie > is && joins(ie, is)) return ie;
  return 0;
}

}  // namespace

// ------------------------------------------------------- workspace changes

bool delcor1(int icor) {
  if (icor < 1 || icor > model.ncor) return false;
  const int ncor = --model.ncor;
  for (int i = icor; i <= ncor; ++i) {
    model1.xb(i) = model1.xb(i + 1);
    model1.zb(i) = model1.zb(i + 1);
  }
  bool thin = false;
  for (int j = 1; j <= model.nbod; ++j) {
    const int start = vertx.loca(j);
    const int lost = vertx.ncrn(j);
    int k = start + 1;
    while (k <= start + vertx.ncrn(j)) {
      if (vertx.icrn(k) != icor) {
        ++k;
        continue;
      }
      const int end = vertx.loca(model.nbod) + vertx.ncrn(model.nbod);
      for (int m = k; m < end; ++m) vertx.icrn(m) = vertx.icrn(m + 1);
      --vertx.ncrn(j);
      for (int b = j + 1; b <= model.nbod; ++b) --vertx.loca(b);
    }
    for (int m = start + 1; m <= start + vertx.ncrn(j); ++m)
      if (vertx.icrn(m) > icor) --vertx.icrn(m);
    if (vertx.ncrn(j) < lost && vertx.ncrn(j) <= 2) thin = true;
  }
  // The body being entered loses the corner likewise.
  if (model.ibod == 1) {
    int n = 0;
    for (int m = 1; m <= bodyentry.j; ++m) {
      const int c = bodyentry.kk(m);
      if (c != icor) bodyentry.kk(++n) = c > icor ? c - 1 : c;
    }
    bodyentry.j = n;
    syncentry();
  }
  return thin;
}

int countside(int icor, int jcor) {
  int n = 0;
  for (int i = 1; i <= model.nbod; ++i)
    if (sidepos(i, icor, jcor) != 0) ++n;
  return n;
}

int splitside(int icor, int jcor, int knew) {
  int n = 0;
  for (int i = 1; i <= model.nbod; ++i) {
    const int j = sidepos(i, icor, jcor);
    if (j == 0) continue;
    insertat(i, j + 1, knew);
    ++n;
  }
  syncentry();
  return n;
}

// ---------------------------------------------------------------- Del Cor

void calldelcordlg() {
  int k = 0;
  float x = 0, z = 0;
  if (!firstcorner("Quarne - click on corner to delete",
                   "Quarne - click on corner again to confirm", k, x, z))
    return;
  float xp = 0, zp = 0;
  const Pick p = pickclick(true, xp, zp);
  if (p == Pick::ended || p == Pick::stale || model.iopn == 0 || k > model.ncor)
    return edittitle("Quarne");
  float d = 0, xc = 0, zc = 0;
  const int k2 = p == Pick::point ? nearestcor(xp, zp, d, xc, zc) : 0;
  if (k2 != k || d > pickeps()) {
    diamond(x, z, kunpicked);
    return edittitle("Quarne");
  }
  erasemodel();
  const bool thin = delcor1(k);
  drawmodel();
  commitedit(k, model.ncor, BodyFile::rewrite, "Del Cor");
  edittitle("Quarne");
  if (thin) infobox("Warning: zero area body");
}

// ---------------------------------------------------------------- Mov Cor

void callmovcordlg() {
  int k = 0;
  float x = 0, z = 0;
  if (!firstcorner("Quarne - click on corner to move", "Quarne - click on new position", k, x,
                   z))
    return;
  Pick p;
  while ((p = pickclick(true, x, z)) == Pick::outside) {
  }
  if (p != Pick::point || model.iopn == 0 || k > model.ncor) return edittitle("Quarne");
  erasemodel();
  checkcor(x, z, pscale.zmin);
  model1.xb(k) = x;
  model1.zb(k) = z;
  drawmodel();
  commitedit(k, k, BodyFile::keep, "Mov Cor");
  edittitle("Quarne");
}

// ---------------------------------------------------------------- New Cor

void callnewcordlg() {
  if (!needmodel() || !needbodies()) return;
  markchanged();
  edittitle("Quarne - click on one endpoint of the line segment to sp  lit");
  int icor = 0, jcor = 0;
  float x1 = 0, z1 = 0, x2 = 0, z2 = 0;
  if (!pickcorner(icor, x1, z1)) return edittitle("Quarne");
  edittitle("Quarne - click on the other endpoint of the line segment   to split");
  if (!pickcorner(jcor, x2, z2) || icor > model.ncor) return edittitle("Quarne");
  if (jcor == icor) return edittitle("Quarne");
  const int nsplit = countside(icor, jcor);
  const char* refusal = nullptr;
  if (nsplit == 0)
    refusal = "no body has a side joining these two corners";
  else if (model.ncor >= maxcor)
    refusal = kmanycor;
  else if (usedrefs() + nsplit > maxicrn)
    refusal = kmanyref;
  if (refusal != nullptr) {
    edittitle("Quarne");
    infobox(refusal);
    return;
  }
  erasemodel();
  const int knew = ++model.ncor;
  model1.xb(knew) = (x2 + x1) / 2.0f;
  model1.zb(knew) = (z2 + z1) / 2.0f;
  splitside(icor, jcor, knew);
  drawmodel();
  commitedit(knew, knew, BodyFile::rewrite, "New Cor");
  edittitle("Quarne");
}
