// Fitting the bodies' densities to the gravity profile, or their
// susceptibilities to the magnetic profile, with the shapes fixed.
//
// The field is linear in the property being fitted: one column per body,
// its field with a unit property (for magnetics the induced part only; the
// remanent part stays as it is), and a constant column when the floating
// datum of that field is on. The system is solved in the least-squares sense
// over the loaded stations by Householder triangularisation (golub).
#pragma once
#include "workspace/workspace.h"

enum class FitField { gravity, magnetics };

// What became of one body.
enum FitNote {
  kfitted = 0,   // given a proposed value
  kzero = 1,     // its field is (near) zero at the stations
  kdependent = 2,// its field is (nearly) a combination of the ones before it
  kabove = 3,    // a corner lies above the station line
};

struct FitResult {
  int ierr;          // 0 solved; 1 no stations; 2 no body to fit; 3 the solver failed
  int m;             // stations
  int nbod;          // bodies
  int nfit;          // bodies fitted
  bool datum;        // the constant column was used
  FArray<int, maxbod> note;
  FArray<float, maxbod> now;    // the bodies' present values
  FArray<float, maxbod> value;  // proposed (the present one when not fitted)
  FArray<float, maxbod> err;    // standard error (0 when not fitted)
  float shift, shifterr;        // the fitted constant (datum on)
  float rmsbefore, rmsafter;    // misfit as Calc computes it
};

// Fits the workspace model to the loaded profile of field f; magxyz.ev and
// tdir must be set (fielddir). The workspace is not changed.
void fitmodel(FitField f, FitResult& r);

// The fit's core on plain arrays: m stations, nb columns col (column-major,
// leading dimension mda, column i the field of body i with a unit property),
// the field base of everything not fitted that does not depend on the
// bodies' properties, the observed values obs, the bodies' present values
// now. Bodies whose r.note is not kfitted on entry stay out; the others may
// become kzero or kdependent. Fills the rest of r.
void fitsolve(int m, int nb, const float* col, int mda, const float* base, const float* obs,
              bool datum, FitResult& r);

// The buttons of the canvas popup menu: the fit, the proposal in a dialog,
// and on OK the values applied (one undoable step) and Calc run.
void callfitgravdlg();
void callfitmagdlg();
