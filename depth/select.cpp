/*
 * Chains menu, lookup and sampling check, stopping at the first that fails.
 */
#include "depth/select.h"

#include "dialog/dialog.h"

namespace depth {

void resamplemessage() {
  infobox("Resample the profile first using spline.");
}

bool depthselect(Profile& p, Sampling sampling) {
  int code = 0, ok = 0;
  gvselectdlg2(code, ok);
  if (ok == 0 || code == 0) return false;
  if (!profileof(code, p) || p.flag == 0 || p.n <= 0) return false;
  // p is already filled when this refuses it, so callers must go by the result.
  if (sampling == Sampling::even && (code == kmag || code == kgrav) && p.flag == 2) {
    resamplemessage();
    return false;
  }
  return true;
}

}  // namespace depth
