#pragma once

// Where a context's drawing lands: the pixels, the part of them it may touch,
// and the window to show the change in.

#include "graphics/image.h"
#include "platform/types.h"

struct DrawingTarget {
    gfx::Image* image = nullptr;
    gfx::Rect clip; // inside the image's bounds
    HWND window = nullptr; // a window context: present the change afterwards
};

// False when the context is not live or draws nowhere (the screen context, an empty clip).
bool OpenDrawingTarget(HDC dc, DrawingTarget& target);
// Shows the changed part of a window's surface; nothing for memory contexts.
void FinishDrawing(const DrawingTarget& target, gfx::Rect changed);

// Clipped pixel writes in the exact colour (monochrome: the nearer of black and white).
void PaintRect(DrawingTarget& target, gfx::Rect r, COLORREF colour);
void PaintSpan(DrawingTarget& target, int y, int x0, int x1, COLORREF colour);

gfx::Rect ToGfxRect(const RECT& r);
RECT ToRECT(const gfx::Rect& r);
// The smallest rectangle holding both (an empty one counts as nothing).
gfx::Rect UnionRect(const gfx::Rect& a, const gfx::Rect& b);
