/*
 * Folds dips at 90 degrees: 120 gives OMdip 60 and GMSdip 120, while exactly 90 stays unfolded.
 */
#include "depth/fold.h"

namespace depth {

Dips foldip(float dip, float azmuth) {
  if (dip > 90.0f) return {azmuth + 90.0f, 180.0f - dip, dip};
  return {azmuth - 90.0f, dip, dip};
}

float clampdepth(float d) { return clampto(d, -99999.0f, 9999.0f); }
float clampprop(float p) { return clampto(p, -99.0f, 999.0f); }

}  // namespace depth
