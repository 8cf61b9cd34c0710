// Profile processing: the operations behind the menu buttons.
#pragma once

void callswapdlg();
void callitgravdlg();
void callupcontdlg();
void callsplinedlg();
void callpsdgrvdlg();
void callpsdmagdlg();
void callredpoldlg();
void callterracedlg();
