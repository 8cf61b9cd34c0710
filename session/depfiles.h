// The depth file quarne.dep and the log quarne.log: opened by the start-up,
// written by the Save operation and the depth methods, closed on exit. Both
// lie in the working directory.
#pragma once
#include "fortran/format.h"

// Opens both files, creating them when absent, and writes the column-header
// line of quarne.dep, which replaces what an earlier run left there.
// quarne.log keeps its earlier contents until this run's first entry replaces
// them. False when a file cannot be opened; the other may still be open.
bool opendepfiles();

// Whether each file is open.
bool depopen();
bool logopen();

// Writes records with a Fortran format (one line per record), flushed at
// once. False when the file is not open or the records could not be written.
bool depwrite(const fortran::Format& fmt, const fortran::FortranArg* args, int nargs);
bool logwrite(const fortran::Format& fmt, const fortran::FortranArg* args, int nargs);

// The length of quarne.dep, and its return to such a length: a Save that
// fails part-way takes back the records it had written (false when it could
// not).
long depmark();
bool deprollback(long mark);

// Closes both (on exit); harmless when they are not open.
void closedepfiles();
