// Messages of the start-up.
#include "workspace/files/startmsg.h"

#include <cstdio>

#include "host/dialog.h"

void startmsg(const char* message, const char* name) {
  char text[512];
  std::snprintf(text, sizeof text, message, name);
  // An information box (box type 2, icon 2) with OK as its default.
  gvmessagebox("Quarne", text, 2, 2, 1);
}
