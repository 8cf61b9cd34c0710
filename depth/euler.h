// Euler deconvolution of a profile in running windows: in each window
// Euler's homogeneity equation is solved by least squares for the source's
// horizontal position, its depth below the observation level, a background
// term and optionally the structural index; a solution is plotted where the
// ratio of depth to its standard error is a strict local maximum along the
// profile and reaches the tolerance.
//
// Thompson, D. T. (1982). EULDPH: a new technique for making computer-
// assisted depth estimates from magnetic data. Geophysics 47, 31-37.
// Reid, A. B., Allsop, J. M., Granser, H., Millett, A. J. & Somerton, I. W.
// (1990). Magnetic interpretation in three dimensions using Euler
// deconvolution. Geophysics 55, 80-91.
#pragma once
#include "numeric/fixed_array.h"

namespace depth {

constexpr int eulermaxwin = 51;  // longest window
constexpr int eulermaxdim = 4;   // most unknowns
constexpr float eulersize = 0.08f;

// Matrices of one window, sized for the longest window and 4 unknowns. b is
// iw x md, bt md x iw, btb md x md (inverted in place), binvbt md x iw, all
// column-major with their actual sizes as leading dimensions.
struct EulerWindow {
  float b[eulermaxwin * eulermaxdim];
  float bt[eulermaxdim * eulermaxwin];
  float btb[eulermaxdim * eulermaxdim];
  float binvbt[eulermaxdim * eulermaxwin];
  float c[eulermaxwin];
  float f[eulermaxdim];
};

// The window of iw samples from sample k with md unknowns (3: dimension
// edim given, 4: solved): fills b and c, forms and inverts the normal
// matrix (determinant d) and, when d is not 0, the solution f = (f1
// position, f2 depth below the observation level, f3 background, f4
// dimension).
void esolve(float& d, int k, float edim, int md, int iw, EulerWindow& w, int n,
            View1<const float> a, View1<const float> dx, View1<const float> dz,
            View1<const float> x);

// Symbol index 1 ... 8 into "ccssoopp" of dimension d for a magnetic-type
// (else density-type) run. Dimensions outside the classes are drawn with
// the nearest class: below magnetic contacts as a contact, from 2.5 up on
// density-type runs as a point.
int eulerclass(float d, bool magnetic);

// Whether a run's pen is of the magnetic type (200, 400, 500, 600).
bool eulermagnetic(int ipen);

// Analyses values a at distances x and altitudes z (n samples) with
// windows of iwin samples and mdim unknowns, draws the plotted solutions in
// the run's pen and writes their records to the solution file. With 4
// unknowns edim ends holding the last accepted dimension.
void euler(float& edim, int mdim, int iwin, float err, int ipen, int n,
           View1<const float> x, View1<const float> z, View1<const float> a,
           View1<const float> dm, View1<const float> xm, View1<const float> ym);

}  // namespace depth
