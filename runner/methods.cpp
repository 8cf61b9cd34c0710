// The methods of the runner: options bound to each method's kept dialog
// values, and each run through the method's computation.
#include "runner/methods.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "depth/autocor.h"
#include "depth/euler.h"
#include "depth/exteul.h"
#include "depth/hgrad.h"
#include "depth/hilbert.h"
#include "depth/locwav.h"
#include "depth/level.h"
#include "depth/msw.h"
#include "depth/persist.h"
#include "depth/werner.h"
#include "dialog/dialog_rows.h"
#include "workspace/workspace.h"

namespace runner {

namespace {

using depth::persistent;

View1<const float> in(View1<float> v, int n) { return View1<const float>(&v(1), n); }

// The methods that need evenly spaced samples refuse an uneven observed
// profile, as their buttons do.
bool uneven(const Profile& p) { return (p.code == kmag || p.code == kgrav) && p.flag == 2; }

// Each run function returns an empty string on success and otherwise the reason for the refusal,
// and sends its records to out. The parameters come from persistent<>, which the options in
// table() also point into, so values stored by setoption take effect here. Unlike the other
// methods, Euler has no uneven() test.
const char* runeuler(Profile& p, Sink& out) {
  depth::eulerparms& v = persistent<depth::eulerparms>();
  depth::eulertake(v);
  depth::eulerstrings(p, v);
  // Static storage keeps the result off the stack; the next call uses it again, so the records go
  // to the sink before returning.
  static depth::EulerResult r;
  depth::eulerrun(v.edim, v.mdim, v.iwin, v.err, depth::eulerpen(p), magxyz.azmuth, p.n,
                  in(p.x, p.n), in(p.z, p.n), in(p.a, p.n), in(p.dm, p.n), in(p.xm, p.n),
                  in(p.ym, p.n), r);
  for (int k = 0; k < r.count; ++k) out.put(r.sol[k].record);
  return "";
}

// Hands the clusters of an MSW run to the sink.
class MswRecords : public depth::MswOutput {
 public:
  explicit MswRecords(Sink& out) : out_(out) {}
  void cluster(const depth::MswCluster& c) override { out_.put(c.record); }

 private:
  Sink& out_;
};

// Refusals come first, then mswprepare fills m from the dialog values and the profile; it must
// succeed before msw reads m. Clusters reach the sink through records while msw runs, so a run
// that ends in an error may already have delivered some.
const char* runmsw(Profile& p, Sink& out) {
  if (uneven(p)) return resample::profile;
  // The button asks for the field here; a batch run takes it from the
  // command file only.
  if (p.code == kmag && magxyz.ef(1) == 0.0f)
    return "the command file gives no field strength (efield), which MSW needs on a "
           "magnetic profile";
  depth::mswparms& v = persistent<depth::mswparms>();
  depth::mswstrings(p, v);
  depth::MswParams m;
  if (!depth::mswprepare(v, p, m)) return "the horizontal derivative cannot be formed";
  MswRecords records(out);
  // Declared outside the block so that it outlives marker and level, which are destroyed at the
  // closing brace before the result is looked at.
  depth::MswResult r;
  {
    depth::ContactMarker marker(v.isheet == 1 ? Profile{} : p);
    depth::ContinuedLevel level(p);
    r = depth::msw(m, p.n, in(p.a, p.n), in(p.x, p.n), in(p.z, p.n), in(p.dm, p.n),
                   in(p.xm, p.n), in(p.ym, p.n), records);
  }
  return r.ierr != 0 ? depth::mswmessage(r) : "";
}

// wernerrun only finds clusters; each is turned into a record afterwards, with the pen and the
// positions of the profile. level stays alive until the return, so it covers both steps.
const char* runwerner(Profile& p, Sink& out) {
  if (uneven(p)) return resample::profile;
  depth::wernerparms& v = persistent<depth::wernerparms>();
  depth::wernertake(v);
  depth::wernerstrings(p, v);
  static depth::WernerResult w;
  depth::ContinuedLevel level(p);
  depth::wernerrun(v.ndeg, v.eps, pscale.zmin, pscale.zmax, p.n, in(p.x, p.n), in(p.z, p.n),
                   in(p.a, p.n), w);
  for (int k = 0; k < w.nclusters; ++k)
    out.put(depth::wernerrecord(w.cluster[k], p.sheetpen, magxyz.azmuth, p.n, in(p.x, p.n),
                                in(p.dm, p.n), in(p.xm, p.n), in(p.ym, p.n)));
  return "";
}

// The button asks for the field here; a batch run takes it from the
// command file only.
const char* nofield(const Profile& p, const char* method) {
  // Static because the callers return the pointer onward; the next refusal overwrites the text, so
  // it must be used or copied before then.
  static char why[160];
  // Here null means that the run may go on, unlike the run functions, where an empty string
  // reports success. Profiles of a code other than kmag are not refused.
  if (p.code != kmag || magxyz.ef(1) != 0.0f) return nullptr;
  std::snprintf(why, sizeof why,
                "the command file gives no field strength (efield), which %s needs on a "
                "magnetic profile",
                method);
  return why;
}

// Each pass delivers its clusters at once; run type and index are ignored, so the sink sees the
// records in the order of the passes.
class ExtEulRecords : public depth::ExtEulOutput {
 public:
  explicit ExtEulRecords(Sink& out) : out_(out) {}
  void pass(const depth::ExtEulResult& r, const depth::RunType&, int) override {
    for (int k = 0; k < r.nclusters; ++k) out_.put(r.clusters[k].rec);
  }

