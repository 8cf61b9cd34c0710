// The command file (one NAMELIST group parms) on any bytes.
#include <cstdint>
#include <cstring>

#include "session/namepd.h"
#include "tests/fuzz/fuzz_support.h"
#include "workspace/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::setup();
  fuzzsupport::writefile("command.prm", data, size);
  char name[80];
  std::memset(name, ' ', sizeof name);
  std::memcpy(name, "command.prm", 11);
  wsreset();
  namepd(name);
  return 0;
}
