// The geometry of the page that the plot system draws on, and the depth
// range of the section window it gives: the section is drawn at the
// profile's horizontal scale times the vertical exaggeration, so its bottom
// follows from the distance range. Plain arithmetic (the command-line depth
// runner takes the section's range from here without a canvas).
#pragma once

constexpr float kpagewidth = 10.0f;   // inches
constexpr float kpageheight = 7.5f;
constexpr float kpagemargin = 1.4f;   // page width minus window width

// The elevation at the bottom of the section window showing distances xmin
// ... xmax from the top zmin, with vertical exaggeration vex (one that is
// not positive counts as 1) on a page xbd x ybd inches.
float sectionbottom(float xmin, float xmax, float zmin, float vex, float xbd = kpagewidth,
                    float ybd = kpageheight);