 private:
  Sink& out_;
};

const char* runexteul(Profile& p, Sink& out) {
  if (uneven(p)) return resample::profile;
  if (const char* why = nofield(p, "ExtEul")) return why;
  depth::exteulparms& v = persistent<depth::exteulparms>();
  depth::exteultake(v);
  ExtEulRecords records(out);
  depth::exteulruns(v, p, records);
  return "";
}

class AnsigRecords : public depth::AnsigOutput {
 public:
  explicit AnsigRecords(Sink& out) : out_(out) {}
  void pass(const depth::AnsigResult& r, const depth::RunType&, const Profile&, int) override {
    for (int k = 0; k < r.count; ++k) out_.put(r.sol[k].rec);
  }

 private:
  Sink& out_;
};

// The axis is read once and used twice, for ansigfirst and for the runs. The field strength is
// tested only after ansigfirst and ansigtake, so these two are called even for a profile that is
// then refused.
const char* runansig(Profile& p, Sink& out) {
  if (uneven(p)) return resample::profile;
  depth::AnsigAxis axis = depth::ansigaxis();
  depth::ansigparms& v = persistent<depth::ansigparms>();
  depth::ansigfirst(v, axis);
  depth::ansigtake(v);
  if (const char* why = nofield(p, "Ansig")) return why;
  AnsigRecords records(out);
  depth::ansigruns(v, p, axis, records);
  return "";
}

class AutocorRecords : public depth::AutocorSink {
 public:
  explicit AutocorRecords(Sink& out) : out_(out) {}
  void solution(const depth::Solution& s) override { out_.put(s); }

