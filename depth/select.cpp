#include "depth/select.h"

#include "host/dialog.h"

namespace depth {

void resamplemessage() {
  gvmessagebox("Quarne", "Resample the profile first using spline.", 2, 2, 1);
}

bool depthselect(DepthProfile& p, Sampling sampling) {
  int code = 0, ok = 0;
  gvselectdlg2(code, ok);
  if (ok == 0 || code == 0) return false;
  if (!depthprofile(code, p) || p.flag == 0 || p.n <= 0) return false;
  if (sampling == Sampling::even && (code == kmag || code == kgrav) && p.flag == 2) {
    resamplemessage();
    return false;
  }
  return true;
}

}  // namespace depth
