// Source depths from the autocorrelation of a profile's analytic signal.
//
// For each window length the analytic signal is analysed with a sliding,
// depth-weighted complex lattice (Burg's harmonic-mean reflection
// coefficients under a bell-shaped window whose width follows the depth
// just found), which gives the signal's normalized autocorrelation at lags
// 1 to 4 around every sample. For a pole at depth h (the analytic signal of
// a thin sheet) the real part of the lag-t autocorrelation is
// 4h^2 / (t^2 + 4h^2), so each lag yields a depth. Where the lags agree the
// position is a primary solution; where depths derived from two successive
// lags agree it is a secondary one. The final estimates are the points where
// the depth curves of two window lengths cross.
//
// Burg, J. P. (1975). Maximum entropy spectral analysis. PhD thesis,
// Stanford University.
// Phillips, J. D. (1979). ADEPT: a program to estimate depth to magnetic
// basement from sampled magnetic profiles. U.S. Geological Survey Open-File
// Report 79-367.
// Nabighian, M. N. (1972). The analytic signal of two-dimensional magnetic
// bodies with polygonal cross-section. Geophysics 37, 507-517.
#pragma once
#include "depth/record.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"

namespace depth {

constexpr int autocorminwin = 7;    // shortest window length
constexpr int autocormaxwin = 29;   // longest
constexpr float autocorsize = 0.08f;  // the "+" markers
constexpr int autocorprimarypen = 1;    // primary depth curves: foreground, dotted
constexpr int autocorsecondarypen = 4;  // secondary: foreground, dash-dot-dot

// Dialog values of a run, after the swap and the clamps.
struct AutocorParms {
  int ndeg1 = 7, ndeg2 = 29;  // shortest and longest window, 7 ... 29
  float eps1 = 1.0f;          // convergence of primary depths
  float eps2 = 1.0f;          // convergence of secondary depths
  int isub = 1;               // subsampling factor, >= 1
  int icplot = 0;             // 1: the depth curves of every window
};

// The profile of a run: n samples at distances xx, altitudes z (negative
// up, already lowered for a continued field), values x; the coordinate
// table dm, xm, ym; the bright (contact) pen icode, the dark (sheet) pen
// icode2 and the profile azimuth.
struct AutocorProfile {
  int n = 0;
  View1<const float> xx{nullptr, 0}, z{nullptr, 0}, x{nullptr, 0};
  View1<const float> dm{nullptr, 0}, xm{nullptr, 0}, ym{nullptr, 0};
  int icode = 0, icode2 = 0;
  float azmuth = 0.0f;
};

// What a run produces, in order. The records of the last window pair's two
// windows go to scratch (the scratch file quarne.tm1), the crossings to
// solution (quarne.tmp). Drawing: a connected piece of a depth curve in
// section coordinates (distance, depth below datum), and the "+" markers
// drawn with the text code of pen. Each window's curves and markers come
// once, when the window is first analysed.
class AutocorSink {
 public:
  virtual ~AutocorSink() = default;
  virtual void curve(const float* x, const float* y, int n, int pen) {
    (void)x, (void)y, (void)n, (void)pen;
  }
  virtual void marker(float x, float y, int pen) { (void)x, (void)y, (void)pen; }
  virtual void scratch(const Solution& s) { (void)s; }
  virtual void solution(const Solution& s) { (void)s; }
};

enum class AutocorStatus {
  ok,
  nonfinite,  // a value, distance or altitude is not a finite number
  positions,  // fewer than 2 samples, more than 4096, or equal end distances
};

// Whether the profile can be analysed at all (the run refuses it otherwise).
AutocorStatus autocorcheck(const AutocorProfile& p);

// The whole run: every window pair (l, o) of the parameters, the per-window
// solutions and their crossings. Each window is analysed once and reused by
// the pairs it belongs to. Works in autocor_work and the shared work areas.
AutocorStatus autocor(const AutocorParms& parms, const AutocorProfile& p, AutocorSink& sink);

// The window pairs of ndeg1 ... ndeg2 (already ordered and clamped), in run
// order; returns their number, at most cap of them stored in l and o.
int autocorpairs(int ndeg1, int ndeg2, int* l, int* o, int cap);

// Crossing point (x0, d0) of the segments from (x1, d11) to (x2, d12) and
// from (x1, d21) to (x2, d22).
void intersect(float x1, float x2, float d11, float d12, float d21, float d22, float& x0,
               float& d0);

// The dialog's values, kept for the program's run (persist.h): the first
// use takes the defaults.
struct autocorparms {
  int ndeg1;  // 0 until the first run
  int ndeg2;
  float eps1, eps2;
  int isub, icplot;
  static bool unused(const autocorparms& p) { return p.ndeg1 == 0; }
  static void defaults(autocorparms& p) { p = {7, 29, 1.0f, 1.0f, 1, 0}; }
};

// What a run takes of the dialog's answer: the windows in order and clamped
// to 7 ... 29, the subsampling factor at least 1.
void autocortake(autocorparms& v);

// The run's two description lines (depthstrings).
void autocorstrings(const Profile& p, const autocorparms& v);

// The computation's view of profile p and its parameters from v.
AutocorProfile autocorprofile(const Profile& p);
AutocorParms autocorparams(const autocorparms& v);

}  // namespace depth
