// The overlay drawing is not built yet: both routines read nothing and draw
// nothing until the geology overlays replace these definitions.
#include "view/overlay.h"

void plotgeo(std::FILE*) {}
void plotsect(std::FILE*) {}
