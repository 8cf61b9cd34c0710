// The command file's group parms bound to the run parameters.
#include "workspace/files/namepd.h"

#include <cstdio>

#include "fortran/namelist.h"
#include "workspace/files/field.h"
#include "workspace/files/infile.h"
#include "workspace/workspace.h"

namespace {

using fortran::NamelistItem;
using fortran::NmlKind;

// Names accepted and not used: they give a shared command file its place.
struct ignored_t {
  // The array sizes here must agree with the lengths given in the table below, since the reader
  // sees only a pointer and a length.
  char ifmtg[56], ifmth[56], ofmtg[56], ofmth[56], title1[56], title2[56], title3[56];
  char titlx[20], titlz[20], titlg[20], titlh[20];
  char compon[1];
  int istatn, iparsh, labelv, numbod, lintx, lintz, lintg, linth;
  float plenth, xlimit, ylimit, sizea, sizet, sizel, xscale, adelx, zscale, adelz, gscale,
      adelg, hscale, adelh;
  float xxx[2], zzz[2], ggg[2], hhh[2];
};
ignored_t ignored;

// A text item is one value of length characters, so length has to be the full size of the field it
// points to.
constexpr NamelistItem text(const char* name, char* field, int length) {
  return {name, NmlKind::Text, field, 1, length};
}
constexpr NamelistItem integer(const char* name, int* v) {
  return {name, NmlKind::Integer, v, 1, 0};
}
// A count above 1 binds a whole array, as for the two-element xxx, zzz, ggg and hhh; the length is
// used by text items only.
constexpr NamelistItem real(const char* name, float* v, int count = 1) {
  return {name, NmlKind::Real, v, count, 0};
}

// Each item holds the address of its target, so a value read from the file lands directly in the
// workspace or in ignored. A group name need not match its field: gfile goes to grfile and iplotr
// to jplotr.
const NamelistItem parms[] = {
    text("mfile", parms1.mfile, 56), text("gfile", parms1.grfile, 56),
    text("hfile", parms1.hfile, 56), integer("iave", &parms1.iave),
    integer("jave", &parms1.jave), real("efield", &parms1.efield),
    real("einc", &parms1.einc), real("edec", &parms1.edec),
    real("azmuth", &magxyz.azmuth), real("vex", &parms1.vex),
    text("ifmtg", ignored.ifmtg, 56), text("ifmth", ignored.ifmth, 56),
    text("ofmtg", ignored.ofmtg, 56), text("ofmth", ignored.ofmth, 56),
    text("title1", ignored.title1, 56), text("title2", ignored.title2, 56),
    text("title3", ignored.title3, 56), text("titlx", ignored.titlx, 20),
    text("titlz", ignored.titlz, 20), text("titlg", ignored.titlg, 20),
    text("titlh", ignored.titlh, 20), text("compon", ignored.compon, 1),
    integer("istatn", &ignored.istatn), integer("iparsh", &ignored.iparsh),
    integer("labelv", &ignored.labelv), integer("numbod", &ignored.numbod),
    integer("iplotr", &parms1.jplotr), integer("lintx", &ignored.lintx),
    integer("lintz", &ignored.lintz), integer("lintg", &ignored.lintg),
    integer("linth", &ignored.linth), real("plenth", &ignored.plenth),
    real("xlimit", &ignored.xlimit), real("ylimit", &ignored.ylimit),
    real("sizea", &ignored.sizea), real("sizet", &ignored.sizet),
    real("sizel", &ignored.sizel), real("xscale", &ignored.xscale),
    real("adelx", &ignored.adelx), real("zscale", &ignored.zscale),
    real("adelz", &ignored.adelz), real("gscale", &ignored.gscale),
    real("adelg", &ignored.adelg), real("hscale", &ignored.hscale),
    real("adelh", &ignored.adelh), real("xxx", ignored.xxx, 2),
    real("zzz", ignored.zzz, 2), real("ggg", ignored.ggg, 2),
    real("hhh", ignored.hhh, 2),
};
constexpr int nparms = sizeof parms / sizeof parms[0];
// Adding or removing a name stops the build until this count is changed too.
static_assert(nparms == 49, "the group parms has 49 names");

}  // namespace

// Defaults are set first and the file then overrides them, so a name left out of the group keeps
// its default. A blank file name counts as success and leaves just the defaults.
int namepd(const char (&cf)[80]) {
  fieldclear(parms1.mfile, 56);
  fieldclear(parms1.grfile, 56);
  fieldclear(parms1.hfile, 56);
  parms1.efield = parms1.einc = parms1.edec = 0.0f;
  magxyz.azmuth = 0.0f;
  parms1.iave = parms1.jave = 1;
  parms1.vex = 1.0f;
  if (fieldblank(cf, 80)) return knamepdok;

  // 80 characters and the closing NUL that fieldtext adds.
  char name[81];
  fieldtext(name, cf, 80);
  // This open only tests that the file can be read; it is closed again because the namelist reader
  // opens the file itself by name.
  std::FILE* f = openinput(name);
  if (f == nullptr) return knamepdopen;
  std::fclose(f);
  // Drops what an earlier command file left in the unused names.
  ignored = ignored_t{};
  int status = fortran::namelist_read_file(name, "parms", parms, nparms, nullptr);
  if (status == fortran::kNmlOpen) return knamepdopen;
  if (status != fortran::kNmlOk) return knamepderror;
  // Reached only after a good read, so the other returns leave ef as it was. Without efield in the
  // file, ef(1) becomes 0, which means that no field was given.
  magxyz.ef(1) = parms1.efield;
  magxyz.ef(2) = parms1.einc;
  magxyz.ef(3) = parms1.edec;
  return knamepdok;
}
