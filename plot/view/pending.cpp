// Operations of this folder that are not built yet: each does nothing until
// the work that builds it replaces its line here with a real definition.
#include "plot/operations.h"
#include "plot/view/view.h"

void callclearprofdlg() {}
void callcleardlg() {}
void callresetdlg() {}
void callwindowdlg() {}
void clear() {}
void window(int, int, int, int) {}
void reset() {}
