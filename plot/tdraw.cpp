// The model pen of boxcol set for drawing or erasing.
#include "plot/tdraw.h"

#include "plot/pen.h"
#include "workspace/workspace.h"

void tdraw(int iop) {
  bool erase = iop == 1 || (iop == 2 && boxcol.icolor == 0);
  if (erase) {
    boxcol.icolor = kerasepen;
    boxcol.icsw = -1;
  } else {
    boxcol.icolor = 0;
    boxcol.icsw = 1;
  }
}
