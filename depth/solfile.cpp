/*
 * Writes records from the start of a file; solclose cuts off older text only once solput has set
 * written.
 */
#include "depth/solfile.h"

#include <unistd.h>
namespace depth {

SolFile soltmp;

bool solopen(SolFile& sf, const char* name, SolStatus status) {
  solclose(sf);
  sf.written = false;
  if (status == SolStatus::replace) {
    sf.f = std::fopen(name, "w");
  } else {
    // "r+" starts at offset 0 without emptying the file but fails when it is absent; "w+" then
    // creates it.
    sf.f = std::fopen(name, "r+");
    if (sf.f == nullptr) sf.f = std::fopen(name, "w+");
  }
  return sf.f != nullptr;
}

bool solput(SolFile& sf, const Solution& s) {
  if (sf.f == nullptr) return false;
  char line[solreclen + 1];
  if (solformat(line, s) != solreclen) return false;
  sf.written = true;
  return std::fputs(line, sf.f) >= 0 && std::fputc('\n', sf.f) != EOF;
}

void solclose(SolFile& sf) {
  if (sf.f == nullptr) return;
  if (sf.written) {
    // Buffered text must reach the file before the cut; two records end at 2 * 137 = 274 bytes.
    std::fflush(sf.f);
    long end = std::ftell(sf.f);
    if (end >= 0 && ftruncate(fileno(sf.f), end) != 0) {
      // The file keeps old lines after ours; nothing better can be done.
    }
  }
  std::fclose(sf.f);
  sf.f = nullptr;
  sf.written = false;
}

}  // namespace depth
