// Multiple-source Werner deconvolution: in each running window of 22
// samples the analytic signal of the profile is modelled as a rational
// function of the complex position (distance + i altitude) whose poles are
// the sources. The linearised model is solved by least squares through a
// complex singular value decomposition, the poles are the roots of the
// denominator (the eigenvalues of its companion matrix), and the residue at
// each pole gives the source's dip and physical property. The solutions of
// the whole profile are then grouped greedily into clusters, each drawn as
// one character counting its members and written as one solution record.
//
// Werner, S. (1953). Interpretation of magnetic anomalies at sheet-like
// bodies. Sveriges Geologiska Undersökning, Ser. C, 508.
// Hansen, R. O. & Simmonds, M. (1993). Multiple-source Werner
// deconvolution. Geophysics 58, 1792-1800.
// Nabighian, M. N. (1972). The analytic signal of two-dimensional magnetic
// bodies with polygonal cross-section. Geophysics 37, 507-517.
//
// The computation here draws nothing and writes nothing: what a run finds
// goes to an MswOutput, which the button's handler draws and writes and a
// command-line runner may only write.
#pragma once
#include "depth/record.h"
#include "numeric/cfloat.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"

namespace depth {

constexpr int mswmaxsources = 10;  // most sources per window
constexpr int mswwindow = 21;      // reduced window length: 22 samples
constexpr int mswstorecap = 4096;  // solutions kept before they are clustered
constexpr float mswsize = 0.08f;   // label height

// Run statuses besides 0. The first three end the run at once; a non-finite
// profile is refused before any window is analysed.
constexpr int mswedges = -1;     // source count outside 1 ... 10, or a system beyond 4096
constexpr int mswunknowns = 1;   // fewer samples than unknowns
constexpr int mswtoolong = 2;    // window of more than 64 samples
constexpr int mswnotfinite = 3;  // values, distances or altitudes not finite

struct MswParams {
  int iwin = 21;          // window length as entered: 21, 43, 87, 175, 351
  int nn1 = 2, nn2 = 2;   // range of source counts (the button passes one)
  float eps = 5.0f;       // clustering radius, percent of depth
  int minclus = 2;        // smallest cluster written
  float einc = 0, edec = 0;  // field direction passed, or a marker
  float azmuth = 0;       // profile azimuth, degrees
  float fstrength = 0;    // field strength, nT
  float xmin = -1.0e38f, xmax = 1.0e38f;  // displayed distance range
  int ipen = 400;         // the run's pen
  bool ipltall = false;   // report every single solution
};

// One cluster as it is drawn and written.
struct MswCluster {
  float dist, depth;  // mean position: distance and depth below datum
  int count;          // members
  char label;         // "2" ... "9", "A" ... "Z"
  float dip;          // mean dip, degrees 0 ... 180 (finite)
  bool dipline;       // drawn with a dip line: all pens but 100 and 300
  Solution record;    // clamped, finite
};

class MswOutput {
 public:
  virtual ~MswOutput() = default;
  // A single solution inside its own window (only with ipltall).
  virtual void individual(float dist, float depth) {
    (void)dist;
    (void)depth;
  }
  virtual void cluster(const MswCluster& c) = 0;
};

struct MswResult {
  int ierr = 0;     // 0 or a status above
  int skipped = 0;  // windows left out: decomposition or root iteration failed
  int windows = 0;  // windows analysed
  int stored = 0;   // solutions stored for clustering
};

// The solutions of a run waiting to be clustered: complex position
// (distance + i depth below datum), property, dip in radians and the mid
// altitude of the solution's window.
struct MswStore {
  int nsav = 0;
  cfloat wsav[mswstorecap];
  float aksav[mswstorecap];
  float drsav[mswstorecap];
  float zavesav[mswstorecap];
};

// Clusters the stored solutions greedily (seed = the first stored, members
// = the later ones within eps percent of the cluster's depth below its mid
// altitude, the means moving as members join), hands every cluster of at
// least max(2, minclus) members (the count capped at 35 for the test) to
// out, and empties the store. A last seed with nothing left to compare is
// kept in the first place with nsav = 1, else nsav = 0. The record fields
// take the positions' coordinate table (dm, xm, ym) and altitudes z, of n
// samples with distances x.
void plotave(const MswParams& p, MswStore& st, int n, View1<const float> x,
             View1<const float> z, View1<const float> dm, View1<const float> xm,
             View1<const float> ym, MswOutput& out);

// Analyses the values a at distances x and altitudes z (n samples, 1 ...
// 4096) and hands the clusters to out. Uses xc of work1 for the analytic
// signal; all else lives in fixed arrays of this module (one run at a time).
MswResult msw(const MswParams& p, int n, View1<const float> a, View1<const float> x,
              View1<const float> z, View1<const float> dm, View1<const float> xm,
              View1<const float> ym, MswOutput& out);

// The dialog's values, kept for the program's run (persist.h): the first
// use takes the defaults. The dialog's rows refuse values outside their
// ranges.
struct mswparms {
  int iwcode;   // window length code 0 ... 4
  float eps;    // clustering radius, percent of depth
  int minclus;  // smallest cluster drawn
  int ndeg1;    // sources per window; 0 until the first run
  int ndeg2;
  int isheet;   // 1 sheet-type, 0 contact-type
  int ipltall;  // 1: draw every single solution
  static bool unused(const mswparms& p) { return p.ndeg1 == 0; }
  static void defaults(mswparms& p) { p = {0, 5.0f, 2, 2, 2, 0, 0}; }
};

// The entered window length of a window code: 21, 43, 87, 175, 351.
inline int mswlength(int iwcode) { return 22 * (1 << iwcode) - 1; }

// The run's two description lines (depthstrings).
void mswstrings(const Profile& p, const mswparms& v);

// The parameters of a run of the dialog's values v on profile p, with the
// field strength and profile azimuth of the workspace and the displayed
// distance range. A contact-type run passes the contact direction and has
// p's values replaced by their horizontal derivative (contactvalues); false
// when that cannot be formed (nothing is to run then).
bool mswprepare(const mswparms& v, Profile& p, MswParams& m);

// The text a run's status shows after "Quarne - " in the window title, or
// "" when there is nothing to say.
const char* mswmessage(const MswResult& r);

// Window geometry: the stride of an entered window length (halvings of it
// down to 21, plus one), and the reduced length (21) in iwin.
int mswstride(int& iwin);

// The distinct roots of one window's denominator after the sort by real
// part and the merge of nearly equal roots; b(1 ... nn) are the monic
// polynomial's coefficients (b(1) of w^(nn-1)). Returns nr; root(k),
// mult(k) for k = 1 ... nr.
int mswmerge(const cfloat* b, int nn, cfloat* roots, cfloat* root, int* mult);

// Residue of -R/D at root(j), where D is the product of (w - root(k))^mult(k)
// and R the polynomial with coefficients r(1 ... nn) (r(i) of w^(i-1)).
cfloat mswresidue(const cfloat* r, int nn, const cfloat* root, const int* mult, int nr, int j);

}  // namespace depth
