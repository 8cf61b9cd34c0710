// The steps of a depth run that ask the user or tell them something: the
// profile menu and its checks, the field parameters, the solution file's
// message. The computations and conventions they lead to are Tcl-free.
#include "depth/conventions.h"
#include "depth/level.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "workspace/workspace.h"

namespace depth {

bool depthselect(Profile& p, Sampling sampling) {
  int code = 0, ok = 0;
  gvselectdlg2(code, ok);
  if (ok == 0 || code == 0) return false;
  if (!profileof(code, p) || p.flag == 0 || p.n <= 0) return false;
  if (sampling == Sampling::even && (code == kmag || code == kgrav) && p.flag == 2) {
    infobox(resample::profile);
    return false;
  }
  return true;
}

bool depthfield(Profile& p) {
  if (p.code != kmag || magxyz.ef(1) != 0.0f) return true;
  float f = magxyz.ef(1), inc = magxyz.ef(2), dec = magxyz.ef(3), az = magxyz.azmuth;
  int ok = 0;
  gvmagparmsdlg(f, inc, dec, az, ok);
  if (ok != 1) return false;
  magxyz.ef(1) = f;
  magxyz.ef(2) = inc;
  magxyz.ef(3) = dec;
  magxyz.azmuth = az;
  p.inc = inc;
  p.dec = dec;
  return true;
}

SolutionRun::SolutionRun(SolStatus status) : ok_(solopen(soltmp, solname, status)) {
  if (!ok_) solopenmessage();
}

SolutionRun::~SolutionRun() { solclose(soltmp); }

void solopenmessage() {
  gvmessagebox("Quarne", "Cannot open the solution file quarne.tmp.", 2, 4, 1);
}

}  // namespace depth
