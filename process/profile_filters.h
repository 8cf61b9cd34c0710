// The profile filters on the workspace: each takes its input from the
// workspace, stores its result where the redraw of the view control finds it
// (values, ranges, flags) and draws it.
#pragma once

// Reduction to the pole (mode 0), pseudomagnetic field of the gravity profile
// (mode 1) and pseudogravity (mode 2) for magnetisation of inclination ainc
// and declination adec on a profile of azimuth strike (degrees). Modes 0 and
// 2 rewrite ra and pg with their ranges, but set and draw only their own
// result. Returns a process::RedpolStatus; on refusal nothing changes.
int redpol(float ainc, float adec, float strike, int mode);

// Continues the profile of selection code isor (1 ... 5) by zup1 distance
// units (positive upward) with the low-pass taper pcd, alphad, replacing and
// erasing the previous continuation. Returns 0, or a process::UpcontStatus
// (or upcont_overflow) with nothing changed.
int upcont(int isor, float zup1, float pcd, float alphad);

// The continued values are too large to be represented (a downward
// continuation without enough taper).
constexpr int upcont_overflow = 3;

// Draws the profile of selection code isor (1 ... 6) after 200 and after 201
// terracing passes, in its pen, as temporary linework; nothing changes in the
// workspace. A code whose profile is absent draws nothing.
void terrace(int isor);
