// pickmg: the kernel for one body and field, from its strike extents.
#include <cmath>

#include "model/calc.h"
#include "model/kernels.h"
#include "workspace/workspace.h"

namespace {
constexpr float kdeg = 3.14159265f / 180.0f;
constexpr float kremunit = 100000.0f;  // nT per emu/cm3 of remanent intensity
constexpr float kdefaultlength = 1000.0f;
}  // namespace

// For mgswt 1, rho carries the susceptibility, as taldvr passes it; otherwise it is the density.
// The kernels add to out, so the caller clears it before the first body.
void pickmg(int mgswt, int ibody, float rho, int nvert, View1<const float> xb,
            View1<const float> zb, int nfld, View1<const float> xf, View1<const float> zf,
            View1<float> out) {
  if (nvert <= 0 || nfld <= 0) return;
  FArray<float, 2> yl{};
  yl(1) = model1.pl(ibody, 1);
  yl(2) = model1.pl(ibody, 2);
  if (mgswt == 1) {
    const float inc = model1.rem(ibody, 2) * kdeg;
    // Declination is taken relative to the profile azimuth, as in fielddir, so that the remanent
    // and field directions share the same axes.
    const float dec = (model1.rem(ibody, 3) - magxyz.azmuth) * kdeg;
    const float r[3] = {std::cos(inc) * std::cos(dec), std::cos(inc) * std::sin(dec),
                        std::sin(inc)};
    FArray<float, 3> vm{};
    for (int k = 1; k <= 3; ++k)
      vm(k) = rho * magxyz.ef(1) * magxyz.ev(k) + kremunit * model1.rem(ibody, 1) * r[k - 1];
    // mag2hd takes one half-length for both sides, so only the first extent counts, without its
    // sign: -50 gives 50, and 0 gives 1000.
    const float half = yl(1) != 0.0f ? std::fabs(yl(1)) : kdefaultlength;
    mag2hd(vm, magxyz.tdir, half, nvert, xb, zb, nfld, xf, zf, out);
  } else if (yl(1) != 0.0f || yl(2) != 0.0f) {
    // One nonzero extent is enough for the finite-strike kernel; with both zero, talwon is called
    // without extents.
    grv2hd(rho, yl, nvert, xb, zb, nfld, xf, zf, out);
  } else {
    talwon(rho, nvert, xb, zb, nfld, xf, zf, out);
  }
}
