/*
 * Derives a profile's sheet and contact runs, and turns a run's pen and inclination into a model
 * tag.
 */
#include "depth/runtype.h"

#include <cmath>

#include "depth/level.h"
#include "depth/conventions.h"

namespace depth {

RunType sheetrun(const Profile& p) {
  return {p.sheetpen, p.gravitytype ? 'P' : 'S', p.inc, p.dec};
}

RunType contactrun(const Profile& p) {
  RunType r{p.contactpen, p.gravitytype ? 'S' : 'C', 0.0f, 0.0f};
  contactdirection(p, r.inc, r.dec);
  return r;
}

const char* pentarget(int pen, float ainc) {
  switch (pen / 100) {
    case 1:
    case 3:
      return modeltag::line;
    case 2:
      // The pen alone is ambiguous here, so the inclination decides.
      return ainc >= gravity_marker ? modeltag::line : modeltag::sheet;
    case 4:
    case 5:
    case 6:
    case 9:
    case 11:
      return modeltag::sheet;
    case 10:
      return ainc == derivative_marker ? modeltag::sheet : modeltag::contact;
    default:
      return modeltag::contact;
  }
}

FieldPlane fieldplane(float inc, float dec, float azmuth, float rad, float deg) {
  float a = (azmuth - dec) * rad;
  float i = inc * rad;
  float s = std::cos(i) * std::sin(a);
  // atan2 keeps the quadrant: inc 45 and azmuth - dec 180 give atan2(1, -1), 135 degrees, where
  // atan would give -45.
  return {std::atan2(std::tan(i), std::cos(a)) * deg, 1.0f - s * s};
}

}  // namespace depth
