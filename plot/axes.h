// Axes: the tick table of a range, the tick positions, and the annotated
// axes drawn on the edges of the current window.
#pragma once

// Axes: inward tick marks on the edges of the current window, every ip-th
// tick labelled with a number in a Fortran edit format such as "(f6.2)".
// Ticks every del along the bottom (dyp[0]) and top (dyp[1]) edges from
// dxp[0] to dxp[1]; ticks half of size long, every ip-th (ip raised to 1)
// size long and labelled below the bottom edge with the first nfmt characters
// of the value written in fmt (nfmt 0: no labels). The ends dxp[0], dxp[1]
// are labelled as well. del <= 0 draws end labels only.
void xaxis(const float* dxp, const float* dyp, float del, int& ip, float size, const char* fmt,
           int nfmt);

// The same on the left (dxp[0]) and right (dxp[1]) edges over the range
// dyp[0] ... dyp[1] (either order), labels left of the left edge.
void yaxis(const float* dyp, const float* dxp, float del, int& ip, float size, const char* fmt,
           int nfmt);

// Edit format and tick spacing of an axis.
struct AxisScale {
  const char* fmt;  // Fortran edit format of the labels, "(f6.4)" ... "(f7.0)"
  float del;        // tick spacing, user units
};

// The row of the axis table for the range measure r.
AxisScale axisscale(float r);

// Tick positions of an axis: the multiples of a spacing inside a range.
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
