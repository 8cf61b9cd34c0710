// Reset: the ranges of the start-up display, then the redraw; and the saving
// of those ranges.
#include "view/operations.h"
#include "view/redraw.h"
#include "view/view.h"
#include "workspace/workspace.h"

void reset() {
  pscale.xmin = save.xminsav;
  pscale.xmax = save.xmaxsav;
  pscale.zmin = save.zminsav;
  pscale.zmax = save.zmaxsav;
  magdata.amin = save.aminsav;
  magdata.amax = save.amaxsav;
  grvdata.gmin = save.gminsav;
  grvdata.gmax = save.gmaxsav;
  pmagdata.pmmin = pmagdata.pmminsav;
  pmagdata.pmmax = pmagdata.pmmaxsav;
  rmagdata.rmin = rmagdata.rminsav;
  rmagdata.rmax = rmagdata.rmaxsav;
  pgrvdata.pgmin = pgrvdata.pgminsav;
  pgrvdata.pgmax = pgrvdata.pgmaxsav;
  contdata.comin = contdata.cominsav;
  contdata.comax = contdata.comaxsav;
  redraw();
}

void callresetdlg() { reset(); }

void saveview() {
  save.xminsav = pscale.xmin;
  save.xmaxsav = pscale.xmax;
  save.zminsav = pscale.zmin;
  save.zmaxsav = pscale.zmax;
  save.aminsav = magdata.amin;
  save.amaxsav = magdata.amax;
  save.gminsav = grvdata.gmin;
  save.gmaxsav = grvdata.gmax;
}
