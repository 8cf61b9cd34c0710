/*
 * Two guards change shared workspace state on construction and restore it on destruction, while
 * two functions prepare the field direction and the values of a contact-type run.
 */
#include "depth/level.h"

#include <cmath>
#include <cstring>

#include "process/spline.h"
#include "workspace/workspace.h"

namespace depth {

namespace {
// The altitudes as they were before the run (one run at a time).
FArray<float, maxpts> savedz;
}  // namespace

ContinuedLevel::ContinuedLevel(const Profile& p) {
  // Leaving z_ null here makes the destructor skip its copy.
  if (p.code != kupcont) return;
  n_ = p.n < 0 ? 0 : p.n > maxpts ? maxpts : p.n;
  z_ = &p.z(1);
  std::memcpy(savedz.v, z_, sizeof(float) * n_);
  for (int i = 0; i < n_; ++i) z_[i] -= p.zup;
}

ContinuedLevel::~ContinuedLevel() {
  if (z_ != nullptr) std::memcpy(z_, savedz.v, sizeof(float) * n_);
}

ContactMarker::ContactMarker(const Profile& p) {
  if (p.code == kupcont && angles.continc >= gravity_marker) {
    angles.continc = derivative_marker;
    set_ = true;
  }
}

ContactMarker::~ContactMarker() {
  if (set_) angles.continc = gravity_marker;
}

void contactdirection(const Profile& p, float& inc, float& dec) {
  if (p.gravitytype) {
    inc = derivative_marker;
    dec = 0.0f;
  } else {
    inc = p.inc;
    dec = p.dec;
  }
}

bool contactvalues(Profile& p) {
  if (p.n < 2) return false;
  // The check above keeps the divisor nonzero; 11 samples from 0 to 10 give an interval of 1.
  float interval = std::fabs(p.x(p.n) - p.x(1)) / static_cast<float>(p.n - 1);
  View1<float> tmp = work2.real(0, maxpts);
  if (process::spline(View1<const float>(&p.a(1), p.n), tmp, p.n, interval) != 0) return false;
  // Reached only once the spline has succeeded; later writes to this part of work2 would change
  // p.a.
  p.a = tmp;
  return true;
}

}  // namespace depth
