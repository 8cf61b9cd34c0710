// Lines of the exit report on standard output, written as a list-directed
// Fortran WRITE writes texts: one blank, then the texts.
#pragma once

// An empty line.
void consoleempty();
// One blank, then a and b.
void consoleline(const char* a, const char* b = "");
