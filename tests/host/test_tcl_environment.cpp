// Initialises the Tcl library once for every host test (encodings, allocator,
// the library path that Tcl_Init searches).
#include <gtest/gtest.h>
#include <tcl.h>

namespace {
class TclLibrary : public ::testing::Environment {
 public:
  void SetUp() override { Tcl_FindExecutable(nullptr); }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new TclLibrary);
}  // namespace
