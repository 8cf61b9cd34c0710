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
#include "depth/record.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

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

// The dialog's values, kept for the program's run (persist.h): the first
// use takes the defaults.
struct eulerparms {
  int mdim;    // 3: dimension specified, 4: solved; 0 until the first run
  float edim;  // Euler dimension (structural index)
  int iwin;    // window length
  float err;   // tolerance on depth / standard error
  static bool unused(const eulerparms& p) { return p.mdim == 0; }
  static void defaults(eulerparms& p) { p = {3, 0.0f, 5, 0.0f}; }
};

// What a run takes of the dialog's answer: unknowns 3 unless 4, the
// dimension clamped to -1 ... 3 (not a number: 0), the window to 5 ... 51.
void eulertake(eulerparms& v);

// The run's pen: the sheet pen, and 201 for a continued gravity-type field,
// which marks the density type of its dimension classes.
int eulerpen(const Profile& p);

// The run's two description lines (depthstrings).
void eulerstrings(const Profile& p, const eulerparms& v);

// One plotted solution: its symbol ("ccssoopp") at (dist, zdatum), depth
// below datum, and its record.
struct EulerSolution {
  float dist, zdatum;
  char symbol;
  Solution record;
};

// The plotted solutions of a run, in the order they were found.
struct EulerResult {
  int count = 0;
  EulerSolution sol[maxpts];
};

// The computation: analyses values a at distances x and altitudes z (n
// samples) with windows of iwin samples and mdim unknowns, for a run with
// pen ipen on a profile of azimuth azmuth, and fills r. Draws and writes
// nothing. With 4 unknowns edim ends holding the last accepted dimension.
void eulerrun(float& edim, int mdim, int iwin, float err, int ipen, float azmuth, int n,
              View1<const float> x, View1<const float> z, View1<const float> a,
              View1<const float> dm, View1<const float> xm, View1<const float> ym,
              EulerResult& r);

// The button's run: eulerrun on the profile, then each solution drawn in
// the run's pen and its record written to the solution file.
void euler(float& edim, int mdim, int iwin, float err, int ipen, int n,
           View1<const float> x, View1<const float> z, View1<const float> a,
           View1<const float> dm, View1<const float> xm, View1<const float> ym);

}  // namespace depth
