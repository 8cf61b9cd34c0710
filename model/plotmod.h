// plotmod: the open model in the model window, drawn with the model pen
// boxcol.icolor (500 DeepPink normally, -7 to erase): a diamond at every
// corner, the closed outline of every body, and the open chain of a body
// being entered. The model window's transform must be in force (the redraw
// and the model operations leave it so).
#pragma once

void plotmod();
