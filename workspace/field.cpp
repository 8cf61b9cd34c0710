// Fixed-length text fields.
#include "workspace/field.h"

bool fieldblank(const char* f, int n) { return n <= 0 || f[0] == ' ' || f[0] == '\0'; }

int fieldlen(const char* f, int n) {
  // The NUL is found first and blanks are trimmed after, so bytes behind the NUL never count: "ab
  // \0x" with n = 6 stops at 4 and gives 2.
  int end = 0;
  while (end < n && f[end] != '\0') ++end;
  while (end > 0 && f[end - 1] == ' ') --end;
  return end;
}

void fieldcopy(char* dst, int ldst, const char* src, int lsrc) {
  int i = 0;
  for (; i < ldst && i < lsrc && src[i] != '\0'; ++i) dst[i] = src[i];
  for (; i < ldst; ++i) dst[i] = ' ';
}

void fieldclear(char* f, int n) {
  for (int i = 0; i < n; ++i) f[i] = ' ';
}

void fieldtext(char* out, const char* f, int n) {
  int len = fieldlen(f, n);
  for (int i = 0; i < len; ++i) out[i] = f[i];
  out[len] = '\0';
}
