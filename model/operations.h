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
