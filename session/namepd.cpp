// The command file's group parms bound to the run parameters.
#include "session/namepd.h"

#include <cstdio>

#include "fortran/namelist.h"
#include "workspace/field.h"
#include "session/infile.h"
#include "workspace/workspace.h"

namespace {

using fortran::NamelistItem;
using fortran::NmlKind;

// length is the size of the field in characters and must match its declaration; numbers carry 0
// instead.
constexpr NamelistItem text(const char* name, char* field, int length) {
  return {name, NmlKind::Text, field, 1, length};
}
constexpr NamelistItem integer(const char* name, int* v) {
  return {name, NmlKind::Integer, v, 1, 0};
}
constexpr NamelistItem real(const char* name, float* v) {
  return {name, NmlKind::Real, v, 1, 0};
}
// Names accepted and not used (they belong to command files shared with the
// MORVEL modelling program): their values are checked and not kept.
constexpr NamelistItem ignored(const char* name, NmlKind kind, int count, int length) {
  // The null target marks a value that is not stored; kind, count and length still describe what
  // the file may hold, such as two reals for xxx.
  return {name, kind, nullptr, count, length};
}
constexpr NmlKind T = NmlKind::Text, I = NmlKind::Integer, R = NmlKind::Real;

// The name in the file is not always that of the field: gfile fills grfile and iplotr fills
// jplotr.
const NamelistItem parms[] = {
    text("mfile", parms1.mfile, 56), text("gfile", parms1.grfile, 56),
    text("hfile", parms1.hfile, 56), integer("iave", &parms1.iave),
    integer("jave", &parms1.jave), real("efield", &parms1.efield),
    real("einc", &parms1.einc), real("edec", &parms1.edec),
    real("azmuth", &magxyz.azmuth), real("vex", &parms1.vex),
    ignored("ifmtg", T, 1, 56), ignored("ifmth", T, 1, 56),
    ignored("ofmtg", T, 1, 56), ignored("ofmth", T, 1, 56),
    ignored("title1", T, 1, 56), ignored("title2", T, 1, 56),
    ignored("title3", T, 1, 56), ignored("titlx", T, 1, 20),
    ignored("titlz", T, 1, 20), ignored("titlg", T, 1, 20),
    ignored("titlh", T, 1, 20), ignored("compon", T, 1, 1),
    ignored("istatn", I, 1, 0), ignored("iparsh", I, 1, 0),
    ignored("labelv", I, 1, 0), ignored("numbod", I, 1, 0),
    integer("iplotr", &parms1.jplotr), ignored("lintx", I, 1, 0),
    ignored("lintz", I, 1, 0), ignored("lintg", I, 1, 0),
    ignored("linth", I, 1, 0), ignored("plenth", R, 1, 0),
    ignored("xlimit", R, 1, 0), ignored("ylimit", R, 1, 0),
    ignored("sizea", R, 1, 0), ignored("sizet", R, 1, 0),
    ignored("sizel", R, 1, 0), ignored("xscale", R, 1, 0),
    ignored("adelx", R, 1, 0), ignored("zscale", R, 1, 0),
    ignored("adelz", R, 1, 0), ignored("gscale", R, 1, 0),
    ignored("adelg", R, 1, 0), ignored("hscale", R, 1, 0),
    ignored("adelh", R, 1, 0), ignored("xxx", R, 2, 0),
    ignored("zzz", R, 2, 0), ignored("ggg", R, 2, 0),
    ignored("hhh", R, 2, 0),
};
constexpr int nparms = sizeof parms / sizeof parms[0];
// An entry added or dropped by mistake stops the build.
static_assert(nparms == 49, "the group parms has 49 names");

}  // namespace

// The defaults are set before the name is looked at, so a blank cf succeeds with them alone, and a
// name the group leaves out keeps its default.
int namepd(const char (&cf)[80]) {
  fieldclear(parms1.mfile, 56);
  fieldclear(parms1.grfile, 56);
  fieldclear(parms1.hfile, 56);
  parms1.efield = parms1.einc = parms1.edec = 0.0f;
  magxyz.azmuth = 0.0f;
  parms1.iave = parms1.jave = 1;
  parms1.vex = 1.0f;
  if (fieldblank(cf, 80)) return knamepdok;

  // Room for all 80 characters and the closing NUL.
  char name[81];
  fieldtext(name, cf, 80);
  // This open is only a test: openinput turns away pipes, devices and folders before the namelist
  // reader, which takes a name and not a stream, opens the file itself. The stream is closed at
  // once.
  std::FILE* f = openinput(name);
  if (f == nullptr) return knamepdopen;
  std::fclose(f);
  int status = fortran::namelist_read_file(name, "parms", parms, nparms, nullptr);
  // The reader's own open can still fail after the test, and the caller gets the same status for
  // both cases.
  if (status == fortran::kNmlOpen) return knamepdopen;
  if (status != fortran::kNmlOk) return knamepderror;
  // ef is filled only after a successful read, so an error leaves its earlier values in place. Its
  // index starts at 1, with the order efield, einc, edec.
  magxyz.ef(1) = parms1.efield;
  magxyz.ef(2) = parms1.einc;
  magxyz.ef(3) = parms1.edec;
  return knamepdok;
}
