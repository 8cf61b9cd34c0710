// The Exit button's work before the program ends.
#pragma once

// Asks "Do you really want to exit?"; on No returns false and nothing else
// happens. Otherwise saves an open model (a new one without asking, a
// changed one when the user agrees), writes the calculated-profile files
// when asked to, reports on the console what was written, closes quarne.dep
// and quarne.log and returns true: the caller then ends the program.
bool exitsteps();
