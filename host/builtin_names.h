// Name matching of the built-in file set, shared by the lookup and the
// virtual file system that serves the files to Tcl.
#pragma once

#include "host/builtin.h"

// Builds the translation table and links the compiled-in set (first call only).
void FilenameHashInit();

// Bucket of a name in the 71-chain table.
int FilenameHash(const char* zName);

// True when the names are equal after translation (letters to lower case,
// backslash to slash).
bool FilenameCmp(const char* zStored, const char* zName);

// The record that a name finds (the latest registered of equal names).
EtFile* FindBuiltinRecord(const char* zName);
