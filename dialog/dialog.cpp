// The dialog functions: one row each of presets, procedure and read-backs.
#include "dialog/dialog.h"

#include "dialog/dialog_protocol.h"

using gvdlg::preset;
using gvdlg::readback;
using gvdlg::run;

namespace {

// Runs the procedure; when it fails nothing is read back and the answer is
// Cancel.
bool answered(const char* proc, int& iret) {
  if (run(proc)) return true;
  iret = 0;
  return false;
}

}  // namespace

void gvquarnedlg(char (&file1)[80], int& iplotr, int& ibkgrnd, char (&file2)[80],
                 char (&file3)[80], float& startx, float& delx, int& nobs, float& magalt,
                 float& grvalt, char& ans, int& iret) {
  if (!answered("quarnedlg", iret)) return;
  readback(1, file1, 80);
  readback(2, iplotr);
  readback(3, ibkgrnd);
  readback(4, file2, 80);
  readback(5, file3, 80);
  readback(6, startx);
  readback(7, delx);
  readback(8, nobs);
  readback(9, magalt);
  readback(10, grvalt);
  readback(11, &ans, 1);
  readback(12, iret);
}

void gvwindowdlg(int& ixmin, int& ixmax, int& izmin, int& izmax) {
  if (!run("BoxInit")) return;
  readback(1, ixmin);
  readback(2, ixmax);
  readback(3, izmin);
  readback(4, izmax);
}

void gvgeologydlg(char (&file1)[80], char (&file2)[80], int& iret) {
  if (!answered("geologydlg", iret)) return;
  readback(1, file1, 80);
  readback(2, file2, 80);
  readback(3, iret);
}

namespace {

// The three profile selections differ only in their menu.
void select(const char* proc, int& iprof, int& iret) {
  if (!answered(proc, iret)) return;
  readback(1, iprof);
  readback(2, iret);
}

// Canvas clicks; a failed pick reports the given iy.
void click(const char* proc, int& ix, int& iy, int iyfailed) {
  if (!run(proc)) {
    iy = iyfailed;
    return;
  }
  readback(1, ix);
  readback(2, iy);
}

// The two model-file dialogs differ only in their procedure.
void modelfile(const char* proc, char (&file)[80], int& iret) {
  preset(1, file, 80);
  if (!answered(proc, iret)) return;
  readback(1, file, 80);
  readback(2, iret);
}

}  // namespace

void gvselectdlg(int& iprof, int& iret) { select("selectdlg", iprof, iret); }
void gvselectdlg1(int& iprof, int& iret) { select("selectdlg1", iprof, iret); }
void gvselectdlg2(int& iflg, int& iret) { select("selectdlg2", iflg, iret); }

void gvmagparmsdlg(float& fstrength, float& finc, float& fdec, float& azmuth, int& iret) {
  if (!answered("magparmsdlg", iret)) return;
  readback(1, fstrength);
  readback(2, finc);
  readback(3, fdec);
  readback(4, azmuth);
  readback(5, iret);
}

void gvpmagparmsdlg(float& pmaginc, float& pmagdec, float& azmuth, int& iret) {
  preset(1, pmaginc);
  preset(2, pmagdec);
  preset(3, azmuth);
  if (!answered("pmagparmsdlg", iret)) return;
  readback(1, pmaginc);
  readback(2, pmagdec);
  readback(3, azmuth);
  readback(4, iret);
}

void gvupcontdlg(float& zup, float& pcd, float& alphad, int& iret) {
  if (!answered("upcontdlg", iret)) return;
  readback(1, zup);
  readback(2, pcd);
  readback(3, alphad);
  readback(4, iret);
}

void gvitgravdlg(int& maxit, float& eps, float& rho, float& dz1, char& type, float& cnst,
                 int& kk, int& iret) {
  preset(3, rho);
  preset(4, dz1);
  // The constant is preset like rho and dz1, so that its entry shows the
  // current value rather than what an earlier dialog left in gvResult6.
  preset(6, cnst);
  if (!answered("itgravdlg", iret)) return;
  readback(1, maxit);
  readback(2, eps);
  readback(3, rho);
  readback(4, dz1);
  readback(5, &type, 1);
  readback(6, cnst);
  readback(7, kk);
  readback(8, iret);
}

void gvswapdlg(int& ix, int& iy) { click("swapdlg", ix, iy, 0); }

