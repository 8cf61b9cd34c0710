// Reset: the ranges of the start-up display, then the redraw; and the saving
// of those ranges.
#include "view/operations.h"
#include "view/redraw.h"
#include "view/view.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

void reset() {
  pscale.xmin = save.xminsav;
  pscale.xmax = save.xmaxsav;
  pscale.zmin = save.zminsav;
  pscale.zmax = save.zmaxsav;
  for (int code = kmag; code <= kupcont; ++code) {
    Profile p = profileof(code);
    *p.lo = *p.losav;
    *p.hi = *p.hisav;
  }
  redraw();
}

void callresetdlg() { reset(); }

// The derived profiles keep their own start ranges when they are computed.
void saveview() {
  save.xminsav = pscale.xmin;
  save.xmaxsav = pscale.xmax;
  save.zminsav = pscale.zmin;
  save.zmaxsav = pscale.zmax;
  for (int code : {kmag, kgrav}) {
    Profile p = profileof(code);
    *p.losav = *p.lo;
    *p.hisav = *p.hi;
  }
}
