// How depth solutions are drawn in the section window: one-character
// symbols in the run's colour, the gray diamonds of individual solutions,
// cluster labels, dip lines, and the section frame drawn again over them.
// Solutions are temporary linework: the next clear or redraw removes them.
#pragma once

namespace depth {

// Symbol and text code of a run's pen: its colour, text mode (pen + 2 for
// the pens 100, 200, ... 1400 of the runs).
int symbolcode(int pen);

// One character c centred on (dist, depth) in the run's colour, height size.
void solsymbol(float dist, float depth, char c, int pen, float size);

// An individual solution shown before clustering: a diamond outlined in
// DarkGray and filled with the background colour, size 0.05.
void solindividual(float dist, float depth);

// The one-character label of a cluster of k solutions: "1" ... "9", then
// "A" for 10 up to "Z" for 35 or more. Clusters smaller than 1 have none
// (a blank).
char clusterlabel(int k);

// A cluster label drawn in the foreground colour (code 2), height size.
void sollabel(float dist, float depth, int k, float size);

// The dip line of a solution: from (dist, depth) a twentieth of the
// section's depth range long, in the direction dip degrees from increasing
// distance towards increasing depth, with the run's pen.
void dipline(float dist, float depth, float dip, int pen);
// The same line len long (section units).
void dipline(float dist, float depth, float dip, int pen, float len);

// A label of nc characters centred on (dist, depth) in the foreground
// colour (code 2), height size.
void soltext(float dist, float depth, const char* text, int nc, float size);


}  // namespace depth
