#pragma once

// Pieces of the window side that the testing hooks reach into.

#include "platform/types.h"

struct WindowState;

bool ChooseMenuItemForTests(WindowState* window, UINT command);
HCURSOR CurrentCursorForTests();
void ResetCursorState();
