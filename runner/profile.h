// One profile of a batch: read into the workspace as the start-up reads
// it, then each chosen method run on it, the records of each run written
// as Save writes them (under save indices 1, 2, ... in the order of the
// methods) and the run's log entry as Save logs it.
#pragma once
#include <cstdio>
#include <string>

#include "runner/methods.h"

namespace runner {

struct Batch {
  int code = kmag;                   // kmag or kgrav: what the profile files hold
  const MethodEntry* method[16]{};   // the runs, in order
  int nmethods = 0;
};

// What one profile gave.
struct Outcome {
  int solutions = 0;    // records written
  std::string error;    // one line; empty when every run was made
  bool loaded = false;  // the profile was read (else no run was made)
};

// Reads the profile file `path` and runs the batch's methods on it. dep
// receives the records (with a line "# <path>  index = <n> ..." before each
// run's records when headers is true), log the log entries (may be null).
// The workspace must hold the command file's values; the profile's arrays
// and view are overwritten (one profile per process).
Outcome runprofile(const char* path, const Batch& b, std::FILE* dep, std::FILE* log,
                   bool headers);

}  // namespace runner
