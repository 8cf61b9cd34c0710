// Operations of this folder that are not built yet: each does nothing until
// the work that builds it replaces its line here with a real definition.
#include "model/operations.h"

void callpropdlg() {}
void callnewcordlg() {}
void callmovcordlg() {}
void calldelcordlg() {}
void calldelboddlg() {}
void callnewboddlg() {}
