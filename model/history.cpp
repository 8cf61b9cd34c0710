// Undo and redo of model edits through a fixed ring of full model states.
//
// A state is the model areas (counts, corners, lists, properties, iopn) and
// the bytes of quarne.cor and quarne.bod as the edit left them. Keeping the
// bytes, not regenerating them, makes an undo give back exactly the files
// the edit found: a body closed by "New Bod" is appended in a form writebod
// would not write, and records of quarne.cor past ncor survive edits.
#include "model/history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialog/dialog.h"
#include "host/et.h"
#include "host/host.h"
#include "model/edit.h"
#include "model/workfiles.h"
#include "workspace/workspace.h"

namespace {

// quarne.bod: a property line per body, and corner lines of ten numbers,
// 68 characters and a line end each: 50 + 50 + 500 / 10 lines at most.
constexpr int kbodcap = 16384;
constexpr int kcorcap = maxcor * kcorrec;
constexpr int kstates = kundolevels + 1;

struct State {
  int nbod, ncor, iopn;
  model1_t m1;
  vertx_t vx;
  int corlen;  // bytes of quarne.cor
  int bodlen;  // bytes of quarne.bod; -1: it did not fit, writebod rebuilds it
  char what[16];
  char cor[kcorcap];
  char bod[kbodcap];
};

State ring[kstates];
State probe;      // the workspace as it would be recorded
int first = 0;    // ring index of the oldest state
int count = 0;    // states held (0: no history)
int cur = 0;      // position of the current state, 0 ... count - 1

State& at(int pos) { return ring[(first + pos) % kstates]; }

// Reads a whole file into buf (at most cap bytes); -1 when it is longer,
// 0 when it is absent.
int slurp(const char* name, char* buf, int cap) {
  std::FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return 0;
  const size_t n = std::fread(buf, 1, static_cast<size_t>(cap), f);
  const bool more = std::fgetc(f) != EOF;
  std::fclose(f);
  return more ? -1 : static_cast<int>(n);
}

void take(State& s, const char* what) {
  s.nbod = model.nbod;
  s.ncor = model.ncor;
  s.iopn = model.iopn;
  s.m1 = model1;
  s.vx = vertx;
  // The entry's copy at body nbod+1 belongs to no state.
  if (s.nbod >= 0 && s.nbod < maxlist) s.vx.ncrn(s.nbod + 1) = 0;
  s.corlen = std::max(slurp(kcorfile, s.cor, kcorcap), 0);
  s.bodlen = slurp(kbodfile, s.bod, kbodcap);
  std::snprintf(s.what, sizeof s.what, "%s", what);
}

// Equal models and files; the state flag and what lies past the counts are
// not compared.
bool same(const State& a, const State& b) {
  if (a.nbod != b.nbod || a.ncor != b.ncor || a.corlen != b.corlen || a.bodlen != b.bodlen)
    return false;
  for (int k = 1; k <= a.ncor; ++k)
    if (a.m1.xb(k) != b.m1.xb(k) || a.m1.zb(k) != b.m1.zb(k)) return false;
  for (int i = 1; i <= a.nbod; ++i) {
    if (a.m1.rho(i) != b.m1.rho(i) || a.m1.sus(i) != b.m1.sus(i)) return false;
    for (int c = 1; c <= 2; ++c)
      if (a.m1.pl(i, c) != b.m1.pl(i, c)) return false;
    for (int c = 1; c <= 3; ++c)
      if (a.m1.rem(i, c) != b.m1.rem(i, c)) return false;
    if (a.vx.ncrn(i) != b.vx.ncrn(i) || a.vx.loca(i) != b.vx.loca(i)) return false;
    for (int k = 1; k <= a.vx.ncrn(i); ++k) {
      const int j = a.vx.loca(i) + k;
      if (j >= 1 && j <= maxicrn && a.vx.icrn(j) != b.vx.icrn(j)) return false;
    }
  }
  return std::memcmp(a.cor, b.cor, static_cast<size_t>(a.corlen)) == 0 &&
         (a.bodlen < 0 || std::memcmp(a.bod, b.bod, static_cast<size_t>(a.bodlen)) == 0);
}

void spill(const char* name, const char* buf, int n) {
  if (std::FILE* f = std::fopen(name, "wb")) {
    if (n > 0) std::fwrite(buf, 1, static_cast<size_t>(n), f);
    std::fclose(f);
  }
}

// True when state s draws as the workspace model does: the same corners and
// lists (a change of properties only is not drawn again).
bool drawnalike(const State& s) {
  if (s.ncor != model.ncor || s.nbod != model.nbod) return false;
  for (int k = 1; k <= s.ncor; ++k)
    if (s.m1.xb(k) != model1.xb(k) || s.m1.zb(k) != model1.zb(k)) return false;
  for (int i = 1; i <= s.nbod; ++i) {
    if (s.vx.ncrn(i) != vertx.ncrn(i) || s.vx.loca(i) != vertx.loca(i)) return false;
    for (int k = 1; k <= s.vx.ncrn(i); ++k) {
      const int j = s.vx.loca(i) + k;
      if (j >= 1 && j <= maxicrn && s.vx.icrn(j) != vertx.icrn(j)) return false;
    }
  }
  return true;
}

// The workspace and the work files become state s; the model is redrawn
// when its drawing changes.
void restore(const State& s) {
  const bool redraw = !drawnalike(s);
  if (redraw) erasemodel();
  model.nbod = s.nbod;
  model.ncor = s.ncor;
  model.iopn = s.iopn;
  model.ibod = 0;
  bodyentry.j = 0;
  model1 = s.m1;
  vertx = s.vx;
  corclose();
  spill(kcorfile, s.cor, s.corlen);
  bodclose(false);
  if (s.bodlen >= 0)
    spill(kbodfile, s.bod, s.bodlen);
  else
    writebod();
  if (redraw) drawmodel();
}

void entries() {
  Et_EvalF(Et_Interp, "catch {UndoState %d %d}", histundos() > 0, histredos() > 0);
}

void steptitle(const char* prefix, const char* what) {
  char t[80];
  std::snprintf(t, sizeof t, "Quarne - %s: %s", prefix, what);
  edittitle(t);
}

// False (with the title saying why) when no step may be taken now.
bool mayrestore(const char* verb) {
  char t[80];
  const char* why = nullptr;
  if (pickwaiting())
    why = "a pick is waiting";
  else if (model.ibod == 1)
    why = "a body is being entered";
  else if (model.iopn == 0 || count == 0)
    why = "no model is open";
  if (why == nullptr) return true;
  std::snprintf(t, sizeof t, "Quarne - %s refused: %s", verb, why);
  edittitle(t);
  return false;
}

}  // namespace

void histreset() {
  count = cur = first = 0;
  if (model.iopn != 0) {
    take(ring[0], "");
    count = 1;
  }
  entries();
}

void histcommit(const char* what) {
  if (count == 0 || model.ibod == 1) return;
  take(probe, what);
  if (same(probe, at(cur))) return;
  count = cur + 1;  // the steps ahead are dropped
  if (count == kstates) {
    first = (first + 1) % kstates;
    --count;
  }
  at(count) = probe;
  cur = count++;
  entries();
}

int histundos() { return count > 0 ? cur : 0; }
int histredos() { return count > 0 ? count - 1 - cur : 0; }

void callundodlg() {
  if (!mayrestore("undo")) return;
  if (cur == 0) return edittitle("Quarne - nothing to undo");
  const State& undone = at(cur);
  --cur;
  restore(at(cur));
  steptitle("undone", undone.what);
  entries();
}

void callredodlg() {
  if (!mayrestore("redo")) return;
  if (cur + 1 >= count) return edittitle("Quarne - nothing to redo");
  ++cur;
  restore(at(cur));
  steptitle("redone", at(cur).what);
  entries();
}
