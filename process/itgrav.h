// Depth to a density interface from a gravity-type profile by iterative
// scaling of a model of vertical prisms, one prism per sample.
//
// Cordell, L. & Henderson, R. G. (1968). Iterative three-dimensional
// solution of gravity anomaly data using a digital computer. Geophysics 33,
// 596-601. Here in two dimensions: start from the slab thickness of each
// value, then scale each thickness by observed over calculated gravity.
//
// Units: mGal, km (or the profile's distance unit), g/cm^3.
#pragma once
#include "numeric/fixed_array.h"

namespace process {

constexpr float slab_factor = 41.9088478f;  // 2 pi G: slab gravity per km and g/cm^3
constexpr float grav_constant = 6.67f;      // G in mGal, km, g/cm^3

// Model modes of itgrav.
constexpr int itgrav_basin = 1;  // prisms from the reference plane down
constexpr int itgrav_ridge = 2;  // prisms from the reference plane up

// Iterates the prism model of ncol samples at distances x(1..ncol), all at
// one level, depths positive down relative to it: prism j spans from the
// midpoint with the previous sample to that with the next (the first and
// last reach to infinity) and, for a basin, from dz1 down to dz1 + t(j), for
// a ridge from dz2 - t(j) down to dz2. c2 is G times the density contrast.
// Each pass computes gn(1..ncol) and the misfit to g; it stops after maxit
// passes or once the largest misfit is at most eps, else scales every t(i)
// with gn(i) != 0 by g(i)/gn(i) (for a ridge at most dz2). n: passes done;
// emax, iemax: largest absolute misfit and its first sample; rms: root mean
// square misfit of the last pass.
void itgrav(int ncol, int mode, int maxit, float eps, float c2, float dz1, float dz2,
            View1<const float> x, View1<float> t, View1<const float> g, View1<float> gn,
            int& n, float& emax, int& iemax, float& rms);

enum ItgrvStatus {
  itgrv_ok = 0,
  itgrv_nothing = 1,    // density contrast 0: nothing to do
  itgrv_sign = 2,       // a negative starting thickness (ridge above the mean level)
  itgrv_bad_input = 3,  // count outside 1 ... 4096, or a value that is not finite
  itgrv_not_finite = 4, // the model gave an interface that is not finite
};

// The interface found and how well the model fits at each sample.
struct ItgrvResult {
  int passes = 0;
  float emax = 0, rms = 0;
  int iemax = 0;
};

// Prepares and runs the inversion of gsav(1..ncol) at distances x and
// altitudes z (negative up). sfact converts one milligal into the profile's
// units and soff is its offset (1 and 0 for gravity itself); rho the density
// contrast, dz1 the reference-plane depth, ridge true for a ridge model,
// cnst the constant added to the profile in milligals. maxit above 10 runs
// 11 passes. On itgrv_ok depth(k) is the interface depth z(k) + th(k) and
// mark(k) '#' where the model fits within sfact, '.' where it does not, and
// ' ' where it fits a working value of 0. Not reentrant: the working arrays
// are fixed buffers of this module.
int itgrv(int maxit, float eps, float soff, float sfact, int ncol, View1<const float> gsav,
          View1<const float> x, View1<const float> z, float rho, float dz1, bool ridge,
          float cnst, View1<float> depth, View1<char> mark, ItgrvResult& result);

}  // namespace process
