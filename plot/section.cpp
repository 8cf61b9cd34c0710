#include "plot/section.h"

float sectionbottom(float xmin, float xmax, float zmin, float vex, float xbd, float ybd) {
  float height = ybd / 2.0f - 0.2f;
  float width = xbd - kpagemargin;
  // A vertical exaggeration that is not positive would turn the section
  // inside out or make it infinite.
  if (!(vex > 0.0f)) vex = 1.0f;
  return zmin + (xmax - xmin) * height / (vex * width);
}
