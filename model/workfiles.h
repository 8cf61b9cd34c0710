// The two work files that mirror the model while it is open, in the working
// directory:
//   quarne.cor  direct access: record k (32 characters, no line end) holds
//               corner k as (2G16.6); records beyond ncor are never read.
//   quarne.bod  the body section of the model file, one line per record.
// Both stay open while a model is open; every function opens its file again
// when it has been closed (by writemod, for instance), so that they always
// reflect the workspace. Errors of the work files are not reported: they
// return false and leave the file as it was.
#pragma once
#include <cstdio>

#include "model/modform.h"

extern const char* const kcorfile;  // "quarne.cor"
extern const char* const kbodfile;  // "quarne.bod"

// True when name is (or would be) one of the two work files, which cannot
// serve as a model file; kworkfilemsg says so.
bool isworkfile(const char* name);
extern const char* const kworkfilemsg;

// Corner work file: opened for reading and writing, created when absent.
bool coropen();
void corclose();
// Writes corner k (1 ... 712) as record k.
bool corput(int k, float x, float z);
// Reads record k as its 32 characters (NUL after them).
bool corget(int k, char (&rec)[kcorrec + 1]);
// Reads record k back as numbers, with the six significant digits it holds.
bool corget(int k, float& x, float& z);

// Body work file.
// A new, empty file (an old one is replaced).
bool bodnew();
// Closes the file; with remove it is also deleted.
void bodclose(bool remove);
// The open file (opened when closed), positioned at its end for appending.
std::FILE* bodappend();
// The open file (opened when closed), positioned at its start for reading.
std::FILE* bodrewind();

// Rewrites the body work file from the workspace: the property line and the
// corner lines of each of the nbod bodies; nothing when nbod is 0.
void writebod();
