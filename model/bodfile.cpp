// quarne.bod, the body work file, and writebod.
#include <cstdio>

#include "model/workfiles.h"
#include "workspace/workspace.h"

// Keeps one shared stream on the body work file, opened on first use by whichever function needs
// it; writebod empties the file and writes every body of the model through it.
const char* const kbodfile = "quarne.bod";

namespace {

std::FILE* bod = nullptr;

// Opened for reading and appending; created when absent.
bool bodopen() {
  if (bod == nullptr) bod = std::fopen(kbodfile, "a+");
  return bod != nullptr;
}

}  // namespace

bool bodnew() {
  // Closed before truncating, so text still buffered in the old stream cannot land in the emptied
  // file.
  bodclose(false);
  std::FILE* f = std::fopen(kbodfile, "w");
  if (f == nullptr) return false;
  std::fclose(f);
  return bodopen();
}

void bodclose(bool remove) {
  if (bod != nullptr) std::fclose(bod);
  bod = nullptr;
  if (remove) std::remove(kbodfile);
}

std::FILE* bodappend() {
  if (!bodopen()) return nullptr;
  // C requires a reposition when a stream switches from reading to writing.
  std::fseek(bod, 0, SEEK_END);
  return bod;
}

std::FILE* bodrewind() {
  if (!bodopen()) return nullptr;
  std::fflush(bod);
  std::rewind(bod);
  return bod;
}

void writebod() {
  if (!bodnew()) return;
  std::FILE* f = bodappend();
  const int nbod = model.nbod < 0 ? 0 : (model.nbod > maxbod ? maxbod : model.nbod);
  for (int i = 1; i <= nbod; ++i) {
    char line[kbodrec + 1];
    propform(line, model1.rho(i), model1.sus(i), model1.pl(i, 1), model1.pl(i, 2),
             model1.rem(i, 1), model1.rem(i, 2), model1.rem(i, 3), i);
    std::fprintf(f, "%s\n", line);
    // The list as far as it lies inside icrn.
    int start = vertx.loca(i) + 1;
    int n = vertx.ncrn(i);
    if (start < 1 || start > maxicrn) n = 0;
    // With start at maxicrn - 1 and n 5, only the 2 entries inside icrn are written.
    if (n > maxicrn - start + 1) n = maxicrn - start + 1;
    cornerlines(f, n > 0 ? &vertx.icrn(start) : nullptr, n, i);
  }
  std::fflush(f);
}
