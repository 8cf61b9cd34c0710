// Axes: tick table, tick positions and the annotated axes.
#include "plot/axes.h"

#include <algorithm>
#include <cmath>

#include "plot/text.h"
#include "plot/page.h"
#include "plot/pltsys.h"

namespace {

constexpr int kforeground = 0;  // pen code and text colour 0, solid
constexpr int klabelcode = 2;   // colour 0, text at a user point

void tick(float x1, float y1, float x2, float y2) {
  float x[2] = {x1, x2};
  float y[2] = {y1, y2};
  line(x, y, 2, 0, kforeground);
}

// The value in fmt, its first nfmt characters centred at (x, y), moved by
// xoff, yoff inches. A -0 end of the range is labelled 0.
void label(float value, float x, float y, float size, const char* fmt, int nfmt, float xoff,
           float yoff) {
  // writelabel blank-fills klabelwidth characters and adds no NUL, so the text needs an explicit
  // count, which std::min keeps inside the array.
  char text[klabelwidth];
  writelabel(text, value + 0.0f, fmt);
  const int centre = 0;
  vchar(&x, &y, text, &centre, std::min(nfmt, klabelwidth), klabelcode, size, 0.0f, xoff, yoff);
}

}  // namespace

void xaxis(const float* dxp, const float* dyp, float del, int& ip, float size, const char* fmt,
           int nfmt) {
  if (del > 0.0f) {
    // Page length to user y, signed so that the ticks point into the window.
    float minor = -(size / 2.0f) / pltsys2.yscain;
    // scale makes yscain negative when dyp rises: 3 inches for 0 to 10 give -0.3, so size 0.12
    // becomes a tick of +0.4 user units. When dyp falls the sign flips and the ticks still point
    // inward.
    float major = -size / pltsys2.yscain;
    TickRun t = tickrun(dxp[0], dxp[1], del);
    for (int k = 0; k < t.count; ++k) {
      float s = t.at(k);
      tick(s, dyp[0], s, dyp[0] + minor);
      tick(s, dyp[1], s, dyp[1] - minor);
    }
    if (ip < 1) ip = 1;
    // The long ticks are multiples of ip * del, not counted from the first short one: from 3 to 22
    // with del 5 and ip 2, short ticks stand at 5, 10, 15, 20 and long ones at 10, 20.
    t = tickrun(dxp[0], dxp[1], del * static_cast<float>(ip));
    for (int k = 0; k < t.count; ++k) {
      float s = t.at(k);
      tick(s, dyp[0], s, dyp[0] + major);
      tick(s, dyp[1], s, dyp[1] - major);
      if (nfmt > 0) label(s, s, dyp[0], size, fmt, nfmt, 0.0f, -size);
    }
  }
  if (nfmt > 0) {
    label(dxp[0], dxp[0], dyp[0], size, fmt, nfmt, 0.0f, -size);
    label(dxp[1], dxp[1], dyp[0], size, fmt, nfmt, 0.0f, -size);
  }
}

void yaxis(const float* dyp, const float* dxp, float del, int& ip, float size, const char* fmt,
           int nfmt) {
  // Labels are centred on their point, so they are moved left by half their length: nfmt 6 and
  // size 0.12 give -0.3 inch.
  float xoff = -(static_cast<float>(nfmt) - 1.0f) * size / 2.0f;
  if (del > 0.0f) {
    float minor = (size / 2.0f) / pltsys2.xscain;
    float major = size / pltsys2.xscain;
    // The range may run downward, and tickrun yields no ticks when lo exceeds hi.
    float lo = std::min(dyp[0], dyp[1]);
    float hi = std::max(dyp[0], dyp[1]);
    TickRun t = tickrun(lo, hi, del);
    for (int k = 0; k < t.count; ++k) {
      float s = t.at(k);
      tick(dxp[0], s, dxp[0] + minor, s);
      tick(dxp[1], s, dxp[1] - minor, s);
    }
    if (ip < 1) ip = 1;
    t = tickrun(lo, hi, del * static_cast<float>(ip));
    for (int k = 0; k < t.count; ++k) {
      float s = t.at(k);
      tick(dxp[0], s, dxp[0] + major, s);
      tick(dxp[1], s, dxp[1] - major, s);
      if (nfmt > 0) label(s, dxp[0], s, size, fmt, nfmt, xoff, 0.0f);
    }
  }
  if (nfmt > 0) {
    label(dyp[0], dxp[0], dyp[0], size, fmt, nfmt, xoff, 0.0f);
    label(dyp[1], dxp[0], dyp[1], size, fmt, nfmt, xoff, 0.0f);
  }
}

namespace {

struct Row {
  float below;
  AxisScale scale;
};
constexpr Row kaxisrows[] = {
    {0.01f, {"(f6.4)", 0.0005f}}, {0.1f, {"(f6.3)", 0.005f}}, {1.0f, {"(f6.2)", 0.05f}},
    {10.0f, {"(f6.1)", 0.5f}},    {100.0f, {"(f7.0)", 5.0f}}, {1000.0f, {"(f7.0)", 50.0f}},
    {10000.0f, {"(f7.0)", 500.0f}}, {100000.0f, {"(f7.0)", 5000.0f}},
};
constexpr AxisScale kaxislast = {"(f7.0)", 50000.0f};

}  // namespace

AxisScale axisscale(float r) {
  // The bounds are exclusive and must ascend, as the first match wins: r = 10 passes the 10.0 row
  // and gets spacing 5.0.
  for (const Row& row : kaxisrows)
    if (r < row.below) return row.scale;
  return kaxislast;
}

TickRun tickrun(float lo, float hi, float del) {
  TickRun r{0.0f, 0, del};
  if (!(del > 0.0f) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(del)) return r;
  // trunc rounds toward zero, so a positive lo can land below the range: with del 5, lo 7 gives 5,
  // then 10, while -7 gives -5, already inside.
  float s = del * std::trunc(lo / del);
  if (s < lo) s += del;
  r.first = s;
  if (s > hi) return r;
  double span = (static_cast<double>(hi) - s) / del;
  // Tested as a double before the cast, since a huge ratio would not fit an int.
  if (span > kmaxticks) return r;
  int n = static_cast<int>(span) + 1;
  while (n > 0 && r.at(n - 1) > hi) --n;
  if (n < kmaxticks && r.at(n) <= hi) ++n;  // the estimate is off by one at most
  r.count = n;
  return r;
}
