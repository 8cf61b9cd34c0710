// Line reader over a model file (stdio, one character at a time through the
// stream's own buffer, so lines of any length pass without holding them).
#include "model/mfreader.h"

#include <sys/stat.h>

bool mfopen(mfreader& r, const char* path) {
  mfclose(r);
  struct stat st;
  if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  r.f = std::fopen(path, "rb");
  if (r.f == nullptr) return false;
  r.len = 0;
  r.line[0] = '\0';
  r.pos = r.next = 0;
  r.again = false;
  return true;
}

void mfclose(mfreader& r) {
  if (r.f != nullptr) std::fclose(r.f);
  r.f = nullptr;
  r.again = false;
}

int mfnext(mfreader& r) {
  if (r.f == nullptr) return kmferror;
  if (r.again) {
    r.again = false;
    return kmfok;
  }
  r.pos = r.next;
  r.len = 0;
  int c = std::getc(r.f);
  if (c == EOF) {
    r.line[0] = '\0';
    return std::ferror(r.f) ? kmferror : kmfeof;
  }
  long n = 0;
  // Tabs read as blanks, so that counting and reading split items alike.
  for (; c != EOF && c != '\n'; c = std::getc(r.f), ++n)
    if (r.len < kmfline) r.line[r.len++] = c == '\t' ? ' ' : static_cast<char>(c);
  if (c == EOF && std::ferror(r.f)) return kmferror;
  if (r.len > 0 && r.len == n && r.line[r.len - 1] == '\r') --r.len;
  r.line[r.len] = '\0';
  r.next = r.pos + n + (c == '\n' ? 1 : 0);
  return kmfok;
}

void mfback(mfreader& r) { r.again = true; }

void mfrewind(mfreader& r) {
  if (r.f == nullptr) return;
  std::rewind(r.f);
  r.pos = r.next = 0;
  r.len = 0;
  r.line[0] = '\0';
  r.again = false;
}

int mfscan(mfreader& r, long& line) {
  line = 0;
  if (r.f == nullptr) return kmfscanerror;
  mfrewind(r);
  long n = 1;
  int width = 0;
  int status = kmfscanok;
  for (int c; status == kmfscanok && (c = std::getc(r.f)) != EOF;) {
    if (c == '\n') {
      ++n;
      width = 0;
    } else if (c < 32 ? !(c == '\t' || c == '\r' || c == '\v' || c == '\f') : c == 127) {
      status = kmfscanbinary;
    } else if (++width > kmfline) {
      // One CR beyond the limit is still the line's end.
      const int d = c == '\r' && width == kmfline + 1 ? std::getc(r.f) : 'x';
      if (d == '\n') {
        ++n;
        width = 0;
      } else if (d != EOF) {
        status = kmfscanlong;
      }
    }
  }
  if (status == kmfscanok && std::ferror(r.f)) status = kmfscanerror;
  if (status != kmfscanok) line = n;
  mfrewind(r);
  return status;
}
