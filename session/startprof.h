// The observed profiles of the start-up: read from files or made flat.
#pragma once

// Gravity altitude range, kept apart from the magnetic one in pscale until
// the first display merges them.
struct gzrange {
  float gzmin, gzmax;
};

// Reads the magnetic profile file `name` (a field of 56 characters) into
// magdata and coords (dm, xm, ym): n, x, z, a, the ranges amin, amax, the
// altitude range zmin, zmax of pscale, xmin, xmax of pscale, the mean
// interval delx of model, and imag (1 even, 2 uneven). Writes the console
// warning when the distances decrease. False, after a message naming the
// file, when it cannot be used.
bool readmagfile(const char (&name)[56]);

// The same for the gravity profile into grvdata and coords (dg, xg, yg),
// its altitude range into gz, flag igrv.
bool readgrvfile(const char (&name)[56], gzrange& gz);

// Flat dummy profiles of nobs samples from startx every delx: magnetic at
// altitude magalt when the mode is m or b, gravity at grvalt when it is g or
// b (either case); values 0, ranges -10 ... 10. False, after a message,
// when nobs lies outside 2 ... 4096, delx is not positive, or the mode is
// none of these.
bool dummyprofiles(float startx, float delx, int nobs, float magalt, float grvalt, char mode,
                   gzrange& gz);

// The start-up's messages to the user: an information box titled "Quarne".
// Shows the message; a %s in it is replaced by name.
void startmsg(const char* message, const char* name = "");
