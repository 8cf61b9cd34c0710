// The command file: one NAMELIST group parms ("$parms" or "&parms" ... "$"
// or "/"), read into the run parameters. The group accepts 49 names; ten are
// used (mfile, gfile, hfile, iave, jave, efield, einc, edec, azmuth, vex),
// the others belong to command files of the MORVEL modelling program and are
// accepted and ignored. Any other name makes the file erroneous.
#pragma once

enum namepdstatus {
  knamepdok = 0,
  knamepdopen = 1,   // the named file cannot be opened
  knamepderror = 2,  // the file holds no valid group parms
};

// Sets the defaults (mfile, grfile, hfile blank, efield = einc = edec = 0,
// azmuth 0, iave = jave = 1, vex = 1.0), then reads the command file cf (a
// blank-padded field of 80 characters) unless it is blank, and copies
// efield, einc, edec into ef. On an error nothing is taken from the file.
int namepd(const char (&cf)[80]);
