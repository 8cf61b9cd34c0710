#include "plot/tdraw.h"

#include "plot/pen.h"
#include "workspace/workspace.h"

void tdraw(int iop) {
  if (iop == 1 || (iop == 2 && boxcol.icolor == 0)) {
    boxcol.icolor = kerasepen;
    boxcol.icsw = -1;
  } else {
    boxcol.icolor = 0;
    boxcol.icsw = 1;
  }
}
