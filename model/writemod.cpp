// writemod: the model file from the work files.
#include <cstdio>

#include "model/modfile.h"
#include "dialog/dialog.h"
#include "model/workfiles.h"
#include "workspace/keptfile.h"
#include "workspace/workspace.h"

namespace {

// Copies each line of the body work file as 68 characters, trailing blanks
// included; longer lines are cut.
void copybodies(std::FILE* in, std::FILE* out) {
  char buf[kbodrec + 2];
  while (std::fgets(buf, sizeof buf, in) != nullptr) {
    int n = 0;
    while (buf[n] != '\0' && buf[n] != '\n') ++n;
    if (buf[n] != '\n') {  // the rest of a long line
      int c;
      while ((c = std::getc(in)) != EOF && c != '\n') {
      }
    }
    if (n > kbodrec) n = kbodrec;
    std::fprintf(out, "%.*s%*s\n", n, buf, kbodrec - n, "");
  }
}

// The model file is replaced only when the new one is complete.
const char* const kwritefailed =
    "error writing model file; the model file on disk was left as it was.";

}  // namespace

void writemod() {
  if (model.iopn == 0) return;
  char name[81];
  ifilename(name);
  KeptFile kept;
  if (!keptopen(kept, name)) {
    infobox(kwritefailed);
    return;
  }
  std::FILE* out = kept.f;
  const int ncor = model.ncor < 0 ? 0 : (model.ncor > maxcor ? maxcor : model.ncor);
  for (int k = 1; k <= ncor; ++k) {
    char rec[kcorrec + 1];
    // A record the work file lost is written from the workspace.
    if (!corget(k, rec)) cornerform(rec, model1.xb(k), model1.zb(k));
    std::fprintf(out, "%s\n", rec);
  }
  std::fputs(">> BODY SPECS\n", out);
  if (std::FILE* in = bodrewind()) copybodies(in, out);
  if (!keptclose(kept)) infobox(kwritefailed);
  corclose();
  bodclose(false);
}
