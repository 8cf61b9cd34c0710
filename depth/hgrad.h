// Horizontal-gradient depths: over a vertical contact seen at the pole, or
// the edge of a horizontal sheet of density, the horizontal-gradient
// magnitude (HGM) of the field is a bell centred over the edge whose
// half-width is its depth below the observation level. The bell is fitted
// in a running window; a peak within half a sample of the window's centre
// is one solution.
//
// Cordell, L. & Grauch, V. J. S. (1985). Mapping basement magnetization
// zones from aeromagnetic data in the San Juan Basin, New Mexico. In
// Hinze, W. J. (ed.), The utility of regional gravity and magnetic anomaly
// maps, SEG, 181-197.
// Blakely, R. J. & Simpson, R. W. (1986). Approximating edges of source
// bodies from magnetic or gravity anomalies. Geophysics 51, 1494-1498.
#pragma once
#include "depth/record.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

namespace depth {

constexpr int hgradmaxwin = 51;
constexpr float hgradsize = 0.08f;

// The two source models: 'C' a vertical contact (magnetic-type profiles),
// 'S' the edge of a horizontal sheet (gravity-type profiles).
constexpr char hgradcontact = 'C';
constexpr char hgradsheet = 'S';

struct HgradSolution {
  float xo, yo;  // position and depth below datum, where the symbol is drawn
  Solution rec;  // its record, clamped into its columns
};

// What a run finds, for its handler to draw and write.
struct HgradResult {
  int n = 0;                    // samples of the curve
  FArray<float, maxpts> hgm;    // the HGM at each sample
  float tmax = -range_start;    // its largest value inside the view
  int count = 0;                // solutions, in profile order
  FArray<HgradSolution, maxpts> sol;
};

// Analyses values a at distances x and altitudes z (n samples, evenly
// spaced) with windows of iwin samples (3 ... 51): the derivative by the
// natural spline at the profile's mean interval |x(n) - x(1)| / (n - 1),
// the largest HGM among the samples with xmin <= x <= xmax, and the
// solutions of model sym ('C' or 'S') of the run with pen ipen (100 ...
// 600). ef1 is the field strength the property estimate divides by (0: a
// property of no value is written as 0, an infinite one is clamped),
// azmuth the profile azimuth; dm, xm, ym the coordinate table. Values or
// positions that are not finite, fewer than 2 samples or a window outside
// 3 ... 51 give nothing (n = 0, no solutions).
void hdep(HgradResult& out, int ipen, char sym, float xmin, float xmax, int n,
          View1<const float> a, View1<const float> x, View1<const float> z, int iwin,
          float ef1, float azmuth, View1<const float> dm, View1<const float> xm,
          View1<const float> ym);

// The dialog's values, kept for the program's run (persist.h): the first
// use takes the defaults.
struct hgradparms {
  int mdim;  // plot the HGM curve: 3 yes, 4 no; 0 until the first run
  int iwin;  // window length
  static bool unused(const hgradparms& p) { return p.mdim == 0; }
  static void defaults(hgradparms& p) { p = {3, 3}; }
};

// What a run takes of the dialog's answer: the curve flag 3 or 4, the
// window clamped to 3 ... 51.
void hgradtake(hgradparms& v);

// Whether the profile's field is one whose gradient peaks over its
// sources (reduced to the pole, vertical, or gravity-type); the notice
// when it is not.
bool hgradcentred(const Profile& p);
constexpr const char* hgraduncentred =
    "horizontal gradient method requires RTP mag or (pseudo)gravity";

// The model letter of a run on the profile: sheets on gravity-type
// fields, contacts on the others.
char hgradsym(const Profile& p);

// The run's two description lines (depthstrings).
void hgradstrings(const Profile& p, const hgradparms& v);

// The computation as the button makes it on profile p (its continued
// level set for the time): the run's pen is the sheet pen.
void hgradrun(HgradResult& out, const Profile& p, const hgradparms& v);

}  // namespace depth
