// The start-up's messages to the user: an information box titled "Quarne".
#pragma once

// Shows the message; a %s in it is replaced by name.
void startmsg(const char* message, const char* name = "");
