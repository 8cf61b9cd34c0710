// Growing text buffer: the consumer that collects one formatted command.
// It starts in a 200-byte buffer on the caller's stack, so a command shorter
// than that is composed and evaluated without touching the heap.
#pragma once

struct Mout {
  char zBase[200];  // initial buffer, inside the struct on the caller's stack
  char* zText;      // zBase, or a block from the Tcl allocator after growth
  int nChar;        // characters held, without the NUL
  int nAlloc;       // bytes available at zText
  bool failed;      // an allocation failed; later appends are dropped
};

void mout_init(Mout* p);

// Consumer for vxprintf; arg is a Mout*. The text stays NUL-terminated.
void mout_append(void* arg, const char* z, int n);

// Hands the text over as a block of the Tcl allocator (copied when it still
// lies in zBase) and leaves p empty.
char* mout_take(Mout* p);

// Releases a grown block; p may then be initialised again.
void mout_free(Mout* p);
