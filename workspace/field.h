// Fixed-length text fields: n characters, blank-padded on the right and not
// NUL-terminated. A field the dialog bridge has filled ends at its first NUL
// instead; both forms are read the same way here.
#pragma once

// True when the field counts as empty: its first character is a blank or a
// NUL (or it has no characters at all).
bool fieldblank(const char* f, int n);

// Characters of the field up to its first NUL, without trailing blanks.
int fieldlen(const char* f, int n);

// Copies src (lsrc characters, up to its first NUL) into dst (ldst
// characters), cut to ldst and blank-padded.
void fieldcopy(char* dst, int ldst, const char* src, int lsrc);

// Sets the field to blanks.
void fieldclear(char* f, int n);

// The field as a NUL-terminated text without trailing blanks (the name a
// file is opened by). out has room for n + 1 characters.
void fieldtext(char* out, const char* f, int n);
