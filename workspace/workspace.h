// The workspace: the program's whole data model, a fixed set of process-wide
// named areas that every core operation reads and writes in place.
//
// Each area is one global record, declared here and defined once in
// workspace.cpp. Every area is all zero at program start (and after wsreset).
// Arrays are 1-based (numeric/fixed_array.h); reals are float; texts are fixed
// character fields, blank-padded on the right and not NUL-terminated (a field
// whose first character is a blank counts as empty; at program start a field
// holds NUL bytes until the start-up routine fills it).
//
// Naming: area and field names are the program's own short names. Two
// departures forced by C++:
//   - the area of presence flags is `switch_` (`switch` is a keyword);
//   - area types carry a `_t` suffix (`magdata_t magdata`).
// Because the areas live in the global namespace, no namespace may be named
// after an area (plot, model, save, print, ...).
// Alternative names used in the literature of this program for the same
// fields: rtp = rmagdata.ra, gfile of parms1 = parms1.grfile, iplotr of
// parms1 = parms1.jplotr, tv = magxyz.tdir, file1 = model.ifile,
// xmn/xmx = pscale.xmin/xmax, vex1 = plot.vex. Only the names below exist.
#pragma once
#include <complex>

#include "numeric/fixed_array.h"

// Capacities.
constexpr int maxpts = 4096;   // samples of a profile array
constexpr int maxfile = 4095;  // samples kept from a profile file
constexpr int maxcor = 712;    // model corners
constexpr int maxbod = 50;     // bodies with properties
constexpr int maxicrn = 500;   // corner references of all bodies together
constexpr int maxlist = 150;   // entries of ncrn and loca

// A value range is found by starting from min = range_start, max = -range_start.
constexpr float range_start = 1.0e38f;

using cfloat = std::complex<float>;

// ---- Profiles -------------------------------------------------------------

// Observed magnetic profile.
struct magdata_t {
  int n;                       // number of samples, 0 ... 4096
  float amin, amax;            // field range inside the current view
  FArray<float, maxpts> x;     // distance along the profile
  FArray<float, maxpts> z;     // altitude of the observation (negative up)
  FArray<float, maxpts> a;     // total-field anomaly, nT
};

// Observed gravity profile.
struct grvdata_t {
  int ng;
  float gmin, gmax;
  FArray<float, maxpts> gx;
  FArray<float, maxpts> gz;
  FArray<float, maxpts> g;     // mGal
};

// Map coordinates of the samples.
struct coords_t {
  FArray<float, maxpts> dm;    // magnetic distance as read from the file
  FArray<float, maxpts> xm;    // easting of each magnetic sample
  FArray<float, maxpts> ym;    // northing of each magnetic sample
  FArray<float, maxpts> dg;    // the same for the gravity samples
  FArray<float, maxpts> xg;
  FArray<float, maxpts> yg;
};

// Fields calculated from the model at the observation points.
struct calc1_t {
  int icalc;    // 0 none, 1 in gc/hc, 2 after a swap
  int icalcd;   // 1 while calculated profiles are drawn
  FArray<float, maxpts> gc;    // calculated gravity at gx, gz, mGal
  FArray<float, maxpts> hc;    // calculated total field at x, z, nT
};

// Reduced-to-pole profile on the magnetic positions.
struct rmagdata_t {
  float rmin, rmax;            // range inside the current view
  float rminsav, rmaxsav;      // range over all samples
  FArray<float, maxpts> ra;
};

// Pseudomagnetic profile on the gravity positions.
struct pmagdata_t {
  float pmmin, pmmax, pmminsav, pmmaxsav;
  FArray<float, maxpts> pm;
};

// Pseudogravity profile on the magnetic positions.
struct pgrvdata_t {
  float pgmin, pgmax, pgminsav, pgmaxsav;
  FArray<float, maxpts> pg;
};

// Upward- or downward-continued profile.
struct contdata_t {
  int nco;                     // samples (of the profile that was continued)
  float comin, comax, cominsav, comaxsav;
  float zup;                   // continuation distance, positive upward
  FArray<float, maxpts> co;
};

// Field directions (degrees) of the derived magnetic-type profiles.
struct angles_t {
  float pmaginc, pmagdec;      // pseudomagnetic profile
  float continc, contdec;      // continued profile (continc 1.0e38: gravity)
};

// Presence flags (0 always means absent) and overlay files.
struct switch_t {
  int imag;        // 0 absent, 1 evenly sampled, 2 unevenly sampled
  int igrv;        // same codes
  int irmag;       // 1: a reduced-to-pole profile exists
  int ipmag;       // 1: a pseudomagnetic profile exists
  int ipgrv;       // 1: a pseudogravity profile exists
  char gfile[80];  // geology overlay file, blank when none
  char sfile[80];  // cross-section overlay file, blank when none
  int icont;       // 0 none, else the selection code of the continued profile
};

// ---- Parameters -----------------------------------------------------------

// The Earth's field and the profile direction.
struct magxyz_t {
  FArray<float, 3> ef;    // strength nT, inclination, declination; ef(1)=0: not given
  FArray<float, 3> ev;    // unit field vector in profile coordinates
  FArray<float, 3> tdir;  // direction of induced magnetisation (copy of ev)
  float azmuth;           // profile azimuth, degrees clockwise from north
};

