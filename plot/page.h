// Plot coordinates: the page set-up, the user-to-page transform of one window,
// polylines with pen codes, the window frame. Lengths on the page in inches.
#pragma once

// Page set-up for canvas code ipltr (+-10 ... +-15, negative: white
// background); xbd, ybd receive the page size, isl[0] is the unit flag.
void pltset(int ipltr, float& xbd, float& ybd, const int* isl);

// Maps the user range dxp[0..1] x dyp[0..1] onto the window xps, yps (width,
// unused, left offset, page width / height, unused, bottom offset, page
// height); ier is always 0.
void scale(const float* dxp, const float* dyp, const float* xps, const float* yps, int& ier);

void neatl();   // frames the current window
void setmod();  // deletes every canvas item
void endpt();   // end of a plot: nothing to do on a canvas
void psyserr(); // a rejected page set-up: nothing to report

// Polyline through x[0..n-1], y[0..n-1] in user units with pen code ipn;
// icon != 0 with an unchanged pen continues from the last point drawn.
void line(const float* x, const float* y, int n, int icon, int ipn);
