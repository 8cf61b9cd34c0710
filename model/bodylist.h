// The corner list of one body of the workspace model as a 1-based view,
// kept inside icrn (empty when the body has no corners).
#pragma once
#include "numeric/fixed_array.h"
#include "workspace/workspace.h"

inline View1<const int> bodylist(int i) {
  const int start = vertx.loca(i) + 1;
  int n = vertx.ncrn(i);
  if (n <= 0 || start < 1 || start > maxicrn) return View1<const int>(vertx.icrn.v, 0);
  if (n > maxicrn - start + 1) n = maxicrn - start + 1;
  return View1<const int>(vertx.icrn.v + (start - 1), n);
}
