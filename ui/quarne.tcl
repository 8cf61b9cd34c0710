# quarne.tcl: the main window and its dialogs (being built).
