// taldvr: the driver of the forward calculation, and the field direction.
#include <cmath>

#include "model/bodylist.h"
#include "model/calc.h"
#include "model/inside.h"
#include "dialog/dialog.h"
#include "plot/text.h"
#include "workspace/workspace.h"

namespace {

constexpr float kdeg = 3.14159265f / 180.0f;
constexpr float knone = 1.0e30f;  // rms of a field not computed
constexpr int kgreen = 201;       // diamond marking a corner inside a body

// The work polygon of body i in swork: xb1, zb1.
View1<float> xb1() { return swork.real(0, maxicrn); }
View1<float> zb1() { return swork.real(maxicrn, maxicrn); }

bool listed(const View1<const int>& list, int k) {
  for (int i = 1; i <= list.n; ++i)
    if (list(i) == k) return true;
  return false;
}

int copybody(int i) {
  const View1<const int> list = bodylist(i);
  const View1<float> x = xb1(), z = zb1();
  for (int k = 1; k <= list.n; ++k) {
    x(k) = model1.xb(list(k));
    z(k) = model1.zb(list(k));
  }
  return list.n;
}

// A corner of another body (or of none) inside a body rejects the model.
bool corners_outside() {
  const View1<float> x = xb1(), z = zb1();
  for (int i = 1; i <= model.nbod; ++i) {
    const int n = copybody(i);
    const View1<const int> list = bodylist(i);
    for (int k = 1; k <= model.ncor; ++k) {
      if (listed(list, k) ||
          !inside(n, View1<const float>(x.p, n), View1<const float>(z.p, n), model1.xb(k),
                  model1.zb(k)))
        continue;
      const int ich = 2;
      vchar(&model1.xb(k), &model1.zb(k), " ", &ich, 1, kgreen, 0.05f, 0.0f, 0.0f, 0.0f);
      infobox("Error -- highlighted vertex is inside a body");
      return false;
    }
  }
  return true;
}

// Shift (floating datum) and rms misfit of the calculated profile c against
// the observed o at n stations.
void misfit(int n, const float* o, float* c, bool floating, float& rms, float& ave) {
  ave = 0.0f;
  if (n <= 0) return;
  if (floating) {
    float s = 0.0f;
    for (int j = 0; j < n; ++j) s += o[j] - c[j];
    ave = s / static_cast<float>(n);
    for (int j = 0; j < n; ++j) c[j] += ave;
  }
  float s2 = 0.0f;
  for (int j = 0; j < n; ++j) s2 += (o[j] - c[j]) * (o[j] - c[j]);
  rms = std::sqrt(s2 / static_cast<float>(n));
}

}  // namespace

void fielddir() {
  const float inc = magxyz.ef(2) * kdeg;
  const float dec = (magxyz.ef(3) - magxyz.azmuth) * kdeg;
  magxyz.ev(1) = std::cos(inc) * std::cos(dec);
  magxyz.ev(2) = std::cos(inc) * std::sin(dec);
  magxyz.ev(3) = std::sin(inc);
  for (int k = 1; k <= 3; ++k) magxyz.tdir(k) = magxyz.ev(k);
}

void taldvr(float& rmsg, float& rmsm, float& aveg, float& avem, View1<float> gc,
            View1<float> hc, int& ierr) {
  ierr = 0;
  rmsg = rmsm = knone;
  aveg = avem = 0.0f;
  const bool grav = switch_.igrv > 0, mag = switch_.imag > 0;
  const int ng = grav ? grvdata.ng : 0, n = mag ? magdata.n : 0;
  for (int j = 1; j <= ng; ++j) gc(j) = 0.0f;
  for (int j = 1; j <= n; ++j) hc(j) = 0.0f;

  if (grav) {
    ckmodl(2, ng, View1<const float>(grvdata.gx.v, ng), View1<const float>(grvdata.gz.v, ng),
           ierr);
    if (ierr != 0) return;
  }
  // Every body is checked before any is computed, so that a rejected model
  // leaves the arrays cleared.
  if (!corners_outside()) {
    ierr = 1;
    return;
  }
  const View1<const float> gx(grvdata.gx.v, ng), gz(grvdata.gz.v, ng);
  const View1<const float> x(magdata.x.v, n), z(magdata.z.v, n);
  for (int i = 1; i <= model.nbod; ++i) {
    const int nv = copybody(i);
    const View1<const float> xb(xb1().p, nv), zb(zb1().p, nv);
    if (grav) pickmg(0, i, model1.rho(i), nv, xb, zb, ng, gx, gz, gc);
    if (mag) pickmg(1, i, model1.sus(i), nv, xb, zb, n, x, z, hc);
  }
  if (grav) misfit(ng, grvdata.g.v, gc.p, parms1.iave != 0, rmsg, aveg);
  if (mag) misfit(n, magdata.a.v, hc.p, parms1.jave != 0, rmsm, avem);
}
