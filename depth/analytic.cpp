/*
 * Builds a one-sided spectrum in the shared xc of work1 and transforms it back there, so each call
 * overwrites the previous signal.
 */
#include "depth/analytic.h"

#include "process/fork.h"
#include "process/setfft.h"
#include "workspace/workspace.h"

namespace depth {

bool analyticsignal(int mflg, View1<const float> f, int n, int& lc, bool cleardc) {
  View1<cfloat> xc(work1.xc);
  if (process::setfft(mflg, lc, n, f, xc) != 0) return false;
  if (cleardc) xc(1) = 0.0f;
  for (int j = 2; j <= lc / 2; ++j) {
    xc(j) *= 2.0f;
    // With lc = 8, j runs from 2 to 4 and clears 8, 7 and 6; elements 1 and 5 stay undoubled.
    xc(lc - j + 2) = 0.0f;
  }
  return process::fork(lc, xc, -1.0f) == 0;
}

bool verticalderivative(View1<const float> fx, int n, View1<float> fz) {
  int lc = 0;
  if (!analyticsignal(0, fx, n, lc)) return false;
  for (int j = 1; j <= n; ++j) fz(j) = -work1.xc(j).imag();
  return true;
}

}  // namespace depth
