// Solution files: quarne.tmp holds the records of the latest depth run, one
// record a line. A run opens it once its dialog has been accepted, writes
// its records from the start of the file and closes it at its end. Closing
// after writing cuts the file after the last record written, so it holds
// exactly this run's records; a run that writes nothing leaves the previous
// contents in place.
#pragma once
#include <cstdio>

#include "depth/record.h"

namespace depth {

constexpr const char* solname = "quarne.tmp";

enum class SolStatus {
  unknown,  // keep the old records until the first new one is written
  replace,  // empty the file at once
};

struct SolFile {
  std::FILE* f = nullptr;
  bool written = false;
};

// The solution file of the depth runs, quarne.tmp in the working directory.
extern SolFile soltmp;

// Opens (creating when absent) the file `name`; false when it cannot be
// opened. An open file is closed first.
bool solopen(SolFile& sf, const char* name, SolStatus status);
// Writes one record as the next line; false when the file is not open or
// the record could not be rendered or written.
bool solput(SolFile& sf, const Solution& s);
// Closes the file, cutting it after the last record written; harmless when
// it is not open.
void solclose(SolFile& sf);

// The solution file opened for one run and closed on every path out of it.
class SolutionRun {
 public:
  explicit SolutionRun(SolStatus status = SolStatus::unknown);
  ~SolutionRun();
  SolutionRun(const SolutionRun&) = delete;
  SolutionRun& operator=(const SolutionRun&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// The message of a solution file that cannot be opened.
void solopenmessage();

}  // namespace depth
