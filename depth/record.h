// The solution record of every depth method, one 136-character line
// (3F12.3,3F10.3,3F8.2,F11.6,F6.2,I5,3A8), as the solution file quarne.tmp
// and the depth file quarne.dep hold it. The field names are the column
// labels of the depth file's header line.
#pragma once

namespace depth {

constexpr int solreclen = 136;

struct Solution {
  float X;          // easting, interpolated at dist
  float Y;          // northing
  float dist;       // distance along the profile
  float elev;       // minus the depth below datum
  float depth;      // method-specific, mostly minus the depth below the surface
  float function;   // method-specific quality or count
  float OMstrike;   // strike, degrees
  float OMdip;      // dip 0 ... 90
  float GMSdip;     // dip as estimated, 0 ... 180
  float physprop;   // property estimate or 0
  float si;         // structural index
  int index;        // method-specific code; the save index in quarne.dep
  const char* method;  // tags: right-justified in 8 columns when shorter
  const char* source;
  const char* target;
};

// Renders one record into out (NUL-terminated); returns 136, or a negative
// status of the format module when it could not be rendered.
int solformat(char (&out)[solreclen + 1], const Solution& s);

// A record read back from its text: the tags point into the record itself
// (copies point into their own).
struct SolutionRecord {
  Solution s{};
  char tags[3][9]{};
  SolutionRecord() { point(); }
  SolutionRecord(const SolutionRecord& o) : s(o.s) { copy(o); }
  SolutionRecord& operator=(const SolutionRecord& o) {
    s = o.s;
    copy(o);
    return *this;
  }

 private:
  void point() {
    s.method = tags[0];
    s.source = tags[1];
    s.target = tags[2];
  }
  void copy(const SolutionRecord& o) {
    for (int t = 0; t < 3; ++t)
      for (int c = 0; c < 9; ++c) tags[t][c] = o.tags[t][c];
    point();
  }
};

// Reads a record in the same layout from line(1:len) (a shorter line counts
// as blank-padded). Numbers read as a formatted Fortran read does: blanks
// are ignored, a field without a decimal point takes the descriptor's
// decimals, an all-blank field is 0. False when a field is not a number
// (asterisks of an overflowed field, for instance).
bool solparse(const char* line, int len, SolutionRecord& r);

// The value a real written with the edit descriptor Fw.d (d 0 ... 3) reads
// back as from the record, in out; false when the field overflows (its
// asterisks do not read back) or v is not finite. Exactly what rendering
// and reading the field give, without formatting the text in most cases.
bool solround(float v, int w, int d, float& out);

}  // namespace depth
