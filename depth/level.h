// The adjustments a depth run makes to the workspace for its duration and
// undoes afterwards, and the magnetic field parameters some methods ask for.
#pragma once
#include "workspace/profiles.h"

namespace depth {

// The continued field lies zup above the observation level: while this
// object lives, the altitudes of its position set (samples 1 ... nco) are
// lowered by zup (altitudes are negative upward). They are given back
// exactly as they were, not by adding zup again. Does nothing for the other
// profiles.
class ContinuedLevel {
 public:
  explicit ContinuedLevel(const Profile& p);
  ~ContinuedLevel();
  ContinuedLevel(const ContinuedLevel&) = delete;
  ContinuedLevel& operator=(const ContinuedLevel&) = delete;

 private:
  float* z_ = nullptr;
  int n_ = 0;
};

// Contact-type runs on a continued gravity-type field: while this object
// lives, continc holds the derivative marker instead of the gravity marker,
// so the stored continued field keeps its gravity marker afterwards.
class ContactMarker {
 public:
  explicit ContactMarker(const Profile& p);
  ~ContactMarker();
  ContactMarker(const ContactMarker&) = delete;
  ContactMarker& operator=(const ContactMarker&) = delete;

 private:
  bool set_ = false;
};

// The field direction a contact-type run passes: the derivative marker and
// declination 0 for a gravity-type profile, else the sheet-type direction.
void contactdirection(const Profile& p, float& inc, float& dec);

// Replaces the values of a contact-type run by their horizontal derivative:
// the spline slope at the interval |last - first distance| / (count - 1),
// left in tmp of work2, which p.a then views. False (p unchanged) when the
// derivative cannot be formed (fewer than 2 samples, equal end distances).
bool contactvalues(Profile& p);

// For the magnetic profile with no field strength given yet, asks for the
// field and the profile azimuth; false when not accepted. True at once for
// every other profile, and when the strength is already known. What was
// entered stays in the workspace and in p's field direction.
bool depthfield(Profile& p);

}  // namespace depth
