/*
 * Draws the border lines of the two bars, either in a system colour at a given width or in black.
 * Each call selects its previous pen back, so callers can draw several lines with no cleanup.
 */
#include "bars/bar_borders.h"

void DrawBorderLine(HDC dc, int colourIndex, int width, POINT from, POINT to)
{
    HPEN pen = CreatePen(PS_SOLID, width, GetSysColor(colourIndex));
    // When the pen cannot be created, the line is drawn with the pen already selected, and nothing
    // is selected back or deleted.
    HGDIOBJ previous = pen ? SelectObject(dc, pen) : nullptr;
    MoveTo(dc, from.x, from.y);
    LineTo(dc, to.x, to.y);
    if (pen) {
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
}

void DrawBlackLine(HDC dc, POINT from, POINT to)
{
    HGDIOBJ previous = SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveTo(dc, from.x, from.y);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, previous);
}
