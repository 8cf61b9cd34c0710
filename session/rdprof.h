// Reading one profile file into the arrays of a profile.
//
// A profile file holds one sample per line, in increasing or decreasing
// order of distance, in three columns (distance, altitude, value) or five
// (the same, then easting and northing); the layout is detected. At most
// 4095 samples are kept: a longer file is thinned to every (k+1)-th sample,
// from the first, with the smallest k that keeps at most 4095. A profile
// whose distances decrease has them negated (the table of distances keeps
// them as read). An unevenly sampled profile is flagged 2, an even one 1; a
// flat value range is widened by 10 on both sides.
#pragma once
#include "numeric/fixed_array.h"

// Where one profile goes: the magnetic arrays x, z, a with dm, xm, ym, or the
// gravity arrays gx, gz, g with dg, xg, yg.
struct proftarget {
  View1<float> x;      // distance (sign changed when it decreases)
  View1<float> z;      // altitude
  View1<float> a;      // field value
  View1<float> d;      // distance as read
  View1<float> east;   // easting (the distance for a three-column file)
  View1<float> north;  // northing (0 for a three-column file)
};

// What the reading found.
struct profinfo {
  int count;           // samples kept
  int flag;            // 1 evenly sampled, 2 unevenly
  int columns;         // 3 or 5
  int step;            // every step-th sample was kept (k + 1)
  bool reversed;       // distances decreased and were negated
  float amin, amax;    // value range (widened when flat)
  float zmin, zmax;    // altitude range
  float xmin, xmax;    // first and last distance, after any change of sign
  float delx;          // mean sample interval, positive
};

enum profstatus {
  kprofok = 0,
  kprofopen = 1,       // the file cannot be opened (or is no regular file)
  kprofread = 2,       // reading it failed
  kproffew = 3,        // fewer than two readable samples
  kprofnorange = 4,    // the first and last distances are equal
};

// Reads the file `name` into `to` and fills `info`. On a status other than
// kprofok the arrays may hold part of the file and info is not to be used.
int rdprof(const char* name, const proftarget& to, profinfo& info);
