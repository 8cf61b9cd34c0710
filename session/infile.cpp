// Input files: only regular files are read, so that no name can make the
// start-up wait for a writer or read without end.
#include "session/infile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* openinput(const char* name) {
  if (name == nullptr || name[0] == '\0') return nullptr;
  // O_NONBLOCK: opening a FIFO for reading would otherwise block until a
  // writer appears; it is cleared again once the file is known to be regular.
  int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "r");
  if (f == nullptr) ::close(fd);
  return f;
}
