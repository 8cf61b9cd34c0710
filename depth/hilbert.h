// Source positions, depths, dips and property contrasts from the peaks of
// the squared amplitude of the analytic signal: over a two-dimensional
// sheet (of a field, or of its horizontal derivative for a contact) it is a
// bell k^2 / ((x - x0)^2 + z^2) whose half-width is the depth, fitted in a
// running window; the phase of the signal at the peak gives the dip.
//
// Nabighian, M. N. (1972). The analytic signal of two-dimensional magnetic
// bodies with polygonal cross-section: its properties and use for automated
// anomaly interpretation. Geophysics 37, 507-517.
// Roest, W. R., Verhoef, J. & Pilkington, M. (1992). Magnetic interpretation
// using the 3-D analytic signal. Geophysics 57, 116-125.
#pragma once
#include "depth/record.h"
#include "depth/runtype.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

namespace depth {

constexpr int ansigmaxwin = 51;
constexpr float ansigsize = 0.08f;

// The values of one run.
struct AnsigParams {
  int ipen;           // the run's pen
  float xmin, xmax;   // the distance range in view
  float ainc, adec;   // the passed inclination (or a marker) and declination
  float azmuth;       // profile azimuth
  float fstrength;    // the Earth's field strength
  float si;           // structural index written: 1 sheet-type, 0 contact-type
  int iwin;           // window length, 3 ... 51
  float pmin, pmax;   // the profile window's amplitude axis
  float thresh;       // smallest peak accepted, on that axis
};

// A solution: where its letter goes, its dip line, its record.
struct AnsigSolution {
  float x, z;    // position and depth below datum
  float dip;     // degrees, 0 ... 180
  bool dipline;  // magnetic and derivative solutions have one
  Solution rec;
};

struct AnsigResult {
  float t[maxpts];  // the squared amplitude at every sample
  float tmin = 0.0f, tmax = 0.0f;  // its range for the curve: 0 ... largest in view
  int count = 0;
  AnsigSolution sol[maxpts];
};

// Analyses values a at distances x and altitudes z (n samples, coordinate
// table dm, xm, ym) and fills r. False (no curve, no solutions) when n or
// iwin is out of range, a value is not finite, or the transform fails.
bool hilbert(const AnsigParams& p, int n, View1<const float> a, View1<const float> x,
             View1<const float> z, View1<const float> dm, View1<const float> xm,
             View1<const float> ym, AnsigResult& r);

// The dialog's values, kept for the program's run (persist.h): the first
// use takes the defaults, and the threshold starts at the bottom of the
// profile window's amplitude axis.
struct ansigparms {
  int mdim;      // curves: 3 yes, 4 no; 0 until the first run
  int isheet;    // 1 sheet-type, 0 contact-type, 2 both
  int iwin;      // window length; the dialog shows it empty
  float thresh;  // smallest peak, on the amplitude axis
  bool fresh;    // the threshold still waits for its first value
  static bool unused(const ansigparms& p) { return p.mdim == 0; }
  static void defaults(ansigparms& p) { p = {3, 2, 0, 0.0f, true}; }
};

// The profile window's amplitude axis: gravity's when there is a gravity
// profile, else the magnetic one's.
struct AnsigAxis {
  float pmin, pmax;
};
AnsigAxis ansigaxis();

// The threshold's first value, once.
void ansigfirst(ansigparms& v, const AnsigAxis& axis);

// What a run takes of the dialog's answer: the window clamped to 3 ... 51.
void ansigtake(ansigparms& v);

// Where the passes of a run go: each pass's result with its run type and
// the profile it analysed (curves are drawn from iopt 2 on).
class AnsigOutput {
 public:
  virtual ~AnsigOutput() = default;
  virtual void pass(const AnsigResult& r, const RunType& t, const Profile& p, int iopt) = 0;
};

// A run from its description lines on, as the button makes it once the
// field is known: the lines, then the sheet-type and/or contact-type pass
// (the latter on the horizontal derivative), each handed to out.
void ansigruns(const ansigparms& v, Profile& p, const AnsigAxis& axis, AnsigOutput& out);

}  // namespace depth
