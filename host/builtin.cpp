// The built-in file set: files compiled into the executable or registered at
// run time, found by name without regard to letter case and with "\" and "/"
// as the same separator.
#include "host/builtin.h"

#include <cstdint>
#include <cstring>
#include <tcl.h>

#include "host/builtin_names.h"

namespace {

constexpr int kBuckets = 71;
EtFile* Et_FileHashTable[kBuckets];
unsigned char charTrans[256];
bool already_run = false;

}  // namespace

// Links the compiled-in records into the table once, in the order given, so
// that a later record of an equal name hides an earlier one.
void FilenameHashInit() {
  if (already_run) return;
  already_run = true;
  for (int c = 0; c < 256; c++) charTrans[c] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; c++) charTrans[c] = static_cast<unsigned char>(c - 'A' + 'a');
  charTrans['\\'] = '/';
  for (EtFile* p = Et_FileSet; p->zName; p++) {
    int h = FilenameHash(p->zName);
    p->pNext = Et_FileHashTable[h];
    Et_FileHashTable[h] = p;
  }
}

int FilenameHash(const char* zName) {
  FilenameHashInit();
  uint32_t h = 0;
  for (const unsigned char* s = reinterpret_cast<const unsigned char*>(zName); *s; s++) {
    int32_t t = static_cast<signed char>(charTrans[*s]);
    h = (h << 5) ^ h ^ static_cast<uint32_t>(t);
  }
  if (h & 0x80000000u) h = 0u - h;
  return static_cast<int>(h % kBuckets);
}

bool FilenameCmp(const char* zStored, const char* zName) {
  FilenameHashInit();
  const unsigned char* a = reinterpret_cast<const unsigned char*>(zStored);
  const unsigned char* b = reinterpret_cast<const unsigned char*>(zName);
  for (;; a++, b++) {
    if (charTrans[*a] != charTrans[*b]) return false;
    if (*a == 0) return true;
  }
}

EtFile* FindBuiltinRecord(const char* zName) {
  if (!zName) return nullptr;
  for (EtFile* p = Et_FileHashTable[FilenameHash(zName)]; p; p = p->pNext) {
    if (FilenameCmp(p->zName, zName)) return p;
  }
  return nullptr;
}

const char* FindBuiltinFile(const char* zName, int* pSize) {
  EtFile* p = FindBuiltinRecord(zName);
  if (!p) return nullptr;
  if (pSize) *pSize = p->nData;
  return p->zData;
}

void Et_NewBuiltinFile(const char* zName, const char* zData, int nData) {
  FilenameHashInit();
  size_t n = std::strlen(zName) + 1;
  // One block: the record, then its copy of the name.
  char* block = Tcl_AttemptAlloc(static_cast<unsigned>(sizeof(EtFile) + n));
  if (!block) return;
  EtFile* p = reinterpret_cast<EtFile*>(block);
  char* copy = block + sizeof(EtFile);
  std::memcpy(copy, zName, n);
  p->zName = copy;
  p->zData = zData;
  p->nData = nData;
  int h = FilenameHash(copy);
  p->pNext = Et_FileHashTable[h];
  Et_FileHashTable[h] = p;
  // Paths already looked up may be cached as disk files; look again.
  Tcl_FSMountsChanged(nullptr);
}
