// Counting the numbers of one group of a model file before reading it.
#pragma once
#include "model/mfreader.h"

// Removes the leading blanks of a[0 .. n-1] in place (blank-padding the end)
// and returns the position (1-based) of its last non-blank character, 0 when
// it is all blank.
int leftj(char* a, int n);

// Counts the items of the group that starts at the next line of iunit into
// ival. Lines are looked at in their first kmfline characters; blank lines
// and empty items between commas are skipped. An item begins with '+', '-',
// '.', '/', a digit or a letter and ends at a blank or a comma; any other
// first character (so ">B", ">P" and ">> BODY SPECS") ends the group, and the
// rest of that line is passed over. iend is 1 when the file ended (or could
// not be read) before the group did.
void countv(int& ival, mfreader& iunit, int& iend);
