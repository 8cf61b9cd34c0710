// Reset: the ranges of the start-up display, then the redraw.
#include "plot/operations.h"
#include "plot/view/redraw.h"
#include "plot/view/view.h"
#include "workspace/workspace.h"

// Copies each saved limit over the working one, for section and curves alike, without testing
// which profiles are loaded. The saved fields are only read here, and redraw comes last so that it
// starts from the restored ranges.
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
