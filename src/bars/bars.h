#pragma once

#include "platform/win16.h"

// The tool bar down the left edge and the colour bar along the bottom.

LRESULT ToolBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ColourBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
