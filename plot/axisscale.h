// Edit format and tick spacing of an axis.
#pragma once

struct AxisScale {
  const char* fmt;  // Fortran edit format of the labels, "(f6.4)" ... "(f7.0)"
  float del;        // tick spacing, user units
};

// The row of the axis table for the range measure r.
AxisScale axisscale(float r);
