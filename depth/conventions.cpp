// The conventions every depth method shares (no Tcl: the command-line
// runner links them).
#include "depth/conventions.h"

#include <cstdio>
#include <cstring>

#include "depth/draw.h"
#include "workspace/workspace.h"

namespace depth {

// Pens group by hundreds, and groups eight apart share a tag: 250 and 1050 both give upcont. Each
// tag is eight characters wide, the blank default included.
const char* pentag(int pen) {
  switch (pen / 100) {
    case 1:
    case 9:
      return " psdogrv";
    case 2:
    case 10:
      return "  upcont";
    case 3:
    case 11:
      return "    grav";
    case 4:
    case 12:
      return "     mag";
    case 5:
    case 13:
      return "  rtpmag";
    case 6:
    case 14:
      return " psdomag";
    default:
      return "        ";
  }
}

const char* runtarget(bool sheetrun, bool gravitytype) {
  if (sheetrun) return gravitytype ? modeltag::line : modeltag::sheet;
  return gravitytype ? modeltag::sheet : modeltag::contact;
}

namespace {

constexpr int kstring = 100;

// Renders into a 100-character field, blank-padded; a render failure leaves
// the field blank.
void field(char (&dst)[kstring], const fortran::Format& fmt, const fortran::FortranArg* args,
           int nargs) {
  char buf[4 * kstring];
  int n = fortran::fortran_write(buf, sizeof buf, fmt, args, nargs);
  // A negative count would become a huge size in memchr and memcpy.
  if (n < 0) n = 0;
  // One record only: the formats have no '/'.
  const char* nl = static_cast<const char*>(std::memchr(buf, '\n', n));
  if (nl != nullptr) n = static_cast<int>(nl - buf);
  if (n > kstring) n = kstring;
  std::memcpy(dst, buf, n);
  std::memset(dst + n, ' ', kstring - n);
}

}  // namespace

// Both lines go to the shared print record, so the next call overwrites them.
void depthstrings(const Method& method, const Profile& p, const fortran::Format& fmt2,
                  const fortran::FortranArg* args, int nargs) {
  static const fortran::Format kline("(A)");
  char text[kstring + 1];
  std::snprintf(text, sizeof text, "  %s depths - %s", method.name, p.name);
  const fortran::FortranArg one[] = {fortran::ftext(text)};
  field(print.string1, kline, one, 1);
  field(print.string2, fmt2, args, nargs);
}

// A dip past 90 becomes its supplement on the opposite side: dip 120 at azimuth 30 gives 120, 60
// and the unfolded 120. The azimuth is not wrapped, so dip 60 there gives -60.
Dips foldip(float dip, float azmuth) {
  if (dip > 90.0f) return {azmuth + 90.0f, 180.0f - dip, dip};
  return {azmuth - 90.0f, dip, dip};
}

float clampdepth(float d) { return clampto(d, -99999.0f, 9999.0f); }
float clampprop(float p) { return clampto(p, -99.0f, 999.0f); }

char clusterlabel(int k) {
  if (k < 1) return ' ';
  // Label Z stands for cluster 35 and every higher one.
  if (k > 35) k = 35;
  return k <= 9 ? static_cast<char>('0' + k) : static_cast<char>('A' + (k - 10));
}

// Brackets dist between table entries step apart and interpolates linearly; distances beyond
// either end are extrapolated from the end pair.
MapPoint mapcoords(float dist, int count, View1<const float> x, View1<const float> dm,
                   View1<const float> xm, View1<const float> ym, int step) {
  if (count <= 0) return {0.0f, 0.0f};
  if (count == 1) return {xm(1), ym(1)};
  // Table against the positions: the distances were negated at load.
  bool reversed = (dm(count) - dm(1)) * (x(count) - x(1)) < 0.0f;
  float d = reversed ? -dist : dist;
  // The table's direction: searching "at or past" in it.
  float s = dm(count) < dm(1) ? -1.0f : 1.0f;
  // A zero step would never advance the search.
  if (step < 1) step = 1;
  int i = 1 + step;
  while (i <= count && !(s * dm(i) >= s * d)) i += step;
  // With count 9 and step 3 the search tries 4, 7, then 10, which becomes 9; the bracket is then 6
  // to 9.
  if (i > count) i = count;
  int h = i - step < 1 ? 1 : i - step;
  float d1 = dm(h), d2 = dm(i);
  // Equal distances would divide by zero below.
  if (d2 == d1) return {xm(i), ym(i)};
  // Each end is weighted by the distance to the other: d 12 between 10 and 20 takes 0.2 of entry i
  // and 0.8 of h.
  float e = ((d - d1) * xm(i) + (d2 - d) * xm(h)) / (d2 - d1);
  float n = ((d - d1) * ym(i) + (d2 - d) * ym(h)) / (d2 - d1);
  return {e, n};
}

}  // namespace depth
