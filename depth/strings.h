// The two description lines of a depth run (string1, string2 of the print
// area), which the Save operation copies to the log.
#pragma once
#include "fortran/format.h"
#include "workspace/profiles.h"

namespace depth {

// Method names of the first line.
namespace methodname {
constexpr const char* msw = "multi-source werner";
constexpr const char* euler = "euler";
constexpr const char* exteul = "extended euler";
constexpr const char* ansig = "analytic signal";
constexpr const char* hgrad = "horizontal gradient";
constexpr const char* locwav = "local wavenumber";
constexpr const char* autocor = "autocorrelation";
constexpr const char* werner = "werner";
}  // namespace methodname

// string1 = "  " + method + " depths - " + the profile's header name;
// string2 = the items rendered with the method's parameter format. Both are
// blank-padded to their 100 characters (a longer text is cut).
void depthstrings(const char* method, const Profile& p, const fortran::Format& fmt2,
                  const fortran::FortranArg* args, int nargs);

template <class... T>
void depthstrings(const char* method, const Profile& p, const fortran::Format& fmt2,
                  const T&... items) {
  const fortran::FortranArg list[] = {fortran::FortranArg(items)..., fortran::FortranArg(0)};
  depthstrings(method, p, fmt2, list, static_cast<int>(sizeof...(T)));
}

}  // namespace depth
