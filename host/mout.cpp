// Growing text buffer for formatted commands.
#include "host/mout.h"

#include <climits>
#include <cstring>
#include <tcl.h>

// Text collects in zBase until it no longer fits, then moves to a Tcl heap block. zText == zBase
// tells the two states apart, so a Mout must not be copied bytewise while in use. Taking or
// freeing the text returns to this empty state.
void mout_init(Mout* p) {
  p->zBase[0] = 0;
  p->zText = p->zBase;
  p->nChar = 0;
  p->nAlloc = static_cast<int>(sizeof(p->zBase));
  p->failed = false;
}

void mout_append(void* arg, const char* z, int n) {
  Mout* p = static_cast<Mout*>(arg);
  if (p->failed || n <= 0) return;
  // The extra 1 is the NUL: with 150 held in 200 bytes, a run of 49 fits, while 50 needs 201 and
  // grows to 251.
  if (static_cast<long long>(p->nChar) + n + 1 > p->nAlloc) {
    // Room for twice the new run, so a command built from many small runs
    // grows only a few times.
    long long want = static_cast<long long>(p->nChar) + 2LL * n + 1;
    if (want > INT_MAX) {
      p->failed = true;
      return;
    }
    char* grown;
    if (p->zText == p->zBase) {
      grown = Tcl_AttemptAlloc(static_cast<unsigned>(want));
      if (grown) std::memcpy(grown, p->zBase, p->nChar + 1);
    } else {
      grown = Tcl_AttemptRealloc(p->zText, static_cast<unsigned>(want));
    }
    if (!grown) {
      p->failed = true;
      return;
    }
    p->zText = grown;
    p->nAlloc = static_cast<int>(want);
  }
  std::memcpy(p->zText + p->nChar, z, n);
  p->nChar += n;
  p->zText[p->nChar] = 0;
}

char* mout_take(Mout* p) {
  char* z = p->zText;
  if (z == p->zBase) {
    z = Tcl_Alloc(p->nChar + 1);
    std::memcpy(z, p->zBase, p->nChar + 1);
  }
  mout_init(p);
  return z;
}

void mout_free(Mout* p) {
  if (p->zText != p->zBase) Tcl_Free(p->zText);
  mout_init(p);
}
