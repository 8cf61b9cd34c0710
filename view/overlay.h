// The geology overlays on the depth section: the geology file (vertical
// contact lines with their labels) and the cross-section file (polylines).
// The file names live in switch_.gfile and switch_.sfile; every redraw reads
// the files again, so edits to them show at the next Clear.
//
// The readers are pure functions over one line of text, so that they can be
// tested and fuzzed apart from the drawing. A line that does not read ends
// the reading of its file there; what was drawn before it stays.
#pragma once
#include <cstdio>

// One geology record, format (3A5,2F10.4): the label, density and
// susceptibility texts as written (not NUL-terminated), and the distances of
// the left and right contacts (equal for a single line).
struct GeoRecord {
  char label[5];
  char den[5];
  char sus[5];
  float x1;
  float x2;
};

// Reads line[0 .. len) (no newline; a short line reads as padded with
// blanks). False, r unchanged, when a numeric field does not read or is not
// finite.
bool geoline(const char* line, int len, GeoRecord& r);

// One cross-section point: distance, depth (positive down) and its flag.
struct SectPoint {
  float x;
  float z;
  float flag;
};

// Outcome of one cross-section line.
enum SectLine { ksectpoint, ksectblank, ksectbad };

// Reads a free-format line: its first three values (separated by blanks,
// tabs or commas; further values ignored) make the point. A line of blanks
// only holds no point; any other line without three finite numbers is bad.
SectLine sectline(const char* line, int len, SectPoint& p);

// Draws the geology file read from unit, with the transform of the section
// window extended to the whole page: two light gray lines from 0.3 inch below
// the page top to the section bottom and the three texts between them.
// Records wholly outside xmin .. xmax are skipped.
void plotgeo(std::FILE* unit);

// Draws the cross-section file read from unit: consecutive points with the
// same flag are one light gray polyline.
void plotsect(std::FILE* unit);

// Files named that could not be opened (bits of the result).
constexpr int kgeofail = 1;
constexpr int ksectfail = 2;

// The drawing part of the redraw: the geology file, then the cross-section
// file, each when named. A file that cannot be opened is left out; the other
// is still drawn. Returns the kgeofail / ksectfail bits.
int drawoverlays();

// Stores the two names (blank: none) and draws them in the section window,
// whatever window was set up last; same result as drawoverlays.
int geology(const char (&gf)[80], const char (&sf)[80]);
