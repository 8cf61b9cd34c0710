// View control: the picture is never edited item by item; it is deleted and
// drawn again from the workspace.
#pragma once

void clear();                                           // redraw at the current ranges
void window(int ixmin, int ixmax, int izmin, int izmax);  // zoom to a pixel box
void reset();                                           // back to the start-up ranges
void saveview();  // the present view and profile ranges, for reset
