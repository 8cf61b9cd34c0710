// What the two overlay targets share: the input as the named overlay file,
// drawn into a section window through the geology routine, and each of its
// lines given to the line reader the way the drawing reads them (a line end
// ends a line, a carriage return before it is dropped, characters past the
// 4096th are not read).
#pragma once
#include <cstdint>
#include <cstring>

#include "tests/fuzz/fuzz_support.h"
#include "view/overlay.h"
#include "workspace/workspace.h"

namespace fuzzoverlay {

// Calls check(line, len) for each line of the input.
template <class Check>
void eachline(const uint8_t* data, size_t size, Check check) {
  static char line[4096];
  size_t i = 0;
  while (i < size) {
    int n = 0;
    while (i < size && data[i] != '\n') {
      if (n < 4096) line[n++] = static_cast<char>(data[i]);
      ++i;
    }
    ++i;
    if (n > 0 && line[n - 1] == '\r') --n;
    check(line, n);
  }
}

// Draws the input as the geology file (geo true) or the cross-section file.
inline void draw(const uint8_t* data, size_t size, bool geo) {
  fuzzsupport::setup();
  fuzzsupport::writefile("overlay.txt", data, size);
  pscale.xmin = 0.0f;
  pscale.xmax = 100.0f;
  pscale.zmin = 0.0f;
  pscale.zmax = 10.0f;
  char named[80], blank[80];
  std::memset(named, ' ', sizeof named);
  std::memset(blank, ' ', sizeof blank);
  std::memcpy(named, "overlay.txt", 11);
  if (geology(geo ? named : blank, geo ? blank : named) != 0) std::abort();
}

}  // namespace fuzzoverlay
