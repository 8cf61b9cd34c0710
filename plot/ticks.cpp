// Tick runs. A tick value is first + k x del rather than a running sum, so a
// long axis gathers no rounding drift; adding 0 turns a -0 into 0.
#include "plot/ticks.h"

#include <cmath>

TickRun tickrun(float lo, float hi, float del) {
  TickRun r{0.0f, 0, del};
  if (!(del > 0.0f) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(del)) return r;
  float s = del * std::trunc(lo / del);
  if (s < lo) s += del;
  r.first = s;
  if (s > hi) return r;
  double span = (static_cast<double>(hi) - s) / del;
  if (span > kmaxticks) return r;
  int n = static_cast<int>(span) + 1;
  while (n > 0 && r.at(n - 1) > hi) --n;
  if (n < kmaxticks && r.at(n) <= hi) ++n;  // the estimate is off by one at most
  r.count = n;
  return r;
}
