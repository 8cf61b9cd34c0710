// Built-in files: scripts and resources compiled into the program and served
// to Tcl as if they were files on disk.
#pragma once

struct EtFile {
  const char* zName;  // name as scripts ask for it
  const char* zData;  // contents, followed by a NUL byte
  int nData;          // bytes of contents, without the NUL
  EtFile* pNext;      // next record in the same hash chain
};

// The compiled-in file set of the executable, ended by a record with no name.
// Each executable defines its own (generated from ui/ at build time).
extern EtFile Et_FileSet[];

// Registers a file; the data is not copied, the name is.
void Et_NewBuiltinFile(const char* zName, const char* zData, int nData);

// Data of the matching built-in file or nullptr; stores the size when asked.
const char* FindBuiltinFile(const char* zName, int* pSize = nullptr);
