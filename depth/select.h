// The first steps every depth operation takes: the profile selection menu,
// the availability check and, for the methods that need it, the check that
// an observed profile is evenly sampled.
#pragma once
#include "workspace/profiles.h"

namespace depth {

enum class Sampling { any, even };

// Shows the selection menu and fills p with the chosen profile. False when
// the operation is to end: "None", no code, a profile that is not available
// (silently), or with Sampling::even an unevenly sampled magnetic or gravity
// profile (after the resample message).
bool depthselect(Profile& p, Sampling sampling);

// The resample message box of an unevenly sampled profile.
void resamplemessage();

}  // namespace depth
