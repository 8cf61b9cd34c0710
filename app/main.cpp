// Quarne: the script host with Quarne's file set, commands and GUI script.
#include "host/host.h"

const char Et_MainScript[] = "quarne.tcl";

int main(int argc, char** argv) { return Et_Init(argc, argv) != 0 ? 1 : 0; }
