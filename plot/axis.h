// Axes: inward tick marks on the edges of the current window, every ip-th
// tick labelled with a number in a Fortran edit format such as "(f6.2)".
#pragma once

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
