// Operations of this folder that are not built yet: each does nothing until
// the work that builds it replaces its line here with a real definition.
#include "plot/operations.h"

void callclearprofdlg() {}
void callcleardlg() {}
void callresetdlg() {}
void callwindowdlg() {}
