/*
 * Shows a model notice in a message box, ignoring which button answers.
 */
#include "model/modmsg.h"

#include "host/dialog.h"

void modmessage(const char* text) { gvmessagebox("Quarne", text, 2, 2, 1); }
