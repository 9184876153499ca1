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

// The canvas box a marker's label covers when drawn at this client point at
// the current zoom, with room for ink that reaches past the text's advance.
RECT LabelBox(POINT client, int number);
void InvalidateLabel(POINT client, int number, BOOL erase);
