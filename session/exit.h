// The Exit button's work before the program ends.
#pragma once

// Asks "Do you really want to exit?"; on No returns false and nothing else
// happens. Otherwise saves an open model (a new one without asking, a
// changed one when the user agrees), writes the calculated-profile files
// when asked to, reports on the console what was written, closes quarne.dep
// and quarne.log and returns true: the caller then ends the program.
bool exitsteps();

// The open model on exit.
// A changed model (iopn 3) is written when the user answers Yes to "save
// changes to model file?" (otherwise iopn becomes 0 and the model file stays
// as it was when opened); a new model (iopn 1) is written without asking.
void exitmodel();

// The console lines of the model exitmodel wrote: "new model written to "
// and the name; or "edited model written to " and the name, the backup made
// when the model was opened (unless the model file is its own backup name,
// as survey.bak is) and an empty line. Nothing when no model was written.
void exitmodelreport();

// Lines of the exit report on standard output, written as a list-directed
// Fortran WRITE writes texts: one blank, then the texts.
// An empty line.
void consoleempty();
// One blank, then a and b.
void consoleline(const char* a, const char* b = "");
