// editmod: reading a MORVEL model file.
//
// Two passes over the file: the first counts the corner values and the
// corner numbers of each body (countv), the second reads them in free format
// with those counts. Everything goes into a scratch copy of the model; the
// workspace, the work files and the backup are touched only once the whole
// file has been read and checked.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "model/countv.h"
#include "model/listread.h"
#include "model/mfreader.h"
#include "model/modfile.h"
#include "dialog/dialog.h"
#include "model/workfiles.h"
#include "workspace/workspace.h"

namespace {

// The model as read, before it replaces the workspace's.
struct Scratch {
  int ncor;
  int nbod;
  model1_t m1;
  vertx_t vx;
  float pairs[2 * maxcor];
};
Scratch s;

mfreader unit;

// Ends a failed read: the message, the file closed, no model open.
void fail(const char* text) {
  mfclose(unit);
  model.iopn = 0;
  infobox(text);
}

bool blankline(const mfreader& r) {
  for (int i = 0; i < r.len; ++i)
    if (r.line[i] != ' ') return false;
  return true;
}

// First pass: ncor and the corner count of each body. False after a message.
bool count() {
  int nval = 0, iend = 0;
  countv(nval, unit, iend);
  if (iend != 0) return fail("error reading model file"), false;
  s.ncor = nval / 2;
  if (s.ncor > maxcor) return fail("model file has more than 712 corners"), false;
  s.nbod = 0;
  int refs = 0;
  for (;;) {
    int st;
    do st = mfnext(unit);
    while (st == kmfok && blankline(unit));
    if (st == kmferror) return fail("error reading model file"), false;
    if (st == kmfeof) return true;
    int n = 0;
    countv(n, unit, iend);
    if (iend != 0) return true;  // a list without its end marker: body dropped
    if (s.nbod == maxbod) return fail("model file has more than 50 bodies"), false;
    if (n > maxicrn - refs)
      return fail("model file bodies have more than 500 corners in all"), false;
    refs += n;
    s.vx.ncrn(++s.nbod) = n;
  }
}

// Second pass: the values. False after a message.
bool read() {
  mfrewind(unit);
  if (s.ncor > 0) {
    if (lreadreal(unit, s.pairs, 2 * s.ncor) != klrok) return fail("vertex read error"), false;
    for (int k = 1; k <= s.ncor; ++k) {
      s.m1.xb(k) = s.pairs[2 * k - 2];
      s.m1.zb(k) = s.pairs[2 * k - 1];
    }
  }
  // Over the separator: lines that read as a number (an odd last corner
  // value) and the first one that does not.
  for (int i = 0; i < 5; ++i) {
    float dummy = 0.0f;
    const int st = lreadreal(unit, &dummy, 1);
    if (st == klreof) return fail("error reading model file"), false;
    if (st == klrbad) break;
  }
  int start = 1;
  for (int i = 1; i <= s.nbod; ++i) {
    s.vx.loca(i) = start - 1;
    int st = mfnext(unit);
    if (st == kmfeof) return fail("eof in body definition"), false;
    if (st == kmfok && !blankline(unit)) mfback(unit);
    float p[7] = {0, 0, 0, 0, 0, 0, 0};
    st = lreadreal(unit, p, 7);
    if (st == klreof) return fail("eof in body definition"), false;
    if (st != klrok) return fail("phys-prop input error"), false;
    s.m1.rho(i) = p[0];
    s.m1.sus(i) = p[1];
    s.m1.pl(i, 1) = p[2];
    s.m1.pl(i, 2) = p[3];
    s.m1.rem(i, 1) = p[4];
    s.m1.rem(i, 2) = p[5];
    s.m1.rem(i, 3) = p[6];
    const int n = s.vx.ncrn(i);
    st = lreadint(unit, n > 0 ? &s.vx.icrn(start) : nullptr, n);
    if (st == klreof) return fail("eof in body definition"), false;
    if (st != klrok) return fail("body corner read error"), false;
    for (int k = start; k < start + n; ++k)
      if (s.vx.icrn(k) < 1 || s.vx.icrn(k) > s.ncor) {
        char text[128];
        std::snprintf(text, sizeof text, "body %d uses corner %d, which the model file does not have",
                      i, s.vx.icrn(k));
        return fail(text), false;
      }
    start += n;
  }
  mfclose(unit);
  return true;
}

// The backup copy: each line cut to 68 characters without trailing blanks.
// A backup that cannot be written, or that would be the model file itself,
// is skipped. False after a message.
bool backup(const char* name) {
  char bak[84];
  bakname(bak, name);
  struct stat a, b;
  if (::stat(bak, &b) == 0 && ::stat(name, &a) == 0 && a.st_dev == b.st_dev &&
      a.st_ino == b.st_ino)
    return true;
  if (!mfopen(unit, name)) return fail("error opening model file"), false;
  std::FILE* out = std::fopen(bak, "w");
  if (out == nullptr) return mfclose(unit), true;
  int st;
  while ((st = mfnext(unit)) == kmfok) {
    int n = unit.len < kbodrec ? unit.len : kbodrec;
    while (n > 0 && unit.line[n - 1] == ' ') --n;
    std::fprintf(out, "%.*s\n", n, unit.line);
  }
  std::fclose(out);
  mfclose(unit);
  if (st == kmferror) return fail("error reading model file"), false;
  return true;
}

// The scratch model becomes the workspace's, with its work files.
void commit() {
  model1 = s.m1;
  vertx = s.vx;
  model.ncor = s.ncor;
  model.nbod = s.nbod;
  model.ibod = 0;
  corclose();
  bodclose(true);
  coropen();
  for (int k = 1; k <= model.ncor; ++k) corput(k, model1.xb(k), model1.zb(k));
  writebod();
  model.iopn = 2;
}

}  // namespace

void editmod() {
  model.iopn = 0;
  std::memset(&s, 0, sizeof s);
  mfclose(unit);
  corclose();
  bodclose(false);

  char name[81];
  ifilename(name);
  if (name[0] == '\0' || !mfopen(unit, name)) return fail("error opening model file");
  if (isworkfile(name)) return fail(kworkfilemsg);
  long line = 0;
  switch (mfscan(unit, line)) {
    case kmfscanok:
      break;
    case kmfscanlong: {
      char text[96];
      std::snprintf(text, sizeof text, "line %ld of the model file is longer than 200 characters",
                    line);
      return fail(text);
    }
    case kmfscanbinary:
      return fail("model file is not a text file");
    default:
      return fail("error reading model file");
  }
  if (!count() || !read() || !backup(name)) return;
  commit();
}
