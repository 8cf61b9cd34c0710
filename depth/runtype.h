// The two run types of the methods that analyse a profile as sheets (or
// density lines) and as contacts (or density sheets): each run's pen,
// letter and field direction, the model tag its pen stands for, and the
// field geometry of a magnetic run in the profile's plane.
#pragma once
#include "workspace/profiles.h"

namespace depth {

struct RunType {
  int pen;    // the profile's sheet or contact pen
  char sym;   // "P" line, "S" sheet, "C" contact
  float inc;  // inclination passed to the method (or a marker)
  float dec;  // declination passed
};

// Sheet-type run: the sheet pen, "P" on a gravity-type profile and "S"
// otherwise, the profile's own field direction.
RunType sheetrun(const Profile& p);

// Contact-type run: the contact pen, "S" on a gravity-type profile and "C"
// otherwise; a gravity-type profile passes the derivative marker and
// declination 0.
RunType contactrun(const Profile& p);

// Model tag (record field 15) of a run by its pen and the inclination it
// passed: 100 and 300 "    line"; 200 "   sheet", or "    line" with the
// gravity marker; 400, 500, 600, 900, 1100 "   sheet"; 1000 " contact", or
// "   sheet" with the derivative marker; 1200, 1300, 1400 " contact".
const char* pentarget(int pen, float ainc);

// Geometry of the Earth's field in the plane of a profile of azimuth azmuth:
// with A = azmuth - dec and I = inc (converted by rad, degrees to radians),
// the apparent inclination atan2(tan I, cos A) (converted back by deg) and
// the factor 1 - (cos I sin A)^2 by which the profile's plane sees the
// field's strength squared.
struct FieldPlane {
  float appinc;  // degrees
  float k;
};
FieldPlane fieldplane(float inc, float dec, float azmuth, float rad, float deg);

}  // namespace depth
