// The geology overlays on the depth section: the geology file (vertical
// contact lines with their labels) and the cross-section file (polylines).
// Each routine reads its open file to the end and draws with the transform
// of the section window extended to the whole page.
#pragma once
#include <cstdio>

void plotgeo(std::FILE* unit);
void plotsect(std::FILE* unit);
