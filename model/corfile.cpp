// quarne.cor, the corner work file: fixed 32-byte records without line ends,
// as a Fortran formatted direct-access file of record length 32 holds them.
#include <cstring>

#include "model/listread.h"
#include "model/workfiles.h"
#include "workspace/workspace.h"

const char* const kcorfile = "quarne.cor";

namespace {

std::FILE* cor = nullptr;

bool seek(int k) {
  if (k < 1 || k > maxcor) return false;
  if (cor == nullptr && !coropen()) return false;
  return std::fseek(cor, static_cast<long>(k - 1) * kcorrec, SEEK_SET) == 0;
}

}  // namespace

bool coropen() {
  if (cor != nullptr) return true;
  cor = std::fopen(kcorfile, "r+b");
  if (cor == nullptr) cor = std::fopen(kcorfile, "w+b");
  return cor != nullptr;
}

void corclose() {
  if (cor != nullptr) std::fclose(cor);
  cor = nullptr;
}

bool corput(int k, float x, float z) {
  char rec[kcorrec + 1];
  cornerform(rec, x, z);
  if (!seek(k)) return false;
  const bool ok = std::fwrite(rec, 1, kcorrec, cor) == static_cast<size_t>(kcorrec);
  return std::fflush(cor) == 0 && ok;
}

bool corget(int k, char (&rec)[kcorrec + 1]) {
  if (!seek(k)) return false;
  const size_t got = std::fread(rec, 1, kcorrec, cor);
  rec[got] = '\0';
  // A record never written reads as NUL bytes.
  return got == static_cast<size_t>(kcorrec) && std::memchr(rec, '\0', kcorrec) == nullptr;
}

bool corget(int k, float& x, float& z) {
  char rec[kcorrec + 1];
  if (!corget(k, rec)) return false;
  float v[2];
  for (int i = 0; i < 2; ++i) {
    const char* f = rec + 16 * i;
    int a = 0, b = 16;
    while (a < b && f[a] == ' ') ++a;
    while (b > a && f[b - 1] == ' ') --b;
    if (!lrealvalue(f + a, b - a, v[i])) return false;
  }
  x = v[0];
  z = v[1];
  return true;
}
