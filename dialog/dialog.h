// Dialog bridge: how the core asks the user. Each dialog function presets
// some of the Tcl variables gvResult1 ... gvResult12 from its arguments,
// evaluates one procedure of the GUI script (which returns when the user has
// answered) and reads the variables back into its arguments. Which variable
// holds which argument (rN below), whether it is preset and which values it
// accepts is described once, in the rows of dialog.cpp (dialog_rows.h);
// dialog_protocol.h has the conversions. Arguments are in/out. A value
// outside its row's range is refused with a notice and the dialog asks again.
//
// An answer that is empty or not a number leaves its argument as it was, so
// callers set every argument to its current value first. iret is the last
// read-back: 1 for OK, 0 for Cancel or a closed window. If the procedure
// fails with a Tcl error nothing is read back and iret becomes 0; the click
// functions then report iy = -1 (PickCor, PickBod: the pick ends) or iy = 0
// (swapdlg: not a confirmation).
//
// Text arguments are 80-character fields (one character for a choice); a read
// back text fills the field with NUL bytes after the answer.
#pragma once

// quarnedlg (start-up): no presets; r1 file1 (command file), r2 iplotr,
// r3 ibkgrnd (1 black, -1 white), r4 file2 (magnetic), r5 file3 (gravity),
// r6 startx, r7 delx, r8 nobs, r9 magalt, r10 grvalt, r11 ans (m, g, b),
// r12 iret.
void gvquarnedlg(char (&file1)[80], int& iplotr, int& ibkgrnd, char (&file2)[80],
                 char (&file3)[80], float& startx, float& delx, int& nobs, float& magalt,
                 float& grvalt, char& ans, int& iret);

// BoxInit (rubber-band box): r1 ... r4 in argument order, canvas pixels.
void gvwindowdlg(int& ixmin, int& ixmax, int& izmin, int& izmax);

// geologydlg: r1 file1 (geology), r2 file2 (cross section), r3 iret.
void gvgeologydlg(char (&file1)[80], char (&file2)[80], int& iret);

// Profile selection, selectdlg / selectdlg1 / selectdlg2: r1 iprof (0 ... 6),
// r2 iret (1 chosen, 0 None).
void gvselectdlg(int& iprof, int& iret);
void gvselectdlg1(int& iprof, int& iret);
void gvselectdlg2(int& iflg, int& iret);

// magparmsdlg: r1 ... r4 field strength, inclination, declination, azimuth;
// r5 iret. No presets (the script blanks the entries).
void gvmagparmsdlg(float& fstrength, float& finc, float& fdec, float& azmuth, int& iret);

// pmagparmsdlg: presets and read-backs r1 pmaginc, r2 pmagdec, r3 azmuth;
// r4 iret.
void gvpmagparmsdlg(float& pmaginc, float& pmagdec, float& azmuth, int& iret);

// upcontdlg: r1 zup, r2 pcd, r3 alphad; r4 iret.
void gvupcontdlg(float& zup, float& pcd, float& alphad, int& iret);

// itgravdlg: presets r3 rho, r4 dz1, r6 cnst (the constant to add);
// read-backs r1 maxit, r2 eps, r3 rho, r4 dz1, r5 type (r ridge, b basin),
// r6 cnst, r7 kk (colour number), r8 iret.
void gvitgravdlg(int& maxit, float& eps, float& rho, float& dz1, char& type, float& cnst,
                 int& kk, int& iret);

// swapdlg: r1 ix, r2 iy (iy = -1 confirms the swap).
void gvswapdlg(int& ix, int& iy);

// editmoddlg / newmoddlg: preset and read-back r1 the model file name;
// r2 iret.
void gveditmoddlg(char (&file)[80], int& iret);
void gvnewmoddlg(char (&file)[80], int& iret);

// PickCor: r1 ix, r2 iy (iy = -1 when "New Bod" was pressed).
void gvpickcordlg(int& ix, int& iy);

// PickBod: r1 ix, r2 iy.
void gvdelboddlg(int& ix, int& iy);

// propdlg: presets and read-backs r1 ... r7 rho, sus, pl1 (near-side
// extent), pl2 (far-side extent), rem1 (remanent magnetization), rem2
// (inclination), rem3 (declination); r8 iret.
void gvpropdlg(float& rho, float& sus, float& pl1, float& pl2, float& rem1, float& rem2,
               float& rem3, int& iret);

// mswdlg: presets and read-backs r1 iwcode, r2 eps, r3 minclus, r4 ndeg1,
// r6 isheet, r7 ipltall; r8 iret.
void gvmswdlg(int& iwcode, float& eps, int& minclus, int& ndeg1, int& isheet, int& ipltall,
              int& iret);

// eulerdlg: presets and read-backs r1 mdim, r2 edim, r3 iwin, r4 err; r5 iret.
void gveulerdlg(int& mdim, float& edim, int& iwin, float& err, int& iret);

// exteuldlg: presets and read-backs r1 isheet, r2 iwin, r3 errmax,
// r4 radius, r5 minclus, r6 ipltall; r7 iret.
void gvexteuldlg(int& isheet, int& iwin, float& errmax, float& radius, int& minclus,
                 int& ipltall, int& iret);

// ansigdlg: presets and read-backs r1 mdim, r2 iwin, r3 isheet, r4 thresh;
// r5 iret.
void gvansigdlg(int& mdim, int& isheet, int& iwin, float& thresh, int& iret);

// hgraddlg: presets and read-backs r1 mdim, r2 iwin; r5 iret.
void gvhgraddlg(int& mdim, int& iwin, int& iret);

// locwavdlg: presets and read-backs r1 mdim, r2 ndim, r3 iwin; r5 iret.
void gvlocwavdlg(int& mdim, int& ndim, int& iwin, int& iret);

// autocordlg: presets and read-backs r1 ndeg1, r2 ndeg2, r3 eps1, r4 eps2,
// r5 isub, r6 icplot; r7 iret.
void gvautocordlg(int& ndeg1, int& ndeg2, float& eps1, float& eps2, int& isub, int& icplot,
                  int& iret);

// wernerdlg: presets and read-backs r1 ndeg, r2 eps, r3 ipltall; r4 iret.
void gvwernerdlg(int& ndeg, float& eps, int& ipltall, int& iret);

// Modal message box (tk_dialog .msg). ibox: 1 Abort Retry Ignore, 2 OK,
// 3 OK Cancel, 4 Retry Cancel, 5 Yes No, 6 Yes No Cancel, 7 Stats Cancel.
// icon: 1 warning, 2 info, 3 question, 4 error, 5 none. idef: default button
// 1 ... 3. Returns 1 Abort, 2 Cancel, 3 Ignore, 4 No, 5 OK, 6 Retry, 7 Yes,
// 8 Stats; closing the window gives the box's last answer (Ignore, OK,
// Cancel, Cancel, No, Cancel, Cancel). title and message are blank-padded
// fields of ltitle and lmessage characters. A box type, icon or default
// button out of range (or a default beyond the box's buttons) is fatal.
int gvmessagebox(const char* title, const char* message, int ibox, int icon, int idef,
                 int ltitle, int lmessage);
// The same for NUL-terminated texts.
int gvmessagebox(const char* title, const char* message, int ibox, int icon, int idef);

// The program's notice: an information box titled "Quarne" (box type 2,
// icon 2) with OK as its default. Every "cannot do that" message uses it.
void infobox(const char* text);

// Sets the main window's title from a blank-padded field of ltitle
// characters (trailing blanks stay), clearing the old title first.
void gvretitledlg(const char* title, int ltitle);
// The same for a NUL-terminated text.
void gvretitledlg(const char* title);
