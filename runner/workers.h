// The batch over many profiles: worker processes, one per profile and at
// most `jobs` at a time (the depth computations keep their work space in
// fixed arrays, one run per process), their outputs handed on in the order
// of the input, a progress bar on standard error when it is a terminal.
#pragma once
#include <string>
#include <vector>

#include "runner/profile.h"

namespace runner {

struct Plan {
  Batch batch;
  std::vector<std::string> paths;  // the profile files, in order
  std::string outdir;              // one .dep and .log per profile here; empty: stdout
  int jobs = 1;
  bool progress = false;
};

// The file a profile's records go to in outdir: its name without folder
// and last extension, then ext.
std::string outname(const std::string& outdir, const std::string& path, const char* ext);

// Runs the plan; returns the number of profiles that failed (each has its
// one-line message on standard error).
int runall(const Plan& plan);

}  // namespace runner
