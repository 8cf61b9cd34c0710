// Extended Euler deconvolution of a profile in running windows. In each
// window the standard Euler equation of the run's structural index (0 for a
// contact, 1 for a thin sheet or a density line) is solved for the source's
// position and depth, with the depth's standard error; a window whose depth
// error is small enough goes on to the extended Euler equations, whose
// least-squares solution gives the dip and the amplitude of the source.
// Accepted solutions are grouped into clusters by distance in the section.
//
// Mushayandebvu, M. F., van Driel, P., Reid, A. B. & Fairhead, J. D. (2001).
// Magnetic source parameters of two-dimensional structures using extended
// Euler deconvolution. Geophysics 66, 814-823.
// Thompson, D. T. (1982). EULDPH: a new technique for making computer-
// assisted depth estimates from magnetic data. Geophysics 47, 31-37.
#pragma once
#include "depth/record.h"
#include "depth/runtype.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

namespace depth {

constexpr int exteulmaxwin = 51;       // longest window
constexpr float exteulsize = 0.08f;    // cluster letters
constexpr const char* clustername = "cluster.tmp";

// The values of one run.
struct ExtEulParams {
  float si;         // structural index: 0 contact-type, 1 sheet-type run
  int ipen;         // the run's pen
  char sym;         // the model letter of its clusters
  int iwin;         // window length, 5 ... 51
  float errmax;     // largest depth error accepted, percent
  float radius;     // clustering radius, section distance units
  int minclus;      // smallest cluster written
  float ainc, adec; // the passed inclination (or a marker) and declination
  float azmuth;     // profile azimuth
  float fstrength;  // the Earth's field strength
};

// A window's accepted solution, as drawn before clustering.
struct ExtEulPoint {
  float x, z;  // position and depth below datum
};

// A cluster of at least the minimum size: where its letter goes, its dip
// line, and its record.
struct ExtEulCluster {
  float x, z;  // mean position and depth below datum
  float dip;   // mean dip, degrees
  int count;
  Solution rec;
};

struct ExtEulResult {
  int npoints = 0;
  ExtEulPoint points[maxpts];
  int nclusters = 0;
  ExtEulCluster clusters[maxpts];
};

// Analyses values f at distances x and altitudes z (n samples, coordinate
// table dm, xm, ym) and fills r. The scratch records of the accepted windows
// are kept in cluster.tmp in the working directory for the run, which is
// replaced at the start and removed on every way out. False (r empty) when
// there is nothing to analyse: n or iwin out of range, values that are not
// all finite, or derivatives that cannot be formed.
bool exteul(const ExtEulParams& p, int n, View1<const float> f, View1<const float> x,
            View1<const float> z, View1<const float> dm, View1<const float> xm,
            View1<const float> ym, ExtEulResult& r);

// The dialog's values, kept for the program's run (persist.h): the first
// use takes the defaults.
struct exteulparms {
  int isheet;    // 1 sheet-type, 0 contact-type, 2 both
  int iwin;      // window length; 0 until the first run
  float errmax;  // largest depth error, percent
  float radius;  // clustering radius
  int minclus;   // smallest cluster drawn
  int ipltall;   // 1: draw every accepted window's solution
  static bool unused(const exteulparms& p) { return p.iwin == 0; }
  static void defaults(exteulparms& p) { p = {0, 5, 1.0f, 1.0f, 1, 0}; }
};

// What a run takes of the dialog's answer: the window clamped to 5 ... 51.
inline void exteultake(exteulparms& v) {
  v.iwin = v.iwin < 5 ? 5 : v.iwin > exteulmaxwin ? exteulmaxwin : v.iwin;
}

// Where the passes of a run go: each pass's result with its run type.
class ExtEulOutput {
 public:
  virtual ~ExtEulOutput() = default;
  virtual void pass(const ExtEulResult& r, const RunType& t, int ipltall) = 0;
};

// A run from its description lines on, as the button makes it once the
// field is known: the lines, then the sheet-type and/or contact-type pass
// (with the continued level and the contact marker set for their time),
// each logged and handed to out.
void exteulruns(const exteulparms& v, Profile& p, ExtEulOutput& out);

}  // namespace depth
