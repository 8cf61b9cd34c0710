// The calculated-profile files written on exit, in the working directory:
// the last calculated and derived profiles as three-column profile files
// (distance, altitude, value; 3G16.6), which the start-up can read back.
//
//   hcalc.out   calculated total field  (icalc > 0, imag > 0)  magnetic positions
//   gcalc.out   calculated gravity      (icalc > 0, igrv > 0)  gravity positions
//   rcalc.out   reduced to the pole     (irmag > 0)            magnetic positions
//   pmcalc.out  pseudomagnetic          (ipmag > 0)            gravity positions
//   pgcalc.out  pseudogravity           (ipgrv > 0)            magnetic positions
//
// After a swap (icalc 2) the calculated profiles sit in the observed arrays,
// so those are written.
#pragma once

constexpr int ncalcout = 5;

// Whether there is any profile to offer: icalc, irmag, ipmag or ipgrv > 0.
bool calcoutany();

// Writes the files whose conditions hold, in the order above. An existing
// file is overwritten only when the user answers Yes to "<name> exists, OK
// to overwrite?"; on No it is skipped. A file that cannot be created or
// written is reported and counts as not written. written[k] tells whether
// file k (0 ... 4) now holds its profile.
void writecalcout(bool (&written)[ncalcout]);

// The console line naming file k (0 ... 4) once it has been written.
const char* calcoutline(int k);
