#pragma once

#include "platform/win16.h"

// Draws a line with a solid pen of the given width in a system colour; when
// the pen cannot be made the line uses whatever pen is selected.
void DrawBorderLine(HDC dc, int colourIndex, int width, POINT from, POINT to);
void DrawBlackLine(HDC dc, POINT from, POINT to);
