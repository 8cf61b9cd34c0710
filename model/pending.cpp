// Operations of this folder that are not built yet: each says so in a notice
// until the work that builds it replaces its line here with a real definition.
#include "model/operations.h"

#include "dialog/dialog.h"

void callpropdlg() { infobox("This button is not built yet."); }
void callnewcordlg() { infobox("This button is not built yet."); }
void callmovcordlg() { infobox("This button is not built yet."); }
void calldelcordlg() { infobox("This button is not built yet."); }
void calldelboddlg() { infobox("This button is not built yet."); }
void callnewboddlg() { infobox("This button is not built yet."); }
