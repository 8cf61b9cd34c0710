// Forward calculation of the open model's gravity and magnetic anomalies at
// the stations of the loaded profiles ("Calc"), with the checks that reject
// bodies crossing themselves or containing other corners.
#pragma once
#include "numeric/fixed_array.h"

// The field direction from ef and azmuth (area magxyz): ev = (cos I cos D',
// cos I sin D', sin I) with I = ef(2), D' = ef(3) - azmuth; tdir = ev.
void fielddir();

// The Earth's field for a magnetic calculation: while none is given (ef(1)
// is 0) the field-parameters dialog asks for it and stores the answer in
// magxyz. False when the dialog is cancelled or the model was closed while
// it waited.
bool askfield();

// Clears the calculated arrays of the loaded fields, checks the model and
// adds every body's anomaly; with the floating datum on (iave, jave) the
// calculated profile is shifted by the mean misfit. rmsg, rmsm: rms misfit
// of gravity and magnetics (1e30 when not computed); aveg, avem: the shifts
// (0 with the datum off). ierr 1: the model was rejected (with its message)
// and the arrays are left cleared.
void taldvr(float& rmsg, float& rmsm, float& aveg, float& avem, View1<float> gc,
            View1<float> hc, int& ierr);

// Adds the anomaly of body ibody to out at the nfld stations xf, zf: gravity
// (mgswt 0, rho the density contrast) through talwon or, with strike
// extents, grv2hd; magnetics (mgswt 1, rho the susceptibility) through
// mag2hd with induced and remanent magnetisation.
void pickmg(int mgswt, int ibody, float rho, int nvert, View1<const float> xb,
            View1<const float> zb, int nfld, View1<const float> xf, View1<const float> zf,
            View1<float> out);

// With ifun 2, tests every body with planar and shows "error: invalid body"
// for each one that crosses itself; ierr 1 when any does. The stations are
// not used.
void ckmodl(int ifun, int npt, View1<const float> xf, View1<const float> zf, int& ierr);

// True when the polygon of the n corners lookup(1..n) of the model (x, z)
// does not cross itself; otherwise lint holds the list positions of the
// start corners of two crossing edges.
bool planar(int n, View1<const float> x, View1<const float> z, View1<const int> lookup,
            FArray<int, 2>& lint);
