// Operations of this folder that are not built yet: each says so in a notice
// until the work that builds it replaces its line here with a real definition.
#include "depth/operations.h"

#include "dialog/dialog.h"

void calllocwavdlg() { infobox("This button is not built yet."); }
void callhgraddlg() { infobox("This button is not built yet."); }
