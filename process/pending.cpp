// Operations of this folder that are not built yet: each says so in a notice
// until the work that builds it replaces its line here with a real definition.
#include "process/operations.h"

#include "dialog/dialog.h"

void callswapdlg() { infobox("This button is not built yet."); }
void callitgravdlg() { infobox("This button is not built yet."); }
