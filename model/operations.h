// Model files, editing and forward calculation: the operations behind the menu buttons.
#pragma once

void callcalcdlg();
void callpropdlg();
void callnewcordlg();
void callmovcordlg();
void calldelcordlg();
void calldelboddlg();
void callnewboddlg();
void callnewmoddlg();
void calleditmoddlg();
// Beyond the menus: the canvas popup menu and its keys.
void callundodlg();
void callredodlg();
void callfitgravdlg();
void callfitmagdlg();
