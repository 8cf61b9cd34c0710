// The start-up version check against the Tcl library actually loaded.
#include <gtest/gtest.h>

#include <string>

#include "host/host.h"

namespace {

TEST(Version, HeaderVersionMustMatchTheLibrary) {
  Tcl_Interp* interp = Tcl_CreateInterp();
  EXPECT_EQ(Et_CheckVersion(interp, TCL_VERSION), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Et_CheckVersion(interp, "8.4"), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, std::string("Error: Tcl header version (8.4) does not match  Tcl library (") +
                     TCL_VERSION + ")\n");
  // A longer version with the same start is not the same version.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Et_CheckVersion(interp, TCL_VERSION "1"), 1);
  testing::internal::GetCapturedStderr();
  Tcl_DeleteInterp(interp);
}

}  // namespace
