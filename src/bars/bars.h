#pragma once

#include "platform/win16.h"

// The tool bar down the left edge and the colour bar along the bottom.

LRESULT ToolBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ColourBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Colour buttons: ids 2000 + 3c for colour c; the face drawn is id + 0, + 1 or + 2.
inline constexpr int ColourButtonFirstId = 2000;
// Tool buttons: ids 1100 + 3k for button k (0..9).
inline constexpr int ToolButtonFirstId = 1100;
inline constexpr int ToolButtonCount = 10;
extern HWND ColourButtons[16];
extern HWND ToolButtons[ToolButtonCount];

// (Re)creates the 16 colour buttons to fit the bar's current width.
void CreateColourButtons(HWND bar);
// WM_DRAWITEM of both bars.
void DrawBarButton(HWND owner, const DRAWITEMSTRUCT* item);
// A new colour for the selected palette entry, from the colour dialog.
void ChangeColour();
// The built-in 16 colours again; fills already made keep theirs.
void ResetColours();
// Repaints one button of either bar, named by its id, without erasing.
void InvalidateButton(int id);
