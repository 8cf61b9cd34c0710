// Field kernels of one polygonal body at a row of stations.
//
// Section coordinates: x along the profile, z depth (positive down), strike y
// perpendicular to the section. The polygon xb(1..nvert), zb(1..nvert) runs
// clockwise (distance to the right, depth down) and closes from the last
// corner back to the first. Stations xf(1..nobs), zf(1..nobs). Each kernel
// adds the body's anomaly into its output array, which the caller clears.
// Vector components: 1 along the profile, 2 along strike, 3 downward.
#pragma once
#include "numeric/fixed_array.h"

// Vertical gravity (mGal) of the polygon extended infinitely along strike;
// rho in g/cm3, lengths in km. Degenerate edges add nothing; a station on a
// corner gets the limit of its neighbourhood.
void talwon(float rho, int nvert, View1<const float> xb, View1<const float> zb,
            int nobs, View1<const float> xf, View1<const float> zf,
            View1<float> gc);

// Vertical gravity (mGal) of the polygonal prism between the two signed
// strike positions yin(1) and yin(2) (km); rho in g/cm3. Nothing when both
// positions lie within 1e-5 km of the profile. Stations on corners as talwon.
void grv2hd(float rho, const FArray<float, 2>& yin, int nvert,
            View1<const float> xb, View1<const float> zb, int nobs,
            View1<const float> xf, View1<const float> zf, View1<float> gc);

// Total-field anomaly (nT) of the polygonal prism from -y to +y along strike,
// magnetised by vm (nT) and measured along the unit vector tf; y <= 0 is
// taken as 1000. A station exactly on a corner, or a zero-length edge, writes
// a line to standard output and ends the body there: that station and the
// later ones get nothing from it.
void mag2hd(const FArray<float, 3>& vm, const FArray<float, 3>& tf, float y,
            int nvert, View1<const float> xb, View1<const float> zb, int nobs,
            View1<const float> xf, View1<const float> zf, View1<float> t);
