// Reading one profile file: layout detection, thinning, ranges, change of
// sign, evenness.
#include "session/rdprof.h"

#include <cmath>
#include <cstdio>

#include "session/infile.h"
#include "session/samples.h"
#include "workspace/workspace.h"

namespace {

// A file that keeps growing while it is read could otherwise make the
// thinning start again for ever; after this many passes the capacity cuts.
constexpr int kmaxpasses = 4;

// Three columns or five. The first two samples are read as three values;
// then the first is read again as five. With three columns the fourth and
// fifth values come from the second line, so they equal its distance and
// altitude; with five they are the first sample's easting and northing.
int layout(std::FILE* f) {
  float s1[kmaxvalues], s2[kmaxvalues], s5[kmaxvalues];
  int columns = 3;
  if (readsample(f, 3, s1) && readsample(f, 3, s2)) {
    std::rewind(f);
    if (readsample(f, 5, s5) && !(s5[3] == s2[0] && s5[4] == s2[1])) columns = 5;
  }
  std::rewind(f);
  return columns;
}

void widen(float v, float& lo, float& hi) {
  if (v < lo) lo = v;
  if (v > hi) hi = v;
}

// One pass over the file keeping every step-th sample. Returns the number of
// samples in the file; `full` is set when more than maxfile would be kept.
long long readpass(std::FILE* f, int columns, long long step, const proftarget& to,
                   profinfo& info, bool& full) {
  std::rewind(f);
  info.count = 0;
  info.amin = info.zmin = range_start;
  info.amax = info.zmax = -range_start;
  full = false;
  long long total = 0;
  float v[kmaxvalues];
  while (readsample(f, columns, v)) {
    if (total % step == 0) {
      if (info.count == maxfile) {
        full = true;
      } else {
        int i = ++info.count;
        to.x(i) = v[0];
        to.z(i) = v[1];
        to.a(i) = v[2];
        to.d(i) = v[0];
        to.east(i) = columns == 5 ? v[3] : v[0];
        to.north(i) = columns == 5 ? v[4] : 0.0f;
        widen(v[2], info.amin, info.amax);
        widen(v[1], info.zmin, info.zmax);
      }
    }
    ++total;
  }
  return total;
}

int readall(std::FILE* f, const proftarget& to, profinfo& info) {
  info = profinfo{};
  info.columns = layout(f);
  long long step = 1;
  for (int pass = 1;; ++pass) {
    bool full = false;
    long long total = readpass(f, info.columns, step, to, info, full);
    if (std::ferror(f)) return kprofread;
    if (!full || pass == kmaxpasses) break;
    // The smallest step that keeps at most maxfile samples of total.
    step = (total + maxfile - 1) / maxfile;
  }
  info.step = static_cast<int>(step);
  int n = info.count;
  if (n < 2) return kproffew;

  info.xmin = to.x(1);
  info.xmax = to.x(n);
  info.delx = (info.xmax - info.xmin) / static_cast<float>(n - 1);
  if (!std::isfinite(info.delx) || info.delx == 0.0f) return kprofnorange;
  if (info.delx < 0.0f) {
    info.reversed = true;
    for (int i = 1; i <= n; ++i) to.x(i) = -to.x(i);
    info.xmin = -info.xmin;
    info.xmax = -info.xmax;
    info.delx = -info.delx;
  }

  // Uneven when an interval differs from the mean by more than a tenth of it.
  info.flag = 1;
  for (int i = 2; i <= n; ++i)
    if (std::fabs(to.x(i) - to.x(i - 1) - info.delx) > info.delx / 10.0f) info.flag = 2;

  if (info.amin == info.amax) {
    info.amin -= 10.0f;
    info.amax += 10.0f;
  }
  return kprofok;
}

}  // namespace

int rdprof(const char* name, const proftarget& to, profinfo& info) {
  info = profinfo{};
  std::FILE* f = openinput(name);
  if (f == nullptr) return kprofopen;
  int status = readall(f, to, info);
  std::fclose(f);
  return status;
}
