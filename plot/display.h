// Profile display: the profile window (field values against distance) above
// the model window (a depth section) on the 10 x 7.5 inch page. dplot sets up
// a window, draws its axes and titles and leaves its transform in force; the
// curves are drawn in the window set up last; rescale extends that window's
// transform to the whole page so that canvas pixels map to user units.
#pragma once

// Views of dplot.
constexpr int kviewprofile = 0;  // profile window with page set-up, axes, titles
constexpr int kviewmodel = 1;    // model window with axes and title
constexpr int kviewcurve = 2;    // profile window, transform only

// Sets up the window of iview over the distance range xmin ... xmax and the
// value range zmin ... zmax; in the model view zmax is an output (the depth
// of the section's bottom, from the width and the vertical exaggeration).
void dplot(int iview, float xmin, float xmax, float zmin, float& zmax);

// Polyline through x, y (n points) with pen m, and symbol isym at each point
// drawn with code m + 1 (symbols only for pens ending in 0, 3 or 4).
void curv(const float* x, const float* y, int n, int m, int isym);

// Polyline with pen m, no symbols; isym and tag are not used.
void curv1(const float* x, const float* y, int n, int m, int isym, const char* tag);

// Polyline through (x(i), y(i) - zup) with pen m; y is not changed.
void curv2(const float* x, const float* y, float zup, int n, int m);

// Extends the transform of the last window to the whole page and sets the
// user units per canvas pixel xpix, ypix of the plot area.
void rescale();

// The profile window's transform over the view's distance range (pscale)
// and the values lo ... hi; nothing is drawn.
void curvewindow(float lo, float hi);

// The model window over the section's range (pscale), axes drawn, and its
// transform extended to the page (rescale): how the canvas is left after an
// operation has drawn in the profile window.
void sectionwindow();
