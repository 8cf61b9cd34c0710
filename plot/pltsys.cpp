// The plot system's own two areas; zero at program start like every area.
#include "plot/pltsys.h"

pltsys1_t pltsys1;
pltsys2_t pltsys2;
