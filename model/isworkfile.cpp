// Whether a model file name names one of the work files.
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <initializer_list>

#include "model/workfiles.h"

const char* const kworkfilemsg = "quarne.cor and quarne.bod are work files, not model files";

namespace {

bool samefile(const char* a, const char* b) {
  struct stat sa, sb;
  return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// The folder of name (up to its last '/') is the working directory.
bool inworkdir(const char* name) {
  const char* slash = std::strrchr(name, '/');
  if (slash == nullptr) return true;
  char dir[PATH_MAX];
  const size_t n = static_cast<size_t>(slash - name);
  if (n >= sizeof dir) return false;
  std::memcpy(dir, name, n);
  dir[n] = '\0';
  return samefile(n == 0 ? "/" : dir, ".");
}

}  // namespace

bool isworkfile(const char* name) {
  for (const char* w : {kcorfile, kbodfile}) {
    if (samefile(name, w)) return true;
    const char* slash = std::strrchr(name, '/');
    const char* base = slash != nullptr ? slash + 1 : name;
    if (std::strcmp(base, w) == 0 && inworkdir(name)) return true;
  }
  return false;
}
