// What the body and corner buttons share: the commit of an edit, the body
// entry state, the canvas picks and the lookups of corners and bodies.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dialog/dialog.h"
#include "model/edit.h"
#include "model/history.h"
#include "model/inside.h"
#include "model/modform.h"
#include "model/plotmod.h"
#include "model/workfiles.h"
#include "plot/page.h"
#include "plot/tdraw.h"
#include "plot/text.h"

bodyentry_t bodyentry;

const char* const kmanycor = "the model has 712 corners, as many as it can hold";
const char* const kmanybod = "the model has 50 bodies, as many as it can hold";
const char* const kmanyref = "the bodies use 500 corner references, as many as a model can hold";

namespace {

constexpr int ktitle = 79;
constexpr int kmodelpen = 500;
constexpr int kdiamond = 2;
constexpr float ksize = 0.05f;

// Incremented by every pick: a wait that ends with another number than its
// own was ended by a nested operation's pick, and what it reads back is that
// operation's answer, not a click meant for it.
int pickserial = 0;
int pickdepth = 0;  // picks waiting, nested ones included

// A body's polygon for the point-in-polygon test.
float polyx[maxicrn], polyz[maxicrn];

// End of the last body's list in icrn.
int listend() {
  const int nbod = std::min(std::max(model.nbod, 0), maxbod);
  return nbod > 0 ? vertx.loca(nbod) + vertx.ncrn(nbod) : 0;
}

}  // namespace

// ----------------------------------------------------------------- commit

void commitedit(int cor1, int cor2, BodyFile bod, const char* what) {
  for (int k = std::max(cor1, 1); k <= cor2 && k <= maxcor; ++k)
    corput(k, model1.xb(k), model1.zb(k));
  if (bod == BodyFile::rewrite) {
    writebod();
  } else if (bod == BodyFile::appendnew && model.nbod >= 1) {
    const int i = model.nbod;
    if (std::FILE* f = bodappend()) {
      // A body made here starts with this line, not the written form of its
      // zero properties.
      std::fprintf(f, "0.00 0.00e-03 0 0 0 0 0 >P%2d\n", i);
      cornerlines(f, &vertx.icrn(vertx.loca(i) + 1), vertx.ncrn(i), i);
      std::fflush(f);
    }
  }
  markchanged();
  histcommit(what);
}

void markchanged() {
  if (model.iopn == 2) model.iopn = 3;
}

// ------------------------------------------------------------ entry state

void syncentry() {
  if (model.ibod != 1) return;
  const int nbod = std::min(std::max(model.nbod, 0), maxbod);
  const int start = listend();
  int j = std::min(bodyentry.j, maxicrn - start);
  if (j < 0) j = 0;
  bodyentry.j = j;
  vertx.loca(nbod + 1) = start;
  vertx.ncrn(nbod + 1) = j;
  for (int k = 1; k <= j; ++k) vertx.icrn(start + k) = bodyentry.kk(k);
  if (j > 0) {
    bodyentry.xm1 = model1.xb(bodyentry.kk(1));
    bodyentry.ym1 = model1.zb(bodyentry.kk(1));
  }
}

int usedrefs() { return listend() + (model.ibod == 1 ? bodyentry.j : 0); }

// ------------------------------------------------------------ lookups

int bodyat(float x, float z) {
  for (int i = 1; i <= model.nbod; ++i) {
    const int start = vertx.loca(i);
    const int n = vertx.ncrn(i);
    for (int k = 1; k <= n; ++k) {
      const int c = vertx.icrn(start + k);
      polyx[k - 1] = model1.xb(c);
      polyz[k - 1] = model1.zb(c);
    }
    if (inside(n, View1<const float>(polyx, n), View1<const float>(polyz, n), x, z)) return i;
  }
  return 0;
}

int nearestcor(float x, float z, float& d, float& xc, float& zc) {
  int best = 0;
  d = 0.0f;
  for (int k = 1; k <= model.ncor; ++k) {
    float xk = 0, zk = 0;
    if (!corget(k, xk, zk)) {
      xk = model1.xb(k);
      zk = model1.zb(k);
    }
    const float dk = std::sqrt((xk - x) * (xk - x) + (zk - z) * (zk - z));
    if (best == 0 || dk < d) {
      best = k;
      d = dk;
      xc = xk;
      zc = zk;
    }
  }
  return best;
}

// ------------------------------------------------------------ interaction

void pixeltomodel(int ix, int iy, float& x, float& z) {
  x = static_cast<float>(ix) * plot.xpix + plot.dxp(1);
  // In float: any integer may come back (a nested dialog writes the same
  // variables as the pick).
  z = (static_cast<float>(boxcol.nvert) - static_cast<float>(iy)) * plot.ypix + plot.dyp(1);
}

float pickeps() { return (pscale.xmax - pscale.xmin) / 100.0f; }

Pick pickclick(bool corner, float& x, float& z) {
  const int mine = ++pickserial;
  int ix = 0, iy = -1;  // an answer that is no number ends the pick
  ++pickdepth;
  if (corner)
    gvpickcordlg(ix, iy);
  else
    gvdelboddlg(ix, iy);
  --pickdepth;
  if (pickserial != mine) return Pick::stale;
  if (corner ? iy == -1 : iy < 0) return Pick::ended;
  pixeltomodel(ix, iy, x, z);
  const float zlo = std::min(pscale.zmin, pscale.zmax), zhi = std::max(pscale.zmin, pscale.zmax);
  if (!std::isfinite(x) || !std::isfinite(z) || x < pscale.xmin || x > pscale.xmax || z < zlo ||
      z > zhi)
    return Pick::outside;
  return Pick::point;
}

bool pickwaiting() { return pickdepth > 0; }

void edittitle(const char* text) {
  char t[ktitle];
  std::memset(t, ' ', sizeof t);
  const size_t n = std::min(std::strlen(text), sizeof t);
  std::memcpy(t, text, n);
  gvretitledlg(t, ktitle);
}

bool needmodel() {
  if (model.iopn != 0) return true;
  infobox("open a model file first using newmod or editmod");
  return false;
}

bool needbodies() {
  if (model.nbod > 0) return true;
  infobox("no bodies available");
  return false;
}

bool needcorners() {
  if (model.ncor > 0) return true;
  infobox("no corners available");
  return false;
}

// ---------------------------------------------------------------- drawing

void erasemodel() {
  tdraw(1);
  plotmod();
  tdraw(0);
  boxcol.icolor = kmodelpen;
}

void drawmodel() {
  boxcol.icolor = kmodelpen;
  plotmod();
}

void outline(int i, int ipn) {
  const int start = vertx.loca(i), n = vertx.ncrn(i);
  for (int k = 1; k <= n; ++k) {
    const int c = vertx.icrn(start + k);
    line(&model1.xb(c), &model1.zb(c), 1, k == 1 ? 0 : 1, ipn);
  }
  if (n > 0) {
    const int c = vertx.icrn(start + 1);
    line(&model1.xb(c), &model1.zb(c), 1, 1, ipn);
  }
}

void diamond(float x, float z, int icode) {
  const int ich = kdiamond;
  vchar(&x, &z, " ", &ich, 1, icode, ksize, 0.0f, 0.0f, 0.0f);
}
