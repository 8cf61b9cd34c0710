// The dialog functions: each binds its arguments to the rows of its dialog
// (the table below) and runs the one exchange of dialog_protocol.
#include "dialog/dialog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dialog/dialog_protocol.h"
#include "dialog/dialog_rows.h"

namespace gvdlg {

namespace {

constexpr Kind I = Kind::integer;
constexpr Kind R = Kind::real;
constexpr Kind T = Kind::text;
constexpr Kind C = Kind::choice;
constexpr float any = 1.0f, none = 0.0f;  // lo > hi: every value is accepted

// A row read back without a preset, or with one, and accepting any value.
constexpr Row get(int n, Kind k, const char* label = "") { return {n, k, false, label, any, none}; }
constexpr Row set(int n, Kind k, const char* label = "") { return {n, k, true, label, any, none}; }
// The same with a range.
constexpr Row get(int n, Kind k, const char* label, float lo, float hi) {
  return {n, k, false, label, lo, hi};
}
constexpr Row set(int n, Kind k, const char* label, float lo, float hi) {
  return {n, k, true, label, lo, hi};
}

// Field directions and the profile azimuth: the records keep the strike
// (azimuth - 90) in F8.2, the log the angles; these ranges fit both.
constexpr float kangle = 360.0f;

constexpr Row quarnedlg[] = {get(1, T), get(2, I), get(3, I), get(4, T), get(5, T),
                             get(6, R), get(7, R), get(8, I), get(9, R), get(10, R),
                             get(11, C), get(12, I)};
constexpr Row boxinit[] = {get(1, I), get(2, I), get(3, I), get(4, I)};
constexpr Row geologydlg[] = {get(1, T), get(2, T), get(3, I)};
constexpr Row selectdlg[] = {get(1, I), get(2, I)};
constexpr Row magparmsdlg[] = {get(1, R, "Field Strength"),
                               get(2, R, "Field Incl", -90, 90),
                               get(3, R, "Field Decl", -kangle, kangle),
                               get(4, R, "Profile Azimuth", -kangle, kangle), get(5, I)};
constexpr Row pmagparmsdlg[] = {set(1, R, "Field Incl", -90, 90),
                                set(2, R, "Field Decl", -kangle, kangle),
                                set(3, R, "Profile Azimuth", -kangle, kangle), get(4, I)};
constexpr Row upcontdlg[] = {get(1, R), get(2, R), get(3, R), get(4, I)};
// Iterations above 10 run as 11; the depths and distances of the interface
// points are written in F12.3.
constexpr Row itgravdlg[] = {get(1, I, "Iterations", 1, 9999), get(2, R, "Epsilon"),
                             set(3, R, "Density Contrast", -20, 20),
                             set(4, R, "Reference Plane Depth", -1e5f, 1e5f), get(5, C),
                             set(6, R, "Constant to Add to Profile", -1e7f, 1e7f),
                             get(7, I, "Color", 0, 15), get(8, I)};
constexpr Row click[] = {get(1, I), get(2, I)};
constexpr Row modelfile[] = {set(1, T), get(2, I)};
constexpr Row propdlg[] = {set(1, R), set(2, R), set(3, R), set(4, R),
                           set(5, R), set(6, R), set(7, R), get(8, I)};
// The window code, radius, minimum and source count are logged in I3, F5.1,
// I3 and I3; the radio buttons give the other ranges.
constexpr Row mswdlg[] = {set(1, I, "Window length", 0, 4),
                          set(2, R, "Clustering radius as a percent of depth", 0, 999.9f),
                          set(3, I, "Minimum number of solutions in a cluster", 1, 999),
                          set(4, I, "Number of sources", 1, 10),
                          set(6, I, "Solution type", 0, 1),
                          set(7, I, "Plot individual solutions?", 0, 1), get(8, I)};
// The tolerance is logged in F5.1.
constexpr Row eulerdlg[] = {set(1, I), set(2, R), set(3, I),
                            set(4, R, "Tolerance (zero for all solutions)", -99.9f, 999.9f),
                            get(5, I)};
constexpr Row exteuldlg[] = {set(1, I), set(2, I), set(3, R), set(4, R),
                             set(5, I), set(6, I), get(7, I)};
constexpr Row ansigdlg[] = {set(1, I), set(2, I), set(3, I), set(4, R), get(5, I)};
constexpr Row hgraddlg[] = {set(1, I), set(2, I), get(5, I)};
constexpr Row locwavdlg[] = {set(1, I), set(2, I), set(3, I), get(5, I)};
constexpr Row autocordlg[] = {set(1, I),
                              set(2, I),
                              set(3, R, "Convergence for primary depths", -99999.0f, 999999.0f),
                              set(4, R, "Convergence for secondary depths", -99999.0f, 999999.0f),
                              set(5, I, "Subsampling factor", -9999.0f, 99999.0f),
                              set(6, I),
                              get(7, I)};
constexpr Row wernerdlg[] = {set(1, I),
                             set(2, R, "Clustering radius as a percent of depth", -99.9f, 999.9f),
                             set(3, I), get(4, I)};

template <std::size_t N>
constexpr Dialog dialog(const char* proc, const Row (&rows)[N], bool answer = true) {
  return {proc, rows, static_cast<int>(N), answer};
}

constexpr Dialog kdialogs[] = {
    dialog("quarnedlg", quarnedlg),
    dialog("BoxInit", boxinit, false),
    dialog("geologydlg", geologydlg),
    dialog("selectdlg", selectdlg),
    dialog("selectdlg1", selectdlg),
    dialog("selectdlg2", selectdlg),
    dialog("magparmsdlg", magparmsdlg),
    dialog("pmagparmsdlg", pmagparmsdlg),
    dialog("upcontdlg", upcontdlg),
    dialog("itgravdlg", itgravdlg),
    dialog("swapdlg", click, false),
    dialog("editmoddlg", modelfile),
    dialog("newmoddlg", modelfile),
    dialog("PickCor", click, false),
    dialog("PickBod", click, false),
    dialog("propdlg", propdlg),
    dialog("mswdlg", mswdlg),
    dialog("eulerdlg", eulerdlg),
    dialog("exteuldlg", exteuldlg),
    dialog("ansigdlg", ansigdlg),
    dialog("hgraddlg", hgraddlg),
    dialog("locwavdlg", locwavdlg),
    dialog("autocordlg", autocordlg),
    dialog("wernerdlg", wernerdlg),
};
constexpr int kndialogs = sizeof kdialogs / sizeof kdialogs[0];

const Dialog* kall[kndialogs] = {};

}  // namespace

const Dialog* dialogrows(const char* proc) {
  for (const Dialog& d : kdialogs)
    if (std::strcmp(d.proc, proc) == 0) return &d;
  return nullptr;
}

const Dialog* const* everydialog(int& n) {
  for (int i = 0; i < kndialogs; ++i) kall[i] = &kdialogs[i];
  n = kndialogs;
  return kall;
}

}  // namespace gvdlg

