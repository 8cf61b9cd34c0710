// quarne.dep and quarne.log.
#include "session/depfiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "depth/deplog.h"
#include "workspace/field.h"

namespace {

// Null means closed; the functions below test for it and return false instead of writing.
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

// The flush makes a write error show up in this call, not at a later record or at the close. args
// may be null when nargs is 0, as for the header line.
bool put(std::FILE* f, const fortran::Format& fmt, const fortran::FortranArg* args, int nargs) {
  if (f == nullptr) return false;
  if (fortran::fortran_fwrite(f, fmt, args, nargs) < 0) return false;
  return std::fflush(f) == 0 && !std::ferror(f);
}

}  // namespace

bool opendepfiles() {
  // A repeated start-up must not lose the streams it already holds.
  closedepfiles();
  depfile = std::fopen("quarne.dep", "w");
  // No truncation yet: a run that writes no log entry leaves the old log.
  int fd = ::open("quarne.log", O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0) {
    // Unlike fopen, fdopen with "w" does not truncate, so the old log survives until logready
    // empties it. If it fails, no stream owns fd, which is then closed directly.
    logfile = ::fdopen(fd, "w");
    if (logfile == nullptr) ::close(fd);
  }
  logfresh = logfile != nullptr;
  // The depth code reaches the log through this pointer, which stays null while there is no log.
  depth::depthlog = logfile != nullptr ? logwrite : nullptr;
  bool ok = depfile != nullptr && logfile != nullptr;
  if (depfile != nullptr && !putdepheader(depfile)) ok = false;
  return ok;
}

bool depopen() { return depfile != nullptr; }
bool logopen() { return logfile != nullptr; }

bool depwrite(const fortran::Format& fmt, const fortran::FortranArg* args, int nargs) {
  return put(depfile, fmt, args, nargs);
}

// The log ready for an entry: the run's first entry replaces what an
// earlier run wrote.
bool logready() {
  if (logfile == nullptr) return false;
  if (logfresh) {
    // The flag is cleared only after the truncation worked, so after a failure the next entry
    // tries again before anything is written.
    if (::ftruncate(::fileno(logfile), 0) != 0) return false;
    std::rewind(logfile);
    logfresh = false;
  }
  return true;
}

bool logwrite(const fortran::Format& fmt, const fortran::FortranArg* args, int nargs) {
  return logready() && put(logfile, fmt, args, nargs);
}

bool depsave(const char (&rec)[deprecordlen], int isoln) {
  return depfile != nullptr && putsavedrecord(depfile, rec, isoln);
}

bool logsave(int isoln, const char* string1, const char* string2) {
  return logready() && putlogentry(logfile, isoln, string1, string2);
}

long depmark() {
  // Buffered records must reach the file first, so that its real length covers the mark. A result
  // of -1 makes deprollback refuse.
  if (depfile == nullptr || std::fflush(depfile) != 0) return -1;
  return std::ftell(depfile);
}

bool deprollback(long mark) {
  if (depfile == nullptr || mark < 0) return false;
  std::clearerr(depfile);
  // What a failed write left in the buffer is dropped with the records.
  std::fflush(depfile);
  std::clearerr(depfile);
  // Truncating does not move the write position; without the seek the next record would land
  // beyond the new end and leave a gap.
  return ::ftruncate(::fileno(depfile), mark) == 0 && std::fseek(depfile, mark, SEEK_SET) == 0;
}

void closedepfiles() {
  if (depfile != nullptr) std::fclose(depfile);
  if (logfile != nullptr) std::fclose(logfile);
  // Clearing the pointers makes a second close harmless and lets opendepfiles start afresh.
  depfile = logfile = nullptr;
  logfresh = false;
  depth::depthlog = nullptr;
}

bool putdepheader(std::FILE* f) { return put(f, header(), nullptr, 0); }

bool putsavedrecord(std::FILE* f, const char (&rec)[deprecordlen], int isoln) {
  // Columns of the record around the I5 index field (108 ... 112).
  constexpr int kbefore = 107;
  constexpr int kindexw = 5;
  // 136 - 107 - 5 = 24, the width of A24 below. The tail starts at rec + 112, which is column 113;
  // an isoln of 7 becomes four blanks and a 7 in columns 108 to 112.
  constexpr int kafter = deprecordlen - kbefore - kindexw;
  static const fortran::Format kcopy("(A107,I5,A24)");
  const fortran::FortranArg items[] = {fortran::FortranArg(rec, kbefore), isoln,
                                       fortran::FortranArg(rec + kbefore + kindexw, kafter)};
  return put(f, kcopy, items, 3);
}

bool putlogentry(std::FILE* f, int isoln, const char* string1, const char* string2) {
  static const fortran::Format kindex("('index = ',I4)");
  static const fortran::Format kline("(A)");
  const fortran::FortranArg index[] = {isoln};
  if (!put(f, kindex, index, 1)) return false;
  char line[100];
  const fortran::FortranArg one[] = {fortran::FortranArg(line, 100)};
  // One buffer serves both description lines, so the first must be written before the second is
  // copied in.
  fieldcopy(line, 100, string1, 100);
  if (!put(f, kline, one, 1)) return false;
  fieldcopy(line, 100, string2, 100);
  return put(f, kline, one, 1);
}
