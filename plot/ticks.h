// Tick positions of an axis: the multiples of a spacing inside a range.
#pragma once

// More ticks than this would merge into a bar; such an axis gets none.
constexpr int kmaxticks = 10000;

// The ticks first, first + del, ... first + (count - 1) * del: every multiple
// of del from lo to hi (both included). The first is del x trunc(lo / del),
// moved up by del when it lies below lo. count is 0 when del <= 0, the range
// is empty or not finite, or there would be more than kmaxticks.
struct TickRun {
  float first;
  int count;
  float del;
  float at(int k) const { return first + static_cast<float>(k) * del + 0.0f; }
};
TickRun tickrun(float lo, float hi, float del);
