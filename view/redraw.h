// The whole picture deleted and drawn again from the workspace, shared by
// clear, window and reset. Only what the workspace still marks as present is
// drawn again, which gives linework its three lifetimes: the observed
// profiles (permanent), the derived profiles, the model and the overlays
// (semi-permanent, while their flags or file names say so) and everything
// else (temporary: gone at the next redraw).
#pragma once

// Draws at the ranges of pscale and of the profiles, with the model in the
// pen boxcol.icolor. Leaves the transform of the model window extended to the
// whole page, so that canvas pixels map to section units.
void redraw();
