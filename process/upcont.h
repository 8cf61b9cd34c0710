// Upward (or downward) continuation of a profile in the wavenumber domain,
// with an optional low-pass taper that keeps downward continuation bounded.
//
// Dean, W. C. (1958). Frequency analysis for gravity and magnetic
// interpretation. Geophysics 23, 97-127.
#pragma once
#include "numeric/fixed_array.h"

namespace process {

enum UpcontStatus {
  upcont_ok = 0,
  upcont_bad_input = 1,      // n outside 2..4096 or an array too short
  upcont_zero_interval = 2,  // the first two positions coincide (or are not finite)
};

// Field direction of the continued profile for selection code isor:
// 1 magnetic (the Earth's field efinc, efdec), 2 gravity and 5 pseudogravity
// (inclination 1.0e38, the gravity marker, declination 0), 3 reduced to pole
// (90, 0), 4 pseudomagnetic (pmaginc, pmagdec). Returns false, outputs
// unchanged, for any other code.
bool upcont_direction(int isor, float efinc, float efdec, float pmaginc, float pmagdec,
                      float& continc, float& contdec);

// Filter factor at wavenumber p (radians per sample interval) for a distance
// of up sample intervals (positive upward): exp(-up*p) times the taper, which
// is 1 up to p = pcd and exp(-alphad*(p - pcd)^2) beyond, never below 0.0001.
float upcont_factor(float p, float up, float pcd, float alphad);

// Continues values(1..n), sampled at positions x, by zup1 distance units
// (positive upward) into co(1..n); the mean is kept. An upward distance
// switches the taper off; pcd (0..pi) and alphad set it otherwise. The
// distance is measured in units of the first sample interval |x(2) - x(1)|.
// The caller checks even sampling. Not reentrant (fixed spectrum buffer).
int upcont(float zup1, float pcd, float alphad, int n, View1<const float> values,
           View1<const float> x, View1<float> co);

}  // namespace process
