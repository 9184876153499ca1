/*
 * Holds the window handles of the colour and tool buttons; every entry is null until a bar creates
 * its buttons.
 */
#include "bars/bars.h"

HWND ColourButtons[PaletteSize] = {};
HWND ToolButtons[ToolButtonCount] = {};
