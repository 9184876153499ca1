#pragma once

#include "graphics/image.h"

#include <vector>

// Room around the numbers of the current drawing, as a child sees them at 100 %.

// The box a marker's label takes on the canvas at 100 %: the text's width
// centred across the point, the label height with the point half-way down.
gfx::Rect LabelBox(int marker);

// The markers (table indices) whose label box, grown on every side by
// `margin` pixels, is not wholly white in the clean picture. A white box is one
// 4-connected piece holding the marker's point, so a box that passes lies
// inside the marker's own area: its number is `margin` pixels from any line.
std::vector<int> MarkersWithoutRoom(int margin);

// The same with a label's height all round, the room a sample gives its numbers.
std::vector<int> MarkersWithoutRoom();
