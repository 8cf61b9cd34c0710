// Depth estimation: the operations behind the menu buttons.
#pragma once

void callwernerdlg();
void callautocordlg();
void calllocwavdlg();
void callhgraddlg();
void callansigdlg();
void callexteuldlg();
void calleulerdlg();
void callmswdlg();
