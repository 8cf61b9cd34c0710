// The profiles of the selection menu by code: 1 magnetic, 2 gravity, 3 reduced
// to pole, 4 pseudomagnetic, 5 pseudogravity, 6 continued. Each code names its
// values, the positions and altitudes it lies on, its availability flag, its
// pen and its range inside the view.
#pragma once

struct ProfileKind {
  float* values;  // the samples, values[0] is sample 1
  float* x;       // distances of the samples
  float* z;       // altitudes of the samples (negative upward)
  int count;
  int flag;       // availability: 0 absent
  int basis;      // flag of the observed profile whose positions it lies on
  int pen;        // sheet pen: the profile's colour
  float vmin, vmax;
};

// Reads the workspace for code 1 ... 6; false, k unchanged, for any other code.
// The continued profile lies on the magnetic positions when it came from
// codes 1, 3 or 5 and on the gravity positions otherwise.
bool profilekind(int code, ProfileKind& k);
