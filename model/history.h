// Undo and redo of model edits: the model areas and the two work files after
// each committed edit, in a ring of full states fixed at start-up (no
// allocation per edit). The state a history starts from (EditMod, New Mod)
// is its first entry; each edit adds one, an undo steps back one and
// restores that state exactly, a redo steps forward again. A new edit after
// an undo drops the states ahead of the current one.
#pragma once

// States the ring holds: the starting state and kundolevels edits after it.
constexpr int kundolevels = 127;

// Starts a fresh history from the workspace model (none when no model is
// open) and updates the popup entries.
void histreset();

// Records the workspace model as the state after the edit named what ("Mov
// Cor" ...), unless it equals the current state (an edit that changed
// nothing, or only the state flag). Nothing while a body is being entered
// (model.ibod 1): the body closed is one step.
void histcommit(const char* what);

// Number of steps that can be undone / redone.
int histundos();
int histredos();

// The buttons' handlers: undo or redo one step, restoring the model areas
// and the work files, redrawing the model and saying in the title what was
// undone or redone. Refused (with the title saying so) while a pick waits or
// a body is being entered.
void callundodlg();
void callredodlg();
