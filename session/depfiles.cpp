// quarne.dep and quarne.log.
#include "session/depfiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "depth/deplog.h"

namespace {

std::FILE* depfile = nullptr;
std::FILE* logfile = nullptr;
bool logfresh = false;  // the log still holds an earlier run's contents

// The column headers of the solution records, ending in columns 9, 21, 35,
// 45, 55, 66, 75, 82, 90, 101, 106, 113, 120, 128 and 136.
const fortran::Format& header() {
  static const fortran::Format f(
      "(8X,'X',11X,'Y',10X,'dist',6X,'elev',5X,'depth',3X,'function',1X,'OMstrike',"
      "2X,'OMdip',2X,'GMSdip',3X,'physprop',3X,'si',2X,'index',1X,'method',2X,"
      "'source',2X,'target')");
  return f;
}

bool put(std::FILE* f, const fortran::Format& fmt, const fortran::FortranArg* args, int nargs) {
  if (f == nullptr) return false;
  if (fortran::fortran_fwrite(f, fmt, args, nargs) < 0) return false;
  return std::fflush(f) == 0 && !std::ferror(f);
}

}  // namespace

bool opendepfiles() {
  closedepfiles();
  depfile = std::fopen("quarne.dep", "w");
  // No truncation yet: a run that writes no log entry leaves the old log.
  int fd = ::open("quarne.log", O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0) {
    logfile = ::fdopen(fd, "w");
    if (logfile == nullptr) ::close(fd);
  }
  logfresh = logfile != nullptr;
  depth::depthlog = logfile != nullptr ? logwrite : nullptr;
  bool ok = depfile != nullptr && logfile != nullptr;
  if (depfile != nullptr && !put(depfile, header(), nullptr, 0)) ok = false;
  return ok;
}

bool depopen() { return depfile != nullptr; }
bool logopen() { return logfile != nullptr; }

bool depwrite(const fortran::Format& fmt, const fortran::FortranArg* args, int nargs) {
  return put(depfile, fmt, args, nargs);
}

bool logwrite(const fortran::Format& fmt, const fortran::FortranArg* args, int nargs) {
  if (logfile == nullptr) return false;
  if (logfresh) {
    // The run's first entry replaces what an earlier run wrote.
    if (::ftruncate(::fileno(logfile), 0) != 0) return false;
    std::rewind(logfile);
    logfresh = false;
  }
  return put(logfile, fmt, args, nargs);
}

long depmark() {
  if (depfile == nullptr || std::fflush(depfile) != 0) return -1;
  return std::ftell(depfile);
}

bool deprollback(long mark) {
  if (depfile == nullptr || mark < 0) return false;
  std::clearerr(depfile);
  // What a failed write left in the buffer is dropped with the records.
  std::fflush(depfile);
  std::clearerr(depfile);
  return ::ftruncate(::fileno(depfile), mark) == 0 && std::fseek(depfile, mark, SEEK_SET) == 0;
}

void closedepfiles() {
  if (depfile != nullptr) std::fclose(depfile);
  if (logfile != nullptr) std::fclose(logfile);
  depfile = logfile = nullptr;
  logfresh = false;
  depth::depthlog = nullptr;
}
