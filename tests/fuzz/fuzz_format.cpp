// The edit-format engine on any format and any record: the first line of
// the input is the format, the rest the record. Parsing, reading into
// integer, real and text items, and writing them back out.
#include <cstdint>
#include <cstring>

#include "fortran/format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  const char* nl = static_cast<const char*>(std::memchr(text, '\n', size));
  const size_t flen = nl != nullptr ? static_cast<size_t>(nl - text) : size;
  char ftext[512];
  const size_t n = flen < sizeof ftext - 1 ? flen : sizeof ftext - 1;
  std::memcpy(ftext, text, n);
  ftext[n] = '\0';
  fortran::Format fmt(ftext);
  if (!fmt.ok()) return 0;
  int i1 = 0, i2 = 0;
  float r1 = 0, r2 = 0;
  char t1[8], t2[3];
  fortran::FortranItem items[] = {&i1, &r1, {t1, 8}, &i2, &r2, {t2, 3}};
  const char* rec = nl != nullptr ? nl + 1 : text + size;
  const int rlen = static_cast<int>(text + size - rec);
  fortran::fortran_read(rec, rlen, fmt, items, 6);
  char out[2048];
  const fortran::FortranArg args[] = {i1, r1, fortran::FortranArg(t1, 8), i2, r2,
                                      fortran::FortranArg(t2, 3)};
  fortran::fortran_write(out, sizeof out, fmt, args, 6);
  return 0;
}
