// Command bridge: the result buffer filled by GvResults, the escaping of the
// core's blank-padded fields for Tcl words, and the fatal-error exit.
#include "host/bridge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

char* gvResult = nullptr;

int ET_COMMAND_GvResults(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
  if (argc != 2) {
    Tcl_SetResult(interp, const_cast<char*>("Illegal call, should be GvResults <result>"), TCL_STATIC);
    return TCL_ERROR;
  }
  std::free(gvResult);
  gvResult = nullptr;
  size_t n = std::strlen(argv[1]) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (!copy) GvFatalError("Failed to allocate memory");
  std::memcpy(copy, argv[1], n);
  gvResult = copy;
  Tcl_ResetResult(interp);
  return TCL_OK;
}

void GnuParam(char* dest, const char* src, int n) {
  int i = 0;
  while (i < n && src[i] == ' ') i++;
  int out = 0;
  // At most 511 characters, 512 when the last one needed its backslash.
  for (; i < n && out <= 510; i++) {
    char c = src[i];
    if (c == '\\' || c == '"' || c == '[' || c == ']' || c == '$') dest[out++] = '\\';
    dest[out++] = c;
  }
  dest[out] = 0;
}

void GvFatalError(const char* msg) {
  std::fprintf(stderr, "Fatal Error: %s\n", msg);
  std::fflush(stderr);
  std::exit(-1);
}
