// Start-up, overlays, save and exit: the operations behind the menu buttons.
#pragma once

void callexitdlg();
void callsavedlg();
void callgeologydlg();
void callquarnedlg();