 private:
  Sink& out_;
};

// level is built before autocorprofile makes ap and lasts until the return. autocorcheck then
// decides whether the run may start: both of its messages leave before autocorstrings and autocor
// are reached.
const char* runautocor(Profile& p, Sink& out) {
  if (uneven(p)) return resample::profile;
  depth::autocorparms& v = persistent<depth::autocorparms>();
  depth::autocortake(v);
  depth::ContinuedLevel level(p);
  depth::AutocorProfile ap = depth::autocorprofile(p);
  switch (depth::autocorcheck(ap)) {
    case depth::AutocorStatus::ok:
      break;
    case depth::AutocorStatus::nonfinite:
      return "The profile holds values that are not numbers: no autocorrelation depths.";
    case depth::AutocorStatus::positions:
      return "The profile needs at least two samples at different distances.";
  }
  depth::autocorstrings(p, v);
  AutocorRecords records(out);
  depth::autocor(depth::autocorparams(v), ap, records);
  return "";
}

const char* runhgrad(Profile& p, Sink& out) {
  if (uneven(p)) return resample::profile;
  depth::hgradparms& v = persistent<depth::hgradparms>();
  depth::hgradtake(v);
  if (const char* why = nofield(p, "Hgrad")) return why;
  if (!depth::hgradcentred(p)) return depth::hgraduncentred;
  depth::hgradstrings(p, v);
  static depth::HgradResult r;
  depth::hgradrun(r, p, v);
  // Solutions are read with sol(k) from 1 here, not with sol[k] from 0 as in runeuler.
  for (int k = 1; k <= r.count; ++k) out.put(r.sol(k).rec);
  return "";
}

// One solution may carry several records: solutions count from 1, the records of each from 0, and
// a solution with nrec = 0 writes none.
const char* runlocwav(Profile& p, Sink& out) {
  if (uneven(p)) return resample::profile;
  depth::locwavparms& v = persistent<depth::locwavparms>();
  depth::locwavtake(v);
  if (const char* why = nofield(p, "Locwav")) return why;
  depth::locwavstrings(p, v);
  static depth::LocwavResult r;
  depth::locwavrun(r, p, v);
  for (int k = 1; k <= r.count; ++k)
    for (int i = 0; i < r.sol(k).nrec; ++i) out.put(r.sol(k).rec[i]);
  return "";
}

// A threshold given on the command line is not replaced by the profile's
// own first value.
void thresholdgiven() { persistent<depth::ansigparms>().fresh = false; }

constexpr OptKind I = OptKind::integer, R = OptKind::real, C = OptKind::choice;

// The numbers are what setoption stores in mdim: 3 for yes and 4 for no, not 1 and 0. A null word
// ends the list, since the loops over choices stop there.
const Choice kyesno[] = {{"yes", 3}, {"no", 4}, {nullptr, 0}};
// The stored code is the place in the list, not the length: 87 stores 2. Each length is twice the
// one before plus one, as 2 * 43 + 1 = 87.
const Choice kwindows[] = {{"21", 0}, {"43", 1}, {"87", 2}, {"175", 3}, {"351", 4},
                           {nullptr, 0}};
const Choice ksheet[] = {{"sheet", 1}, {"contact", 0}, {nullptr, 0}};
const Choice ksheetboth[] = {{"sheet", 1}, {"contact", 0}, {"both", 2}, {nullptr, 0}};

// Everything here is static and set up once, on the first call, so the pointers handed out stay
// valid. The option rows hold addresses inside the persistent<> objects; the dialog name and row
// number let dialogrow find the field for the check in setoption.
const MethodEntry* table() {
  static depth::eulerparms& e = persistent<depth::eulerparms>();
  static depth::mswparms& m = persistent<depth::mswparms>();
  static depth::wernerparms& w = persistent<depth::wernerparms>();
  static depth::exteulparms& x = persistent<depth::exteulparms>();
  static depth::ansigparms& g = persistent<depth::ansigparms>();
  static depth::autocorparms& c = persistent<depth::autocorparms>();
  static depth::hgradparms& hg = persistent<depth::hgradparms>();
  static depth::locwavparms& lw = persistent<depth::locwavparms>();
  // Each table ends with a null name; without it the loops in usage and findoption would run past
  // the end.
  static const Option euler[] = {
      {"euler-specify-dimension", "eulerdlg", 1, C, &e.mdim, kyesno,
       "Specify Euler Dimension? (no: solved for)"},
      {"euler-dimension", "eulerdlg", 2, R, &e.edim, nullptr,
       "Euler Dimension (structural index, -1 ... 3)"},
      {"euler-window-length", "eulerdlg", 3, I, &e.iwin, nullptr, "Window Length (5 - 51)"},
      {"euler-tolerance", "eulerdlg", 4, R, &e.err, nullptr,
       "Tolerance (zero for all solutions): depth over its standard error"},
      {nullptr, nullptr, 0, I, nullptr, nullptr, nullptr}};
  static const Option msw[] = {
      {"msw-window-length", "mswdlg", 1, C, &m.iwcode, kwindows, "Window length (samples)"},
      {"msw-clustering-radius", "mswdlg", 2, R, &m.eps, nullptr,
       "Clustering radius as a percent of depth"},
      {"msw-minimum-number", "mswdlg", 3, I, &m.minclus, nullptr,
       "Minimum number of solutions in a cluster"},
      {"msw-number-of-sources", "mswdlg", 4, I, &m.ndeg1, nullptr, "Number of sources"},
      {"msw-solution-type", "mswdlg", 6, C, &m.isheet, ksheet,
       "Solution type: sheet (magnetic sheet or density line) or contact (magnetic "
       "contact or density sheet)"},
      {nullptr, nullptr, 0, I, nullptr, nullptr, nullptr}};
  static const Option werner[] = {
      {"werner-degree", "wernerdlg", 1, I, &w.ndeg, nullptr,
       "Degree of interference polynomial (0 ... 5)"},
      {"werner-clustering-radius", "wernerdlg", 2, R, &w.eps, nullptr,
       "Clustering radius as a percent of depth"},
      {nullptr, nullptr, 0, I, nullptr, nullptr, nullptr}};
  static const Option exteul[] = {
      {"exteul-solution-type", "exteuldlg", 1, C, &x.isheet, ksheetboth,
       "Solution type: sheet, contact or both", nullptr},
      {"exteul-window-length", "exteuldlg", 2, I, &x.iwin, nullptr, "Window length (5 - 51)",
       nullptr},
      {"exteul-maximum-depth-error", "exteuldlg", 3, R, &x.errmax, nullptr,
       "Maximum depth error as a percent", nullptr},
      {"exteul-clustering-radius", "exteuldlg", 4, R, &x.radius, nullptr, "Clustering radius",
       nullptr},
      {"exteul-minimum-number", "exteuldlg", 5, I, &x.minclus, nullptr,
       "Minimum number of solutions in a cluster", nullptr},
      {nullptr, nullptr, 0, I, nullptr, nullptr, nullptr, nullptr}};
  // The last two fields matter here: the hook to call once a threshold was stored, and the text
  // that help shows in place of the variable's current value.
  static const Option ansig[] = {
      {"ansig-solution-type", "ansigdlg", 3, C, &g.isheet, ksheetboth,
       "Solution type: sheet, contact or both", nullptr},
      {"ansig-window-length", "ansigdlg", 2, I, &g.iwin, nullptr, "Window length (3 - 51)",
       nullptr, "3: the dialog opens with it empty"},
      {"ansig-minimum-amplitude", "ansigdlg", 4, R, &g.thresh, nullptr,
       "Minimum amplitude", thresholdgiven, "the bottom of the profile's value range"},
      {nullptr, nullptr, 0, I, nullptr, nullptr, nullptr, nullptr}};
  static const Option autocor[] = {
      {"autocor-window-length-min", "autocordlg", 1, I, &c.ndeg1, nullptr,
       "Window Length, Min (7 ... 29)", nullptr},
      {"autocor-window-length-max", "autocordlg", 2, I, &c.ndeg2, nullptr,
       "Window Length, Max (7 ... 29)", nullptr},
      {"autocor-convergence-primary", "autocordlg", 3, R, &c.eps1, nullptr,
       "Convergence for primary depths", nullptr},
      {"autocor-convergence-secondary", "autocordlg", 4, R, &c.eps2, nullptr,
       "Convergence for secondary depths", nullptr},
      {"autocor-subsampling-factor", "autocordlg", 5, I, &c.isub, nullptr,
       "Subsampling factor", nullptr},
      {nullptr, nullptr, 0, I, nullptr, nullptr, nullptr, nullptr}};
  static const Option hgrad[] = {
      {"hgrad-window-length", "hgraddlg", 2, I, &hg.iwin, nullptr, "Window Length (3 - 51)",
       nullptr},
      {nullptr, nullptr, 0, I, nullptr, nullptr, nullptr, nullptr}};
  static const Option locwav[] = {
      {"locwav-window-length", "locwavdlg", 3, I, &lw.iwin, nullptr, "Window Length (3 - 51)",
       nullptr},
      {nullptr, nullptr, 0, I, nullptr, nullptr, nullptr, nullptr}};
  static const MethodEntry all[] = {
      {"msw", "MSW", msw, runmsw},
      {"euler", "Euler", euler, runeuler},
      {"exteul", "ExtEul", exteul, runexteul},
      {"ansig", "Ansig", ansig, runansig},
      {"hgrad", "Hgrad", hgrad, runhgrad},
      {"locwav", "Locwav", locwav, runlocwav},
      {"autocor", "Autocor", autocor, runautocor},
      {"werner", "Werner", werner, runwerner},
      {nullptr, nullptr, nullptr, nullptr}};
  return all;
}

// Matches the row's own number n, not its index, so gaps in the numbers, such as 6 after 4 in msw,
// do no harm. Null means no such dialog or row, and setoption then skips the dialog's check.
const gvdlg::Row* dialogrow(const Option& o) {
  const gvdlg::Dialog* d = gvdlg::dialogrows(o.proc);
  if (d == nullptr) return nullptr;
  for (int i = 0; i < d->nrows; ++i)
    if (d->rows[i].n == o.row) return &d->rows[i];
  return nullptr;
}

}  // namespace

const MethodEntry* methods() { return table(); }

const MethodEntry* findmethod(const char* name) {
  for (const MethodEntry* m = methods(); m->name != nullptr; ++m)
    if (std::strcmp(m->name, name) == 0) return m;
  return nullptr;
}

// Stores the value in the option's variable and returns an empty string, or returns the reason and
// leaves the variable unchanged. The reason may sit in a static buffer that the next refusal
// overwrites.
const char* setoption(const Option& o, const char* text) {
  static char why[300];
  if (o.kind == OptKind::choice) {
    for (const Choice* c = o.choices; c->word != nullptr; ++c) {
      if (std::strcmp(c->word, text) == 0) {
        *static_cast<int*>(o.value) = c->value;
        return "";
      }
    }
    int n = std::snprintf(why, sizeof why, "takes one of");
    // n may count more than was written, so the loop stops at 250, which keeps the size left above
    // 50. The text reads, for example, takes one of yes, no.
    for (const Choice* c = o.choices; c->word != nullptr && n < 250; ++c)
      n += std::snprintf(why + n, sizeof why - n, "%s %s", c == o.choices ? "" : ",", c->word);
    return why;
  }
  char* end = nullptr;
  // strtol and strtof set errno only on failure, so an old value would look like an overflow.
  errno = 0;
  double v = o.kind == OptKind::integer ? static_cast<double>(std::strtol(text, &end, 10))
                                        : static_cast<double>(std::strtof(text, &end));
  if (end == text || *end != '\0' || errno == ERANGE) {
    std::snprintf(why, sizeof why, "%s is not %s", text,
                  o.kind == OptKind::integer ? "a whole number" : "a number");
    return why;
  }
  const gvdlg::Row* row = dialogrow(o);
  if (row != nullptr) {
    const char* refused = gvdlg::refusal(*row, v);
    if (*refused) return refused;
  }
  // strtof accepts nan and inf without an error, so they are caught here at the latest.
  if (!std::isfinite(v)) return "must be a finite number";
  if (o.kind == OptKind::integer) {
    // Checked in double before the cast to int, which is undefined outside the int range.
    if (v < -2147483647.0 || v > 2147483647.0) return "is too large";
    *static_cast<int*>(o.value) = static_cast<int>(v);
  } else {
    *static_cast<float*>(o.value) = static_cast<float>(v);
  }
  // Called only after the value was stored; for the ansig threshold it clears fresh.
  if (o.given != nullptr) o.given();
  return "";
}

// A fixed text in shown comes first, then a real number as %g. A choice is printed as its word; a
// code that matches no word falls through and is printed as a number, like an integer.
void optionvalue(const Option& o, char* out, int len) {
  if (o.shown != nullptr) {
    std::snprintf(out, len, "%s", o.shown);
    return;
  }
  if (o.kind == OptKind::real) {
    std::snprintf(out, len, "%g", static_cast<double>(*static_cast<float*>(o.value)));
    return;
  }
  int v = *static_cast<int*>(o.value);
  if (o.kind == OptKind::choice) {
    for (const Choice* c = o.choices; c->word != nullptr; ++c)
      if (c->value == v) {
        std::snprintf(out, len, "%s", c->word);
        return;
      }
  }
  std::snprintf(out, len, "%d", v);
}

}  // namespace runner
