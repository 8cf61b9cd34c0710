// Writing a file the user keeps (the model file, the calculated profiles):
// the text goes to a new file beside it, which takes the file's name only
// once it is complete and on disk. A failure part-way (a full disk, a write
// error) leaves the old file as it was and the new text nowhere.
#pragma once
#include <cstdio>

struct KeptFile {
  std::FILE* f = nullptr;   // where to write, nullptr when the open failed
  char name[96] = {};       // the file's own name
  char temp[112] = {};      // the new file beside it
};

// Opens the new file beside name (names longer than 80 characters fail).
// False, with nothing created, when it cannot be made.
bool keptopen(KeptFile& k, const char* name);

// Completes the file: flushed, synced and renamed over the old one. False,
// with the old file untouched and the new one removed, when any write or the
// rename failed.
bool keptclose(KeptFile& k);

// Gives the new file up: removed, the old one untouched.
void keptdrop(KeptFile& k);
