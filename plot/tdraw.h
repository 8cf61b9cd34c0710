// The model drawing mode (boxcol.icolor, boxcol.icsw) that the model
// operations switch before drawing the model or calculated curves again.
#pragma once

// iop 1: erase (icolor -7, icsw -1); iop 2: the same when icolor is 0, else
// as any other value; any other iop: draw in the foreground colour (icolor 0,
// icsw 1), after which callers set the pen they want (500 for the model).
void tdraw(int iop);
