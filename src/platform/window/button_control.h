#pragma once

#include "platform/types.h"

// The window procedure of the system "button" class.
LRESULT ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
