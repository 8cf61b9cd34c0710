// The command file's group parms as a NAMELIST table (49 names, in the order
// of namelist_oracle.f90), with the defaults and the listing that the
// reference program uses: variable j gets text "d<j>", integer 100*j, real
// j + 0.25, arrays (j + 0.25, -(j + 0.5)).
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fortran/namelist.h"

// The count is the number of array elements, 1 for a scalar. The length is the declared character
// length and is 0 for numbers.
struct ParmsShape {
  const char* name;
  fortran::NmlKind kind;
  int count;
  int length;
};

inline const std::vector<ParmsShape>& parms_shape() {
  using K = fortran::NmlKind;
  // The position in this list selects the storage in Parms and fixes the defaults, so moving an
  // entry changes its values: compon is the 22nd and gets its text from "d22".
  static const std::vector<ParmsShape> shape = {
      {"mfile", K::Text, 1, 56},   {"gfile", K::Text, 1, 56},   {"hfile", K::Text, 1, 56},
      {"iave", K::Integer, 1, 0},  {"jave", K::Integer, 1, 0},  {"efield", K::Real, 1, 0},
      {"einc", K::Real, 1, 0},     {"edec", K::Real, 1, 0},     {"azmuth", K::Real, 1, 0},
      {"vex", K::Real, 1, 0},      {"ifmtg", K::Text, 1, 56},   {"ifmth", K::Text, 1, 56},
      {"ofmtg", K::Text, 1, 56},   {"ofmth", K::Text, 1, 56},   {"title1", K::Text, 1, 56},
      {"title2", K::Text, 1, 56},  {"title3", K::Text, 1, 56},  {"titlx", K::Text, 1, 20},
      {"titlz", K::Text, 1, 20},   {"titlg", K::Text, 1, 20},   {"titlh", K::Text, 1, 20},
      {"compon", K::Text, 1, 1},   {"istatn", K::Integer, 1, 0}, {"iparsh", K::Integer, 1, 0},
      {"labelv", K::Integer, 1, 0}, {"numbod", K::Integer, 1, 0}, {"iplotr", K::Integer, 1, 0},
      {"lintx", K::Integer, 1, 0}, {"lintz", K::Integer, 1, 0}, {"lintg", K::Integer, 1, 0},
      {"linth", K::Integer, 1, 0}, {"plenth", K::Real, 1, 0},   {"xlimit", K::Real, 1, 0},
      {"ylimit", K::Real, 1, 0},   {"sizea", K::Real, 1, 0},    {"sizet", K::Real, 1, 0},
      {"sizel", K::Real, 1, 0},    {"xscale", K::Real, 1, 0},   {"adelx", K::Real, 1, 0},
      {"zscale", K::Real, 1, 0},   {"adelz", K::Real, 1, 0},    {"gscale", K::Real, 1, 0},
      {"adelg", K::Real, 1, 0},    {"hscale", K::Real, 1, 0},   {"adelh", K::Real, 1, 0},
      {"xxx", K::Real, 2, 0},      {"zzz", K::Real, 2, 0},      {"ggg", K::Real, 2, 0},
      {"hhh", K::Real, 2, 0},
  };
  return shape;
}

// Storage for the 49 variables and the table that points at it.
struct Parms {
  // Each variable has a slot in all three arrays, and its kind decides which one is used. The
  // bounds must cover the 49 entries and the longest text, 56.
  char text[49][56];
  int ints[49];
  float reals[49][2];
  std::vector<fortran::NamelistItem> items;

  Parms() {
    const auto& s = parms_shape();
    for (size_t j = 0; j < s.size(); ++j) {
      // The items point into this object's own arrays, so the table is valid only while the object
      // lives and stays where it is. The casts give the three branches one common type.
      void* a = s[j].kind == fortran::NmlKind::Text      ? static_cast<void*>(text[j])
                : s[j].kind == fortran::NmlKind::Integer ? static_cast<void*>(&ints[j])
                                                         : static_cast<void*>(reals[j]);
      items.push_back({s[j].name, s[j].kind, a, s[j].count, s[j].length});
    }
    defaults();
  }

  void defaults() {
    const auto& s = parms_shape();
    for (size_t j = 0; j < s.size(); ++j) {
      int n = static_cast<int>(j) + 1;
      char d[16];
      std::snprintf(d, sizeof d, "d%d", n);
      std::memset(text[j], ' ', 56);
      // The text is cut to the declared length: compon has length 1, so "d22" is stored as "d".
      // Numbers have length 0 and take the 56 instead; their text slot isn't listed.
      std::memcpy(text[j], d, std::min<size_t>(std::strlen(d), s[j].length > 0 ? s[j].length : 56));
      ints[j] = 100 * n;
      // Quarters and halves of this size are exact in a float, so the bit patterns in the listing
      // don't depend on rounding.
      reals[j][0] = n + 0.25f;
      reals[j][1] = -(n + 0.5f);
    }
  }

  // The values aren't reset first; call defaults() before reusing an object for another file.
  int read(const char* path, fortran::NamelistError* err) {
    return fortran::namelist_read_file(path, "parms", items.data(), static_cast<int>(items.size()), err);
  }

  // name=value lines as the reference program writes them.
  std::string dump() const {
    const auto& s = parms_shape();
    std::string out;
    char line[128];
    for (size_t j = 0; j < s.size(); ++j) {
      unsigned b0, b1;
      // Reals are listed by their bits, so that even a difference in the last place shows. The
      // default of efield, 6.25, appears as 40C80000.
      std::memcpy(&b0, &reals[j][0], 4);
      std::memcpy(&b1, &reals[j][1], 4);
      switch (s[j].kind) {
        case fortran::NmlKind::Text:
          out += std::string(s[j].name) + "=[" + std::string(text[j], s[j].length) + "]\n";
          // The text went straight to the result. Falling through to the append below would add
          // whatever the line buffer last held.
          continue;
        case fortran::NmlKind::Integer:
          std::snprintf(line, sizeof line, "%s=%d\n", s[j].name, ints[j]);
          break;
        case fortran::NmlKind::Real:
          if (s[j].count == 1)
            std::snprintf(line, sizeof line, "%s=%08X\n", s[j].name, b0);
          else
            std::snprintf(line, sizeof line, "%s=%08X %08X\n", s[j].name, b0, b1);
          break;
      }
      out += line;
    }
    return out;
  }
};
