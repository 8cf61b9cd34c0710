// GvMenu: the script host with the launcher's own file set (GvMenu.tcl and
// brelflag.ico) and no application commands; the script does everything.
#include "host/host.h"

const EtCmd Et_CmdSet[] = {{nullptr, nullptr}};
const char Et_MainScript[] = "GvMenu.tcl";

int main(int argc, char** argv) { return Et_Init(argc, argv) != 0 ? 1 : 0; }
