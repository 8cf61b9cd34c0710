// The dialog functions: each binds its arguments to the rows of its dialog
// (the table of dialog.cpp) and runs the one exchange of dialog_protocol.
#include "dialog/dialog.h"
#include "dialog/dialog_protocol.h"
#include "dialog/dialog_rows.h"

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