void gveditmoddlg(char (&file)[80], int& iret) { modelfile("editmoddlg", file, iret); }
void gvnewmoddlg(char (&file)[80], int& iret) { modelfile("newmoddlg", file, iret); }

void gvpickcordlg(int& ix, int& iy) { click("PickCor", ix, iy, -1); }
void gvdelboddlg(int& ix, int& iy) { click("PickBod", ix, iy, -1); }

void gvpropdlg(float& rho, float& sus, float& pl1, float& pl2, float& rem1, float& rem2,
               float& rem3, int& iret) {
  float* v[7] = {&rho, &sus, &pl1, &pl2, &rem1, &rem2, &rem3};
  for (int i = 0; i < 7; ++i) preset(i + 1, *v[i]);
  if (!answered("propdlg", iret)) return;
  for (int i = 0; i < 7; ++i) readback(i + 1, *v[i]);
  readback(8, iret);
}

void gvmswdlg(int& iwcode, float& eps, int& minclus, int& ndeg1, int& isheet, int& ipltall,
              int& iret) {
  preset(1, iwcode);
  preset(2, eps);
  preset(3, minclus);
  preset(4, ndeg1);
  preset(6, isheet);
  preset(7, ipltall);
  if (!answered("mswdlg", iret)) return;
  readback(1, iwcode);
  readback(2, eps);
  readback(3, minclus);
  readback(4, ndeg1);
  readback(6, isheet);
  readback(7, ipltall);
  readback(8, iret);
}

void gveulerdlg(int& mdim, float& edim, int& iwin, float& err, int& iret) {
  preset(1, mdim);
  preset(2, edim);
  preset(3, iwin);
  preset(4, err);
  if (!answered("eulerdlg", iret)) return;
  readback(1, mdim);
  readback(2, edim);
  readback(3, iwin);
  readback(4, err);
  readback(5, iret);
}

void gvexteuldlg(int& isheet, int& iwin, float& errmax, float& radius, int& minclus,
                 int& ipltall, int& iret) {
  preset(1, isheet);
  preset(2, iwin);
  preset(3, errmax);
  preset(4, radius);
  preset(5, minclus);
  preset(6, ipltall);
  if (!answered("exteuldlg", iret)) return;
  readback(1, isheet);
  readback(2, iwin);
  readback(3, errmax);
  readback(4, radius);
  readback(5, minclus);
  readback(6, ipltall);
  readback(7, iret);
}

void gvansigdlg(int& mdim, int& isheet, int& iwin, float& thresh, int& iret) {
  preset(1, mdim);
  preset(2, iwin);
  preset(3, isheet);
  preset(4, thresh);
  if (!answered("ansigdlg", iret)) return;
  readback(1, mdim);
  readback(2, iwin);
  readback(3, isheet);
  readback(4, thresh);
  readback(5, iret);
}

void gvhgraddlg(int& mdim, int& iwin, int& iret) {
  preset(1, mdim);
  preset(2, iwin);
  if (!answered("hgraddlg", iret)) return;
  readback(1, mdim);
  readback(2, iwin);
  readback(5, iret);
}

void gvlocwavdlg(int& mdim, int& ndim, int& iwin, int& iret) {
  preset(1, mdim);
  preset(2, ndim);
  preset(3, iwin);
  if (!answered("locwavdlg", iret)) return;
  readback(1, mdim);
  readback(2, ndim);
  readback(3, iwin);
  readback(5, iret);
}

void gvautocordlg(int& ndeg1, int& ndeg2, float& eps1, float& eps2, int& isub, int& icplot,
                  int& iret) {
  preset(1, ndeg1);
  preset(2, ndeg2);
  preset(3, eps1);
  preset(4, eps2);
  preset(5, isub);
  preset(6, icplot);
  if (!answered("autocordlg", iret)) return;
  readback(1, ndeg1);
  readback(2, ndeg2);
  readback(3, eps1);
  readback(4, eps2);
  readback(5, isub);
  readback(6, icplot);
  readback(7, iret);
}

void gvwernerdlg(int& ndeg, float& eps, int& ipltall, int& iret) {
  preset(1, ndeg);
  preset(2, eps);
  preset(3, ipltall);
  if (!answered("wernerdlg", iret)) return;
  readback(1, ndeg);
  readback(2, eps);
  readback(3, ipltall);
  readback(4, iret);
}
