// Opening the input files the user names (command file, profiles).
#pragma once
#include <cstdio>

// Opens an existing regular file for reading; nullptr when the name does not
// name one that can be read (absent, no permission, a directory, a pipe, a
// device). A pipe with no writer is never waited on, and a device such as
// /dev/zero, which would never end, is refused.
std::FILE* openinput(const char* name);