// Run parameters of the command file.
struct parms1_t {
  char mfile[56];    // model file
  char grfile[56];   // gravity profile file
  char hfile[56];    // magnetic profile file
  float efield, einc, edec;
  int jplotr;        // accepted and not used
  int iave;          // floating datum for gravity, 1 on
  int jave;          // floating datum for magnetics, 1 on
  float vex;         // vertical exaggeration of the model window
};

// ---- The 2-D polygon model ------------------------------------------------

struct model_t {
  int nbod;          // complete bodies
  int ncor;          // corners
  int iopn;          // 0 none, 1 new, 2 read and unchanged, 3 changed
  float delx;        // mean profile sample interval (not part of the model)
  int ibod;          // 1 while a body is being entered
  char ifile[80];    // model file name
};

struct model1_t {
  FArray<float, maxcor> xb;        // corner distance
  FArray<float, maxcor> zb;        // corner depth, positive down
  FArray<float, maxbod> rho;       // density contrast
  FArray<float, maxbod> sus;       // susceptibility
  FArray2<float, maxbod, 2> pl;    // near-side (+) and far-side (-) extents
  FArray2<float, maxbod, 3> rem;   // remanence intensity, inclination, declination
};

struct vertx_t {
  FArray<int, maxicrn> icrn;  // corner numbers of all bodies, body after body
  FArray<int, maxlist> ncrn;  // corners of each body
  FArray<int, maxlist> loca;  // offset of each body's list in icrn
};

// ---- Display state --------------------------------------------------------

// The current view.
struct pscale_t {
  float xmin, xmax;  // horizontal extent
  float zmin, zmax;  // top and bottom of the depth section
};

// Extents of the full, unzoomed display.
struct save_t {
  float xminsav, xmaxsav, zminsav, zmaxsav;
  float gminsav, gmaxsav;
  float aminsav, amaxsav;
};

// Mapping of the frame last set up by dplot.
struct plot_t {
  FArray<float, 2> dxp;   // data coordinates of the frame's left and right
  FArray<float, 2> dyp;   // data coordinates of its two horizontal edges
  float xpix, ypix;       // data units per canvas pixel
  float xscale, yscale;   // data units per page inch
  float vex;              // vertical exaggeration
};

// Canvas and model pen.
struct boxcol_t {
  int icolor;        // pen code of model linework, 500 normally
  int icsw;          // draw switch of tdraw: 1 draw, -1 erase
  int iplotr;        // canvas code +-10 ... +-15, negative: white background
  int nvert, nhor;   // canvas height and width, pixels
};

// Depth results.
struct print_t {
  int isoln;           // Save operations so far
  char string1[100];   // first description line of the latest depth run
  char string2[100];   // second description line
};

// The name shown in the window title "Quarne - " + file0.
struct prmfile_t {
  char file0[80];
};

// ---- Scratch areas --------------------------------------------------------
// They hold nothing between operations. Each is 4096 complex values, that is
// 8192 reals; an operation lays out its named arrays inside with the views.

struct scratch_t {
  FArray<cfloat, maxpts> c;
  // n complex values from complex element off+1 on.
  View1<cfloat> cplx(int off = 0, int n = maxpts) {
    QUARNE_BOUNDS(off >= 0 && n >= 0 && off + n <= maxpts);
    return View1<cfloat>(c.v + off, n);
  }
  // n reals from real element off+1 on (element 2k-1 / 2k are the real and
  // imaginary parts of complex element k).
  View1<float> real(int off = 0, int n = 2 * maxpts) {
    QUARNE_BOUNDS(off >= 0 && n >= 0 && off + n <= 2 * maxpts);
    return View1<float>(reinterpret_cast<float*>(c.v) + off, n);
  }
};

// work1 is mainly the padded spectrum xc of the FFT engine.
struct work1_t {
  FArray<cfloat, maxpts> xc;
  View1<float> real(int off = 0, int n = 2 * maxpts) {
    QUARNE_BOUNDS(off >= 0 && n >= 0 && off + n <= 2 * maxpts);
    return View1<float>(reinterpret_cast<float*>(xc.v) + off, n);
  }
};

// Arrays of the autocorrelation method.
struct autocor_work_t {
  FArray2<cfloat, 5, maxpts> a;  // prediction-error filter coefficients per position
  FArray2<cfloat, 5, maxpts> r;  // normalized autocorrelation, lags 0 to 4
  FArray<float, maxpts> v;       // prediction-error power / convergence
  FArray2<float, 4, maxpts> d;   // depth from lags 1 to 4
  FArray<int, maxpts> nd;        // highest lag evaluated / chosen lag pair
  cfloat c;                      // the reflection coefficient just estimated
};

// ---- The areas --------------------------------------------------------------

extern magdata_t magdata;
extern grvdata_t grvdata;
extern coords_t coords;
extern calc1_t calc1;
extern rmagdata_t rmagdata;
extern pmagdata_t pmagdata;
extern pgrvdata_t pgrvdata;
extern contdata_t contdata;
extern angles_t angles;
extern switch_t switch_;
extern magxyz_t magxyz;
extern parms1_t parms1;
extern model_t model;
extern model1_t model1;
extern vertx_t vertx;
extern pscale_t pscale;
extern save_t save;
extern plot_t plot;
extern boxcol_t boxcol;
extern print_t print;
extern prmfile_t prmfile;
extern work1_t work1;
extern scratch_t work2;
extern scratch_t work3;
extern scratch_t work4;
extern scratch_t swork;
extern autocor_work_t autocor_work;

// Returns every area to its program-start state (all zero).
void wsreset();
