// Messages of the start-up.
#include "session/startmsg.h"

#include <cstdio>

#include "dialog/dialog.h"

void startmsg(const char* message, const char* name) {
  char text[512];
  std::snprintf(text, sizeof text, message, name);
  // An information box (box type 2, icon 2) with OK as its default.
  infobox(text);
}