using gvdlg::Dialog;
using gvdlg::dialogrows;
using gvdlg::exchange;

namespace {

// Runs the dialog of proc with the arguments in row order; a failed
// procedure reads nothing back and answers Cancel.
template <class... A>
void ask(const char* proc, int& iret, A&... args) {
  void* const v[] = {static_cast<void*>(&args)..., static_cast<void*>(&iret)};
  if (!exchange(*dialogrows(proc), v)) iret = 0;
}

// Picks and the rubber band have no answer row; a failed pick reports
// iyfailed.
void pick(const char* proc, int& ix, int& iy, int iyfailed) {
  void* const v[] = {&ix, &iy};
  if (!exchange(*dialogrows(proc), v)) iy = iyfailed;
}

}  // namespace

void gvquarnedlg(char (&file1)[80], int& iplotr, int& ibkgrnd, char (&file2)[80],
                 char (&file3)[80], float& startx, float& delx, int& nobs, float& magalt,
                 float& grvalt, char& ans, int& iret) {
  ask("quarnedlg", iret, file1, iplotr, ibkgrnd, file2, file3, startx, delx, nobs, magalt,
      grvalt, ans);
}

void gvwindowdlg(int& ixmin, int& ixmax, int& izmin, int& izmax) {
  void* const v[] = {&ixmin, &ixmax, &izmin, &izmax};
  exchange(*dialogrows("BoxInit"), v);
}

