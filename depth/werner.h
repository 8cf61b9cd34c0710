// Classical Werner deconvolution of a profile. A window of equally spaced
// samples is fitted by the field of one thin sheet plus an interference
// polynomial; since F ((x - x0)^2 + z0^2) is linear in x for a thin sheet,
// the fit is linear in its coefficients and each window gives one candidate
// source from one square system. Windows slide along the profile at every
// spacing from 1 to 30 samples; a first pass on the values finds sheets, a
// second on their horizontal derivative finds contacts (the derivative of a
// contact's anomaly has a sheet's form). The candidates of each pass are
// grouped into clusters, and every cluster of two or more is one solution.
//
// Werner, S. (1953). Interpretation of magnetic anomalies at sheet-like
// bodies. Sveriges Geologiska Undersökning, Ser. C, Årsbok 43, no. 6.
// Hartman, R. R., Teskey, D. J. & Friedberg, J. L. (1971). A system for
// rapid digital aeromagnetic interpretation. Geophysics 36, 891-918.
// Ku, C. C. & Sharp, J. A. (1983). Werner deconvolution for automated
// magnetic interpretation and its refinement using Marquardt's inverse
// modeling. Geophysics 48, 754-774.
#pragma once
#include "depth/record.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"

namespace depth {

constexpr int wernermaxsol = 4096;  // candidates stored in one run
constexpr float wernersize = 0.12f;  // height of the solution characters
constexpr int wernerindividual = 800;  // pen of the single solutions: DarkGray

// The dialog's values, kept for the program's run (persist.h): the first
// use takes the defaults.
struct wernerparms {
  int ndeg;     // degree of the interference polynomial
  float eps;    // clustering radius in percent of depth; 0 until the first run
  int ipltall;  // 1: draw every candidate
  static bool unused(const wernerparms& p) { return p.eps == 0.0f; }
  static void defaults(wernerparms& p) { p = {2, 5.0f, 1}; }
};

// What a run takes of the dialog's answer: the degree clamped to 0 ... 5.
inline void wernertake(wernerparms& v) { v.ndeg = v.ndeg < 0 ? 0 : v.ndeg > 5 ? 5 : v.ndeg; }

// The run's two description lines (depthstrings).
void wernerstrings(const Profile& p, const wernerparms& v);

// Window length (unknowns) of an interference degree: 4 for degree 0, degree
// + 5 for 1 to 5. The degree is clamped to 0 ... 5 first.
int wernerwindow(int ndeg);

// Cubic-spline coefficients of m values y at equal spacing h: on interval i
// the spline is y(i) + a(i) t + b(i) t^2 + c(i) t^3 (0 <= t <= h), so a
// holds the slopes at the nodes. it = 0 prescribes the second derivatives
// d[0] at the first and d[1] at the last node. p and s are scratch arrays of
// m. x is not used. With m < 3, h <= 0 or it != 0, m becomes -|m| and nothing
// else is done.
void splin1(int& m, float h, const float* x, View1<const float> y, View1<float> a,
            View1<float> b, View1<float> c, int it, const float d[2], View1<float> p,
            View1<float> s);

// One candidate source: distance, depth below the observation level and the
// altitude of the station it was referred to.
struct WernerSol {
  float x, z, za;
};

// A cluster of candidates: their mean distance, depth and altitude.
struct WernerCluster {
  float x, z, za;
  int count;
  bool contact;  // found by the second (derivative) pass
};

// All a run computes. Candidates 1 ... ksheet come from the sheet pass,
// ksheet + 1 ... kk from the contact pass; clusters of the sheet pass come
// first. The arrays are the run's fixed work space.
struct WernerResult {
  WernerSol sol[wernermaxsol];
  int kk = 0, ksheet = 0;
  WernerCluster cluster[wernermaxsol / 2];
  int nclusters = 0;
  // Work arrays: values and distances of a pass, spline coefficients, the
  // clustering list.
  FArray<float, 4096> zbuf, xdata, aa, bb, cc, pp, ss;
  WernerSol list[wernermaxsol];
};

// The two passes over the values zz at distances xx and altitudes z (nin
// samples): every candidate that passes the tests is stored, up to 4096.
// zmin, zmax: the depths (below the observation level) a source may have.
void wernerpasses(int ndeg, float zmin, float zmax, int nin, View1<const float> xx,
                  View1<const float> z, View1<const float> zz, WernerResult& w);

// Groups candidates ioff + 1 ... msav of w (in the order they were found)
// into clusters of radius eps percent of the cluster's mean depth and
// appends every cluster of two or more to w.cluster.
void wernerclusters(float eps, int msav, int ioff, bool contact, WernerResult& w);

// The whole computation: both passes and both clusterings.
void wernerrun(int ndeg, float eps, float zmin, float zmax, int nin, View1<const float> xx,
               View1<const float> z, View1<const float> zz, WernerResult& w);

// The record of a cluster of a run with pen ipen (100 ... 600) on a profile
// of nin samples at distances xx with the coordinate table dm, xm, ym, the
// profile azimuth azmuth.
Solution wernerrecord(const WernerCluster& c, int ipen, float azmuth, int nin,
                      View1<const float> xx, View1<const float> dm, View1<const float> xm,
                      View1<const float> ym);

// Runs the computation on a profile, draws the candidates (when iplotall is
// 1) in DarkGray and the clusters in the pen icode, "-" for sheets and "*"
// for contacts, and writes one record per cluster to the solution file.
void werner(int iplotall, int n, float deps, int icode, float zmin, float zmax, int nin,
            View1<const float> xx, View1<const float> z, View1<const float> zz,
            View1<const float> dm, View1<const float> xm, View1<const float> ym);

}  // namespace depth
