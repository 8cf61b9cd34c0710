// Local wavenumber depths: the local wavenumber of a profile, the rate of
// change along the profile of the phase of its horizontal derivative, is
// over a 2-D source of structural index N the bell (N + 1) h / (u^2 + h^2),
// u the offset from the source and h its depth below the observation level.
// A bell fitted in a running window gives the position, the depth and the
// index; the phases of the derivatives at the window's centre give the dip
// and the property contrast of a contact-like and a sheet-like source.
//
// Thurston, J. B. & Smith, R. S. (1997). Automatic conversion of magnetic
// data to depth, dip, and susceptibility contrast using the SPI(TM) method.
// Geophysics 62, 807-813.
// Smith, R. S., Thurston, J. B., Dai, T.-F. & MacLeod, I. N. (1998). iSPI(TM)
// -- the improved source parameter imaging method. Geophysical Prospecting
// 46, 141-151.
// Salem, A. & Smith, R. (2005). Depth and structural index from normalized
// local wavenumber of 2D magnetic anomalies. Geophysical Prospecting 53,
// 83-89.
#pragma once
#include "depth/record.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

namespace depth {

constexpr int locwavmaxwin = 51;
constexpr float locwavsize = 0.08f;

// A dip line: its dip in degrees (0 ... 180) and its length as a fraction
// of a twentieth of the section's depth range.
struct LocwavLine {
  float dip, frac;
};

struct LocwavSolution {
  float xo, z2;        // position and depth below datum, where it is drawn
  char label[2];       // the structural index in two characters
  int nlines = 0;      // dip lines, the contact's first
  LocwavLine line[2];
  int nrec = 0;        // records: the last dip found first, then the other
  Solution rec[2];
};

// What a run finds, for its handler to draw and write.
struct LocwavResult {
  int n = 0;                         // samples of the curves
  float delx = 0;                    // the sample interval, 0 when none
  FArray<float, maxpts> k;           // the local wavenumber
  float tmin = range_start, tmax = -range_start;  // its curve's scale
  bool hasdepth = false;             // the depth curve was asked for
  FArray<float, maxpts> depth;       // the continuous depth below datum
  int count = 0;                     // solutions, in profile order
  FArray<LocwavSolution, maxpts> sol;
};

// Analyses values a at distances x and altitudes z (n samples, evenly
// spaced) with windows of iwin samples (3 ... 51), for the run with pen
// ipen (100 ... 600). magtype: the index classes of magnetic-type fields
// (0 ... 3), else those of gravity-type fields (-1 ... 2). ainc, adec: the
// field direction passed, an inclination below 100 choosing the magnetic
// dip and property formulas; ef1 the field strength and azmuth the profile
// azimuth. xmin, xmax: the view, over which the curve's scale is taken;
// zmax: the bottom of the section, where the depth curve (asked for with
// depthcurve) is held. dm, xm, ym: the coordinate table. Values or
// positions that are not finite, fewer than 2 samples, equal end distances
// or a window outside 3 ... 51 give nothing (n = 0, no solutions). Uses
// xc of work1.
void lwdep(LocwavResult& out, bool depthcurve, int ipen, bool magtype, float xmin,
           float xmax, float zmax, float ainc, float adec, int n, View1<const float> a,
           View1<const float> x, View1<const float> z, int iwin, float ef1, float azmuth,
           View1<const float> dm, View1<const float> xm, View1<const float> ym);

// The model tag of structural index s (already limited to its range) for
// a magnetic-type or a gravity-type field.
const char* locwavtarget(float s, bool magtype);

// The two-character label of a limited index s: the digit of its integer
// part and of its tenths (1.37 "13"); below 0 a "-" and the tenths of -s
// (-0.5 "-5"); -1 itself "-1". Digits are truncated.
void locwavlabel(float s, char (&label)[2]);

// The dialog's values, kept for the program's run (persist.h): the first
// use takes the defaults.
struct locwavparms {
  int mdim;  // plot the wavenumber curve: 3 yes, 4 no; 0 until the first run
  int ndim;  // plot the depth curve: 3 yes, 4 no
  int iwin;  // window length
  static bool unused(const locwavparms& p) { return p.mdim == 0; }
  static void defaults(locwavparms& p) { p = {3, 4, 3}; }
};

// What a run takes of the dialog's answer: the curve flags 3 or 4, the
// window clamped to 3 ... 51.
void locwavtake(locwavparms& v);

// Whether the profile holds a magnetic-type field.
bool locwavmagtype(const Profile& p);

// The run's two description lines (depthstrings).
void locwavstrings(const Profile& p, const locwavparms& v);

// The computation as the button makes it on profile p (its continued
// level set for the time): the run's pen is the sheet pen.
void locwavrun(LocwavResult& out, const Profile& p, const locwavparms& v);

}  // namespace depth
