// Reading a profile as the start-up does, and running the methods on it.
#include "runner/profile.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "depth/deplog.h"
#include "depth/record.h"
#include "plot/section.h"
#include "session/depfiles.h"
#include "session/infile.h"
#include "session/rdprof.h"
#include "session/samples.h"
#include "workspace/workspace.h"

namespace runner {

namespace {

// Bytes looked at for a NUL, which no text file of numbers holds.
constexpr int kprobe = 65536;

bool binary(const char* path) {
  std::FILE* f = openinput(path);
  if (f == nullptr) return false;
  char buf[4096];
  bool nul = false;
  for (int total = 0; total < kprobe && !nul;) {
    size_t n = std::fread(buf, 1, sizeof buf, f);
    if (n == 0) break;
    nul = std::memchr(buf, '\0', n) != nullptr;
    total += static_cast<int>(n);
  }
  std::fclose(f);
  return nul;
}

// A line whose first word is a number is a sample; the profile reader
// passes over one whose values are not all numbers (NaN, Infinity, text),
// which in a batch would lose a sample unseen. The line number of the
// first such line, and the word, or 0.
bool nonfinite(const char* w) {
  if (*w == '+' || *w == '-') ++w;
  return strcasecmp(w, "nan") == 0 || strcasecmp(w, "inf") == 0 ||
         strcasecmp(w, "infinity") == 0;
}

int badsample(const char* path, int columns, char (&word)[64]) {
  std::FILE* f = openinput(path);
  if (f == nullptr) return 0;
  char* text = nullptr;
  size_t cap = 0;
  int line = 0, found = 0;
  while (found == 0 && getline(&text, &cap, f) >= 0) {
    ++line;
    const char* c = text;
    for (int k = 0; k < columns; ++k) {
      while (*c == ' ' || *c == '\t' || *c == '\r' || *c == ',') ++c;
      if (*c == '\n' || *c == '\0') break;
      int len = 0;
      while (*c != '\0' && *c != '\n' && *c != ' ' && *c != '\t' && *c != '\r' && *c != ',') {
        if (len < 63) word[len++] = *c;
        ++c;
      }
      word[len] = '\0';
      float v = 0.0f;
      if (parsevalue(word, len, v)) continue;
      if (k > 0 || nonfinite(word)) found = line;  // a sample's value is not a number
      break;                    // a first word that is none: not a sample
    }
  }
  std::free(text);
  std::fclose(f);
  return found;
}

// Loads the profile as the start-up and the first display do with this
// file alone: arrays, flag, value range, the view over its distances and
// the section from its highest altitude down to the bottom the section
// window's scale gives.
bool load(const char* path, int code, std::string& why) {
  Profile p = profileof(code);
  profinfo info;
  proftarget to{p.x, p.z, p.a, p.dm, p.xm, p.ym};
  switch (rdprof(path, to, info)) {
    case kprofok:
      break;
    case kprofopen:
      why = "cannot be opened (no readable file of that name)";
      return false;
    case kprofread:
      why = "cannot be read";
      return false;
    case kproffew:
      why = binary(path) ? "is not a text file of numbers"
                         : "holds fewer than two readable samples";
      return false;
    default:
      why = "its distances do not change from the first sample to the last";
      return false;
  }
  if (binary(path)) {
    why = "is not a text file of numbers";
    return false;
  }
  char word[64];
  if (int line = badsample(path, info.columns, word)) {
    why = "line " + std::to_string(line) + ": " + word + " is not a number";
    return false;
  }
  (code == kmag ? magdata.n : grvdata.ng) = info.count;
  (code == kmag ? switch_.imag : switch_.igrv) = info.flag;
  *p.lo = info.amin;
  *p.hi = info.amax;
  pscale.xmin = info.xmin;
  pscale.xmax = info.xmax;
  model.delx = info.delx;
  pscale.zmin = info.zmin;
  plot.vex = parms1.vex;
  pscale.zmax = sectionbottom(pscale.xmin, pscale.xmax, pscale.zmin, plot.vex);
  return true;
}

// The log of the profile being run, where a method's own log lines go (as
// they go to quarne.log during a run through the window).
std::FILE* runlog = nullptr;

bool logline(const fortran::Format& fmt, const fortran::FortranArg* args, int nargs) {
  return runlog != nullptr && fortran::fortran_fwrite(runlog, fmt, args, nargs) >= 0;
}

// Renders each record and writes it as Save copies it from quarne.tmp.
class Saved : public Sink {
 public:
  Saved(std::FILE* f, int isoln) : f_(f), isoln_(isoln) {}
  void put(const depth::Solution& s) override {
    char line[depth::solreclen + 1];
    if (depth::solformat(line, s) != depth::solreclen) {
      ++unrendered;
      return;
    }
    char rec[deprecordlen];
    std::memcpy(rec, line, deprecordlen);
    if (!putsavedrecord(f_, rec, isoln_)) ++unwritten;
    ++count;
  }
  int count = 0, unrendered = 0, unwritten = 0;

 private:
  std::FILE* f_;
  int isoln_;
};

// A description line without its padding.
std::string trimmed(const char* field) {
  int n = 100;
  while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0')) --n;
  int s = 0;
  while (s < n && field[s] == ' ') ++s;
  return std::string(field + s, n - s);
}

}  // namespace

Outcome runprofile(const char* path, const Batch& b, std::FILE* dep, std::FILE* log,
                   bool headers) {
  Outcome o;
  std::string why;
  if (!load(path, b.code, why)) {
    o.error = std::string(path) + ": " + why;
    return o;
  }
  o.loaded = true;
  runlog = log;
  depth::depthlog = log != nullptr ? logline : nullptr;
  for (int k = 0; k < b.nmethods; ++k) {
    const MethodEntry& m = *b.method[k];
    const int isoln = k + 1;  // as if each run were saved: the method's place in the list
    Profile p = profileof(b.code);
    std::memset(print.string1, ' ', sizeof print.string1);
    std::memset(print.string2, ' ', sizeof print.string2);
    // With headers the records wait until the run has made its description
    // lines, which the header line shows.
    char* held = nullptr;
    size_t heldlen = 0;
    std::FILE* f = headers ? open_memstream(&held, &heldlen) : dep;
    std::string e;
    if (f == nullptr) {
      e = "no memory for the records";
    } else {
      Saved out(f, isoln);
      const char* failed = m.run(p, out);
      if (headers) std::fclose(f);
      if (!*failed) {
        if (headers)
          std::fprintf(dep, "# %s  index = %d  %s  /%s\n", path, isoln,
                       trimmed(print.string1).c_str(), trimmed(print.string2).c_str());
        if (log != nullptr) putlogentry(log, isoln, print.string1, print.string2);
      }
      if (headers && heldlen > 0) std::fwrite(held, 1, heldlen, dep);
      o.solutions += out.count;
      if (*failed)
        e = failed;
      else if (out.unrendered > 0)
        e = std::to_string(out.unrendered) + " records could not be rendered";
      else if (out.unwritten > 0 || std::ferror(dep))
        e = "the records could not be written";
    }
    std::free(held);
    if (!e.empty()) {
      o.error += o.error.empty() ? std::string(path) + ": " : std::string("; ");
      o.error += std::string(m.name) + ": " + e;
    }
  }
  return o;
}

}  // namespace runner
