// The model drawing mode: whether the next model drawing draws or erases.
// Callers bracket a model redraw with tdraw(1) (erase the old outline) and
// tdraw(0) (draw the new one).
#pragma once

// iop 1: icolor -7 and icsw -1, so the next model drawing erases; iop 2: the
// same when icolor is 0, else as any other iop; any other iop: icolor 0 and
// icsw 1, drawing in the foreground colour.
void tdraw(int iop);
