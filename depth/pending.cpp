// Operations of this folder that are not built yet: each does nothing until
// the work that builds it replaces its line here with a real definition.
#include "depth/operations.h"

void callwernerdlg() {}
void callautocordlg() {}
void calllocwavdlg() {}
void callhgraddlg() {}
void callansigdlg() {}
void callexteuldlg() {}
void callmswdlg() {}
