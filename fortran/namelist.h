// NAMELIST input: reads one group ("$name" or "&name" ... "/", "$", "$end"
// or "&end") into the variables of a table, with the rules of a Fortran
// runtime: text before the group is skipped, names match without regard to
// case, values are separated by commas, blanks or line ends, r*value and r*
// repeat, consecutive commas leave elements unchanged, arrays take a list of
// values or name(i) = value and name(i:j) = values, texts are in single or
// double quotes (a doubled quote stands for one, a line end inside a text
// adds nothing), '!' starts a comment. A name that is not in the table, a
// value of the wrong form or too many values are errors.
//
// The engine knows no names: the caller describes its variables.
//
//   int iave = 1; float vex = 1.0f, xxx[2] = {0, 0}; char hfile[56];
//   const fortran::NamelistItem items[] = {
//       {"iave", fortran::NmlKind::Integer, &iave, 1, 0},
//       {"vex", fortran::NmlKind::Real, &vex, 1, 0},
//       {"xxx", fortran::NmlKind::Real, xxx, 2, 0},
//       {"hfile", fortran::NmlKind::Text, hfile, 1, 56},
//   };
//   fortran::NamelistError err;
//   if (fortran::namelist_read_file(path, "parms", items, 4, &err) != 0)
//     ... err.message says what and where; every variable is unchanged.
//
// On any error nothing is assigned: the input is checked whole first, then
// read again to assign. No heap allocation; input of any size and content.
#pragma once

#include <cstddef>
#include <cstdio>

namespace fortran {

enum class NmlKind : unsigned char { Integer, Real, Text };

// One variable of the group. `address` points to `count` elements: int,
// float, or `length`-character blank-padded fields stored one after another.
// A null address accepts the name and checks its values but keeps none
// (names a group must accept but the program does not use).
struct NamelistItem {
  const char* name;
  NmlKind kind;
  void* address;
  int count;   // 1 for a scalar
  int length;  // characters of one Text element
};

enum NamelistStatus {
  kNmlOk = 0,
  kNmlNoGroup = -1,       // no group of that name before the end of the input
  kNmlUnterminated = -2,  // the input ends inside the group
  kNmlUnknownName = -3,   // a name that is not in the table
  kNmlBadValue = -4,      // a value of the wrong form or kind
  kNmlTooMany = -5,       // more values than elements, or a bad subscript
  kNmlSyntax = -6,        // anything else out of place
  kNmlOpen = -7,          // the file cannot be opened or read
};

struct NamelistError {
  int status = kNmlOk;
  int line = 0;           // line of the input where the error was found
  char message[200] = "";
};

// Reads group `group` from size bytes of text. Returns kNmlOk or a status
// below 0 with err (if given) filled in.
int namelist_read(const char* text, std::size_t size, const char* group,
                  const NamelistItem* items, int nitems, NamelistError* err);

// The same from a file (read twice, so it must be seekable).
int namelist_read_file(const char* path, const char* group, const NamelistItem* items,
                       int nitems, NamelistError* err);

}  // namespace fortran
