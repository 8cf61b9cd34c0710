// Editing the open model with the mouse: what the body and corner buttons
// share. Each edit changes the workspace model first (the functions below
// marked "workspace only" touch no file and draw nothing) and then reaches
// the work files through commitedit, the one place an edit is committed.
#pragma once
#include "numeric/fixed_array.h"
#include "workspace/workspace.h"

// ------------------------------------------------------------ entry state

// The body being entered with "New Bod" while model.ibod is 1: its corner
// numbers in click order (the truth; the list at body index nbod+1 of icrn
// is a copy of it, kept in step by syncentry) and the first corner's place.
// It lives outside the button's call, so that "New Bod" pressed again after
// another operation interrupted the entry continues the same body.
struct bodyentry_t {
  int j;                    // corners entered so far
  FArray<int, maxicrn> kk;  // their numbers
  float xm1, ym1;           // position of the first
};
extern bodyentry_t bodyentry;

// Puts the body being entered (when ibod is 1) at body index nbod+1 behind
// the last body's list. Every change of the lists calls it, so that the
// entry survives edits of the other bodies. Workspace only.
void syncentry();

// --------------------------------------------------------------- commits

// What an edit wrote besides the workspace.
enum class BodyFile {
  keep,       // the corner lists and properties did not change
  rewrite,    // writebod: the body work file from the workspace
  appendnew,  // the body just closed by "New Bod" (body nbod) is appended
};

// Commits an edit already made in the workspace: corner records cor1 ...
// cor2 of quarne.cor from xb, zb (none when cor1 > cor2), the body work file
// as asked, and the model marked changed (iopn 2 becomes 3); the result is
// recorded for undo as the step named what. Every change the editing buttons
// make goes through here and nowhere else.
void commitedit(int cor1, int cor2, BodyFile bod, const char* what);

// ----------------------------------------------------- workspace changes

// Removes corner icor (1 ... ncor): later corners move down one number in
// xb, zb, in every body's list and in the body being entered; every entry of
// icor leaves the lists. True when a body that lost the corner is left with
// two corners or fewer. Workspace only: the caller commits records
// icor ... ncor+1 and the body file.
bool delcor1(int icor);

// Removes body i (1 ... nbod); later bodies move down one index with their
// lists and properties. Its corners stay. Workspace only.
void removebody(int i);

// Number of bodies having a side from corner icor to jcor (either way,
// the closing side included).
int countside(int icor, int jcor);

// Inserts corner knew into the side icor-jcor of every body that has it
// (after the first match in list order; a closing side gets it at the end).
// Returns the number of bodies split. The caller has checked the capacity.
// Workspace only.
int splitside(int icor, int jcor, int knew);

// Corner references held by the bodies and by the body being entered.
int usedrefs();

// ---------------------------------------------------------------- geometry

// Moves (xm, ym) down in steps of 0.001 while it lies between the loaded
// observation line (magnetic, then gravity; each only with 510 stations or
// fewer) and a level 100 above ymin, the top of the model window.
void checkcor(float& xm, float& ym, float ymin);

// The first body (in body order) whose polygon holds (x, z), 0 when none.
int bodyat(float x, float z);

// The corner nearest to (x, z) by the positions read back from quarne.cor
// (the workspace's where a record cannot be read); ties go to the lower
// number. 0 when the model has no corners; d is the distance.
int nearestcor(float x, float z, float& d, float& xc, float& zc);

// ------------------------------------------------------------ interaction

// One canvas pick of the model operations, converted to model coordinates.
enum class Pick {
  point,   // a click inside the model window, at (x, z)
  ended,   // "New Bod" pressed (a corner pick), or a negative y
  outside, // a click outside the model window
  stale,   // another model operation picked meanwhile: this wait is over
};
// corner: PickCor (gvpickcordlg), else PickBod (gvdelboddlg).
Pick pickclick(bool corner, float& x, float& z);

// True while a pick of pickclick waits.
bool pickwaiting();

// Canvas pixel (ix, iy) in model coordinates, through the model window's
// transform (area plot).
void pixeltomodel(int ix, int iy, float& x, float& z);

// The snap and pick distance: a hundredth of the model window's width.
float pickeps();

// The window title: text blank-padded into the 79-character field.
void edittitle(const char* text);

// Open model and capacity refusals: false after the message.
bool needmodel();
bool needbodies();
bool needcorners();
// The model state becomes "changed" when it was "read and unchanged".
void markchanged();

// The message refusing value v for property field f (0 density contrast,
// 1 susceptibility, 2, 3 the extents, 4 ... 6 the remanence), or nullptr
// when the model file's field holds it.
const char* propfault(int f, float v, char (&msg)[160]);

// The capacity messages.
extern const char* const kmanycor;
extern const char* const kmanybod;
extern const char* const kmanyref;

// Model drawing: erase (tdraw 1, plotmod, tdraw 0, pen 500) and draw.
void erasemodel();
void drawmodel();
// Closed outline of body i with pen ipn.
void outline(int i, int ipn);
// A diamond of size 0.05 at (x, z), symbol code icode.
void diamond(float x, float z, int icode);
