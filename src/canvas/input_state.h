#pragma once

#include "document/document.h"
#include "platform/win16.h"

#include <cstdint>

// The canvas's own input state, shared by its mouse, key and cursor handlers.

// Set by a press on the canvas (or Enter/Space) until the release that acts on it.
extern std::int16_t LeftPressed;
extern std::int16_t RightPressed;
// The marker being dragged with the right button in create mode; -1 when none.
extern std::int16_t DragIndex;
// Pixels the next arrow key moves the cursor: grows while a key repeats.
extern std::int16_t CursorStep;

extern HCURSOR PlayCursor;
extern HCURSOR PencilCursor;
extern HCURSOR NumberCursors[PaletteSize];

// The right-button drag of a marker while placing numbers.
void StartMarkerDrag(int x, int y);
void DragMarkerTo(int x, int y);
void EndMarkerDrag();

// Half the side of the square a label is repainted in: the label height at
// 100 %, whatever the zoom.
int MarkerHalfSize();
void InvalidateMarkerSquare(POINT client, BOOL erase);
