#pragma once

#include "platform/win16.h"

// The canvas: the child window that shows the picture, its scrolling and
// layout, and the conversions between canvas and picture coordinates.

// Scroll origin: the DisplayBitmap pixel shown at the canvas's client (0, 0).
extern int ScrollX;
extern int ScrollY;
extern int ScrollMaxX;
extern int ScrollMaxY;

inline constexpr int ScrollLine = 20;

LRESULT CanvasWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PaintCanvas();
// Places the three children in the main window and recomputes the scroll ranges.
// Safe before the windows exist.
void UpdateLayout();
void ScrollCanvas(UINT message, int code, int position);

// Picture point at 100 % -> canvas client point, and back (rounded, so a
// round trip can move a point by a pixel).
POINT ToDisplay(POINT picture);
POINT ToPicture(POINT client);

// Makes LabelFontObject again from LabelFont at the current zoom.
void RebuildLabelFont();
