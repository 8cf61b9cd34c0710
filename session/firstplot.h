// The first display of the start-up: the profile window with the observed
// profiles, the full view saved for Reset, the section window with the
// observation altitudes.
#pragma once
#include "session/startprof.h"

// Draws the profiles present (imag, igrv) and sets pscale and the mean
// interval delx of model from them; gz is the gravity altitude range.
void firstplot(const gzrange& gz);