void gvgeologydlg(char (&file1)[80], char (&file2)[80], int& iret) {
  ask("geologydlg", iret, file1, file2);
}

void gvselectdlg(int& iprof, int& iret) { ask("selectdlg", iret, iprof); }
void gvselectdlg1(int& iprof, int& iret) { ask("selectdlg1", iret, iprof); }
void gvselectdlg2(int& iflg, int& iret) { ask("selectdlg2", iret, iflg); }

void gvmagparmsdlg(float& fstrength, float& finc, float& fdec, float& azmuth, int& iret) {
  ask("magparmsdlg", iret, fstrength, finc, fdec, azmuth);
}

void gvpmagparmsdlg(float& pmaginc, float& pmagdec, float& azmuth, int& iret) {
  ask("pmagparmsdlg", iret, pmaginc, pmagdec, azmuth);
}

void gvupcontdlg(float& zup, float& pcd, float& alphad, int& iret) {
  ask("upcontdlg", iret, zup, pcd, alphad);
}

// The constant is preset like rho and dz1, so that its entry shows the
// current value rather than what an earlier dialog left in gvResult6.
void gvitgravdlg(int& maxit, float& eps, float& rho, float& dz1, char& type, float& cnst,
                 int& kk, int& iret) {
  ask("itgravdlg", iret, maxit, eps, rho, dz1, type, cnst, kk);
}

void gvswapdlg(int& ix, int& iy) { pick("swapdlg", ix, iy, 0); }

void gveditmoddlg(char (&file)[80], int& iret) { ask("editmoddlg", iret, file); }
void gvnewmoddlg(char (&file)[80], int& iret) { ask("newmoddlg", iret, file); }

void gvpickcordlg(int& ix, int& iy) { pick("PickCor", ix, iy, -1); }
void gvdelboddlg(int& ix, int& iy) { pick("PickBod", ix, iy, -1); }

void gvpropdlg(float& rho, float& sus, float& pl1, float& pl2, float& rem1, float& rem2,
               float& rem3, int& iret) {
  ask("propdlg", iret, rho, sus, pl1, pl2, rem1, rem2, rem3);
}

void gvmswdlg(int& iwcode, float& eps, int& minclus, int& ndeg1, int& isheet, int& ipltall,
              int& iret) {
  ask("mswdlg", iret, iwcode, eps, minclus, ndeg1, isheet, ipltall);
}

void gveulerdlg(int& mdim, float& edim, int& iwin, float& err, int& iret) {
  ask("eulerdlg", iret, mdim, edim, iwin, err);
}

void gvexteuldlg(int& isheet, int& iwin, float& errmax, float& radius, int& minclus,
                 int& ipltall, int& iret) {
  ask("exteuldlg", iret, isheet, iwin, errmax, radius, minclus, ipltall);
}

void gvansigdlg(int& mdim, int& isheet, int& iwin, float& thresh, int& iret) {
  ask("ansigdlg", iret, mdim, iwin, isheet, thresh);
}

void gvhgraddlg(int& mdim, int& iwin, int& iret) { ask("hgraddlg", iret, mdim, iwin); }

void gvlocwavdlg(int& mdim, int& ndim, int& iwin, int& iret) {
  ask("locwavdlg", iret, mdim, ndim, iwin);
}

void gvautocordlg(int& ndeg1, int& ndeg2, float& eps1, float& eps2, int& isub, int& icplot,
                  int& iret) {
  ask("autocordlg", iret, ndeg1, ndeg2, eps1, eps2, isub, icplot);
}

void gvwernerdlg(int& ndeg, float& eps, int& ipltall, int& iret) {
  ask("wernerdlg", iret, ndeg, eps, ipltall);
}
