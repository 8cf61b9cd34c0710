// Geology overlays: the (3A5,2F10.4) geology records and the free-format
// cross-section points, read line by line and drawn in the section's units.
#include "view/overlay.h"

#include <cmath>
#include <cstring>

#include "fortran/format.h"
#include "model/listread.h"
#include "plot/display.h"
#include "plot/page.h"
#include "plot/text.h"
#include "workspace/field.h"
#include "workspace/workspace.h"

namespace {

constexpr int kgeopen = 700;     // light gray, solid
constexpr int klabelcode = 2;    // foreground colour, centred text
constexpr int kdencode = 302;    // DeepSkyBlue
constexpr int ksuscode = 402;    // DarkOrange1
constexpr float klettersize = 0.08f;
constexpr int klinecap = 4096;   // characters of a line kept; the rest is not read

const fortran::Format kgeoformat("(3A5,2F10.4)");

// The next line of unit into buf without its line end (a '\r' before the
// '\n' dropped too); -1 at the end of the file.
int nextline(std::FILE* unit, char (&buf)[klinecap]) {
  int n = 0;
  int c;
  bool any = false;
  while ((c = std::getc(unit)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (n < klinecap) buf[n++] = static_cast<char>(c);
  }
  if (!any) return -1;
  if (n > 0 && buf[n - 1] == '\r') --n;
  return n;
}

bool separator(char c) { return c == ' ' || c == '\t' || c == ','; }

// One geology record drawn.
void drawgeo(const GeoRecord& r, float ytop) {
  float x[2] = {r.x1, r.x1};
  float y[2] = {ytop, pscale.zmax};
  line(x, y, 2, 0, kgeopen);
  x[0] = x[1] = r.x2;
  line(x, y, 2, 0, kgeopen);

  float xl = (r.x1 + r.x2) / 2.0f;
  float yl = (pscale.zmax + ytop) / 2.0f + 0.4f * plot.yscale;
  const int centre[1] = {0};
  vchar(&xl, &yl, r.label, centre, 5, klabelcode, klettersize, 90.0f, 0.0f, 0.0f);
  yl = yl + plot.dyp(2) / 8.0f;
  vchar(&xl, &yl, r.den, centre, 5, kdencode, klettersize, 0.0f, 0.0f, 0.0f);
  yl = yl - plot.dyp(2) / 4.0f;
  vchar(&xl, &yl, r.sus, centre, 5, ksuscode, klettersize, 0.0f, 0.0f, 0.0f);
}

// Opens the file named by the field; nullptr when it is blank or the file
// cannot be opened (failed tells which).
std::FILE* openfield(const char (&field)[80], bool& failed) {
  failed = false;
  if (fieldblank(field, 80)) return nullptr;
  char name[81];
  fieldtext(name, field, 80);
  std::FILE* unit = std::fopen(name, "r");
  failed = unit == nullptr;
  return unit;
}

// Draws one overlay file when named; true when it is named and cannot be opened.
bool overlay(const char (&field)[80], void (*draw)(std::FILE*)) {
  bool failed;
  std::FILE* unit = openfield(field, failed);
  if (unit == nullptr) return failed;
  draw(unit);
  std::fclose(unit);
  return false;
}

}  // namespace

bool geoline(const char* line, int len, GeoRecord& r) {
  GeoRecord g;
  fortran::FortranItem in[] = {{g.label, 5}, {g.den, 5}, {g.sus, 5}, &g.x1, &g.x2};
  if (fortran::fortran_read(line, len, kgeoformat, in, 5) < 0) return false;
  if (!std::isfinite(g.x1) || !std::isfinite(g.x2)) return false;
  r = g;
  return true;
}

SectLine sectline(const char* line, int len, SectPoint& p) {
  float v[3];
  int nv = 0;
  int i = 0;
  while (nv < 3) {
    while (i < len && separator(line[i])) ++i;
    if (i >= len) break;
    int start = i;
    while (i < len && !separator(line[i])) ++i;
    if (!lrealvalue(line + start, i - start, v[nv])) return ksectbad;
    ++nv;
  }
  if (nv == 0) return ksectblank;
  if (nv < 3) return ksectbad;
  p = {v[0], v[1], v[2]};
  return ksectpoint;
}

void plotgeo(std::FILE* unit) {
  float ytop = plot.dyp(2) - 0.3f * plot.yscale;
  char buf[klinecap];
  int n;
  while ((n = nextline(unit, buf)) >= 0) {
    GeoRecord r;
    if (!geoline(buf, n, r)) return;
    if (r.x2 < pscale.xmin || r.x1 > pscale.xmax) continue;
    drawgeo(r, ytop);
  }
}

void plotsect(std::FILE* unit) {
  char buf[klinecap];
  int n;
  bool started = false;
  float flag = 0.0f;
  while ((n = nextline(unit, buf)) >= 0) {
    SectPoint p;
    SectLine got = sectline(buf, n, p);
    if (got == ksectbad) return;
    if (got == ksectblank) continue;
    // The same flag continues the polyline; another starts a new one.
    int icon = started && p.flag == flag ? 1 : 0;
    line(&p.x, &p.z, 1, icon, kgeopen);
    started = true;
    flag = p.flag;
  }
}

int drawoverlays() {
  int failed = 0;
  if (overlay(switch_.gfile, plotgeo)) failed |= kgeofail;
  if (overlay(switch_.sfile, plotsect)) failed |= ksectfail;
  return failed;
}

int geology(const char (&gf)[80], const char (&sf)[80]) {
  fieldcopy(switch_.gfile, 80, gf, 80);
  fieldcopy(switch_.sfile, 80, sf, 80);
  // The last drawing may have left another window's transform in force (a
  // derived profile leaves the profile window's): set up the section again,
  // extended to the whole page as the redraw leaves it. Its axes and frame
  // are drawn again in place.
  sectionwindow();
  return drawoverlays();
}
