// The depth file quarne.dep and the log quarne.log: opened by the start-up,
// written by the Save operation and the depth methods, closed on exit. Both
// lie in the working directory.
#pragma once
#include <cstdio>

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

// Save's lines in the two files (putsavedrecord, putlogentry below).
bool depsave(const char (&rec)[136], int isoln);
bool logsave(int isoln, const char* string1, const char* string2);

// The length of quarne.dep, and its return to such a length: a Save that
// fails part-way takes back the records it had written (false when it could
// not).
long depmark();
bool deprollback(long mark);

// Closes both (on exit); harmless when they are not open.
void closedepfiles();

// The lines Save writes, for any file (the command-line depth runner writes
// the same): the column-header line; a record rec of quarne.tmp (136
// characters) with its index columns 108 ... 112 replaced by the save index
// isoln; the log entry of a Save, "index = " isoln and the run's two
// description lines (100 characters each; NULs count as blanks). False when
// the file could not be written.
constexpr int deprecordlen = 136;
bool putdepheader(std::FILE* f);
bool putsavedrecord(std::FILE* f, const char (&rec)[deprecordlen], int isoln);
bool putlogentry(std::FILE* f, int isoln, const char* string1, const char* string2);
