// A model file read one line (record) at a time into a fixed buffer, with the
// three moves a Fortran sequential unit offers its reader: the next record,
// back over the record just read, and rewind. Nothing here allocates.
#pragma once
#include <cstdio>

// Longest line a model file may hold: the counting pass sees only the first
// 200 characters of a line, so a longer one could not be read consistently.
constexpr int kmfline = 200;

enum mfstatus {
  kmfok = 0,
  kmfeof = 1,      // no more lines
  kmferror = 2,    // the system reported a read error
};

struct mfreader {
  std::FILE* f = nullptr;
  char line[kmfline + 1] = {};  // the current line, NUL-terminated, no newline
  int len = 0;                  // its characters (a trailing CR removed)
  long pos = 0;                 // file offset of the current line
  long next = 0;                // file offset of the line after it
  bool again = false;           // mfback: deliver the current line once more
};

// Opens a regular file for reading; false when it cannot be opened.
bool mfopen(mfreader& r, const char* path);
void mfclose(mfreader& r);

// Reads the next line into r.line, tabs turned into blanks. A line longer than kmfline characters is
// cut there (the rest of it is skipped); mfscan refuses such files first.
int mfnext(mfreader& r);

// The next mfnext delivers the current line again.
void mfback(mfreader& r);

// Back to the first line.
void mfrewind(mfreader& r);

// What a whole-file check found.
enum mfscanstatus {
  kmfscanok = 0,
  kmfscanlong = 1,    // a line longer than kmfline characters
  kmfscanbinary = 2,  // a NUL or another control character: not a text file
  kmfscanerror = 3,   // a read error
};

// Checks every line of the file, then rewinds it. Tab, CR, vertical tab and
// form feed are text; the other control characters below 32 and DEL are not.
// line receives the number of the first offending line.
int mfscan(mfreader& r, long& line);
