// The number forms of the MORVEL model file, rendered by the Fortran edit
// formats of fortran/format.h:
//   corner         (2G16.6)                                   32 characters
//   property line  (1X,F6.3,1X,1PG11.3,1X,0PF8.2,1X,F8.2,1X,1PG11.3,
//                   1X,0PF6.1,1X,F6.1,' >P',I2)               68 characters
//   corner lines   (10I4) while more than ten remain, then
//                   (nI4,' >B',I2) for the last n (1 ... 10)
// The scale factor 1P gives the exponent form of the two G fields one digit
// before the point (0.001 as 1.000E-03); 0P after each keeps the F fields
// unscaled.
#pragma once
#include <cstdio>

constexpr int kcorrec = 32;   // a corner line, and a record of quarne.cor
constexpr int kbodrec = 68;   // a body line as the model file holds it

// Corner (x, z) in rec[0 .. 31], NUL after it.
void cornerform(char (&rec)[kcorrec + 1], float x, float z);

// Property line of body ibody in line[0 .. 67], NUL after it.
void propform(char (&line)[kbodrec + 1], float rho, float sus, float pl1, float pl2,
              float rem1, float rem2, float rem3, int ibody);

// The corner lines of body ibody (corner numbers list[0 .. n-1]) written to f,
// each followed by a newline. A list of no corners gives the line " >B" and
// the body number alone. Returns false when a write fails.
bool cornerlines(std::FILE* f, const int* list, int n, int ibody);
