// The conventions every depth method shares: the methods' names and record
// tags, the model tags, the two description lines of a run, dip folding and
// the clamps of the record columns, map coordinates of a solution, and the
// first steps of every depth operation (the profile menu and its checks).
#pragma once
#include "fortran/format.h"
#include "numeric/fixed_array.h"
#include "workspace/profiles.h"

namespace depth {

// The depth methods: the name of the first description line ("  euler
// depths - ...") and the 8-character method tag of record field 13.
struct Method {
  const char* name;
  const char* tag;
};

namespace method {
constexpr Method msw{"multi-source werner", "     msw"};
constexpr Method euler{"euler", "   euler"};
constexpr Method exteul{"extended euler", "  exteul"};
constexpr Method ansig{"analytic signal", "   ansig"};
constexpr Method hgrad{"horizontal gradient", "   hgrad"};
constexpr Method locwav{"local wavenumber", "  locwav"};
constexpr Method autocor{"autocorrelation", " autocor"};
constexpr Method werner{"werner", "  werner"};
}  // namespace method

namespace modeltag {
constexpr const char* contact = " contact";
constexpr const char* sheet = "   sheet";
constexpr const char* line = "    line";
constexpr const char* point = "   point";
// The local-wavenumber method's classes between those.
constexpr const char* step = "    step";
constexpr const char* ribbon = "  ribbon";
constexpr const char* rod = "     rod";
constexpr const char* primary = " primary";  // autocorrelation: primary solutions
constexpr const char* secndry = " secndry";  // and secondary ones
}  // namespace modeltag

// Profile tag of a run's pen: 100 and 900 " psdogrv", 200, 201 and 1000
// "  upcont", 300 and 1100 "    grav", 400 and 1200 "     mag", 500 and 1300
// "  rtpmag", 600 and 1400 " psdomag"; the colour decides, so any pen of
// those colours has its tag. Blank for any other pen.
const char* pentag(int pen);

// Model tag of a run by its type: sheet-type runs are "   sheet" on
// magnetic-type and "    line" on gravity-type profiles, contact-type runs
// " contact" and "   sheet".
const char* runtarget(bool sheetrun, bool gravitytype);

// The two description lines of a depth run (string1, string2 of the print
// area), which the Save operation copies to the log.
// string1 = "  " + method + " depths - " + the profile's header name;
// string2 = the items rendered with the method's parameter format. Both are
// blank-padded to their 100 characters (a longer text is cut).
void depthstrings(const Method& method, const Profile& p, const fortran::Format& fmt2,
                  const fortran::FortranArg* args, int nargs);

template <class... T>
void depthstrings(const Method& method, const Profile& p, const fortran::Format& fmt2,
                  const T&... items) {
  const fortran::FortranArg list[] = {fortran::FortranArg(items)..., fortran::FortranArg(0)};
  depthstrings(method, p, fmt2, list, static_cast<int>(sizeof...(T)));
}

// Dip folding and the clamps that keep values inside their record columns.
// Strike and the two dip fields of a dip estimate in degrees (0 ... 180,
// measured in the section): up to 90 it is kept and the strike is the
// profile azimuth - 90; a larger one gives OMdip = 180 - estimate and the
// strike azimuth + 90. GMSdip keeps the estimate.
struct Dips {
  float OMstrike, OMdip, GMSdip;
};
Dips foldip(float dip, float azmuth);

// Depths before they are negated into the elevation and depth fields.
float clampdepth(float d);  // -99999 ... 9999
// Physical-property estimates.
float clampprop(float p);   // -99 ... 999

// Clamp of any range; a value that is not a number stays as it is.
inline float clampto(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

// Easting and northing of a solution, interpolated along the coordinate
// table of its profile's position set.
struct MapPoint {
  float e, n;
};

// With the table (dm, xm, ym) of count entries: the first i from 2 to count
// with dm(i) >= dist (count when there is none) and the straight line
// through entries i-1 and i, evaluated at dist.
//
// A profile whose distances decreased along its file had them negated at
// load, while its table keeps them as read. Such a table runs against the
// positions x, so dist is negated back and the first entry at or past it in
// the table's own direction is taken. A single entry, or two equal
// distances, give the entry's coordinates.
//
// With step > 1 (a subsampled profile) only the entries 1 + step, 1 + 2 step
// ... are searched, the straight line runs through the entry found and the
// one step before it, and count is taken when none is at or past dist.
MapPoint mapcoords(float dist, int count, View1<const float> x, View1<const float> dm,
                   View1<const float> xm, View1<const float> ym, int step = 1);

// The first steps every depth operation takes: the profile selection menu,
// the availability check and, for the methods that need it, the check that
// an observed profile is evenly sampled.
enum class Sampling { any, even };

// Shows the selection menu and fills p with the chosen profile. False when
// the operation is to end: "None", no code, a profile that is not available
// (silently), or with Sampling::even an unevenly sampled magnetic or gravity
// profile (after the resample message).
bool depthselect(Profile& p, Sampling sampling);

}  // namespace depth
