#include "bars/bars.h"

HWND ColourButtons[16] = {};
HWND ToolButtons[ToolButtonCount] = {};
