// Files replaced whole: write beside, then rename.
#include "workspace/keptfile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

bool keptopen(KeptFile& k, const char* name) {
  k = KeptFile{};
  const size_t n = std::strlen(name);
  // With at most 80 characters, the name and its NUL fit the 96 of k.name, and the 7-character
  // suffix makes 88 bytes at most in the 112 of k.temp.
  if (n == 0 || n > 80) return false;
  std::memcpy(k.name, name, n + 1);
  std::snprintf(k.temp, sizeof k.temp, "%s.XXXXXX", name);
  const int fd = ::mkstemp(k.temp);
  if (fd < 0) return false;
  // The permissions a newly created file would get.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  (void)::fchmod(fd, 0666 & ~mask);
  k.f = ::fdopen(fd, "w");
  if (k.f == nullptr) {
    ::close(fd);
    ::unlink(k.temp);
    return false;
  }
  return true;
}

bool keptclose(KeptFile& k) {
  if (k.f == nullptr) return false;
  bool ok = std::fflush(k.f) == 0 && !std::ferror(k.f);
  ok = ok && ::fsync(::fileno(k.f)) == 0;
  // fclose stands before ok so that the stream is closed even after a failed flush or sync; the
  // rename below then runs only if every step succeeded.
  ok = std::fclose(k.f) == 0 && ok;
  k.f = nullptr;
  ok = ok && std::rename(k.temp, k.name) == 0;
  if (!ok) ::unlink(k.temp);
  return ok;
}

void keptdrop(KeptFile& k) {
  if (k.f != nullptr) std::fclose(k.f);
  k.f = nullptr;
  ::unlink(k.temp);
}
