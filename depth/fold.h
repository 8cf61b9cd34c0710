// Dip folding and the clamps that keep values inside their record columns.
#pragma once

namespace depth {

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

}  // namespace depth
