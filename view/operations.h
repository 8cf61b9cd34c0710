// View control (zoom, reset, clear): the operations behind the menu buttons.
#pragma once

void callclearprofdlg();
void callcleardlg();
void callresetdlg();
void callwindowdlg();
