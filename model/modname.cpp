// Model file name and its backup name.
#include <cstring>

#include "model/modfile.h"
#include "workspace/field.h"
#include "workspace/workspace.h"

void ifilename(char (&name)[81]) { fieldtext(name, model.ifile, 80); }

void bakname(char (&out)[84], const char* name) {
  const size_t len = std::strlen(name);
  const char* slash = std::strrchr(name, '/');
  const size_t base = slash != nullptr ? static_cast<size_t>(slash - name) + 1 : 0;
  // The search starts after the last slash, so a dot in a folder name cannot match: dir/a.b/model
  // has base 8, finds no dot and keeps "dir/a.b/".
  const char* dot = std::strchr(name + base, '.');
  size_t keep = dot != nullptr ? static_cast<size_t>(dot - name) + 1 : base;
  if (keep > len) keep = len;
  // 80 kept characters, "bak" and its NUL fill the 84 of out exactly.
  if (keep > 80) keep = 80;
  std::memcpy(out, name, keep);
  std::memcpy(out + keep, "bak", 4);
}
