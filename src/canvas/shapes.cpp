/*
 * Draws one of sixteen small shapes, eight outlines and the same eight filled, inside a square of
 * side |size| hung from (x, y) by its top centre. In inverse mode it first paints that square
 * black and then draws in white.
 */
#include "canvas/canvas.h"

#include <cstdlib>

namespace {

void Triangle(HDC dc, POINT apex, POINT left, POINT right)
{
    const POINT points[] = {apex, left, right};
    Polygon(dc, points, 3);
}

} // namespace

void DrawShape(HDC dc, int x, int y, int shape, int size, bool inverse)
{
    const int s = std::abs(size);
    const int frameLeft = x - s / 2;
    const int frameRight = x + s / 2;
    const int frameTop = y;
    const int frameBottom = y + s;

    // The shape takes three quarters of the frame, centred in it both ways: for size 20, q is 15,
    // l is x-7, r is x+8, t is y+3, b is y+18 and e is 3.
    const int q = MulDiv(s, 3, 4);
    const int l = x - q / 2;
    const int r = l + q;
    const int t = (frameTop + frameBottom) / 2 - q / 2;
    const int b = t + q;
    const int e = q / 4;
    const bool solid = shape >= 8 && shape <= 15;

    SelectObject(dc, GetStockObject(BLACK_PEN));
    if (!inverse) {
        SelectObject(dc, GetStockObject(solid ? BLACK_BRUSH : NULL_BRUSH));
    } else {
        // On the colour bar a shape must stay visible on any button colour: white on black.
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        Rectangle(dc, frameLeft, frameTop, frameRight, frameBottom);
        SelectObject(dc, GetStockObject(WHITE_PEN));
        SelectObject(dc, GetStockObject(solid ? WHITE_BRUSH : NULL_BRUSH));
    }
    // The unsigned cast sends negative numbers here too, so only 0..15 draw a shape; the inverse
    // square is already painted.
    if (static_cast<unsigned>(shape) > 15) return;

    const int middleX = (l + r) / 2;
    const int middleY = (t + b) / 2;
    // Numbers 8..15 repeat the outlines of 0..7 with the solid brush chosen above.
    switch (shape % 8) {
    case 0: Triangle(dc, {middleX, t}, {l, b}, {r, b}); break;
    case 1: Rectangle(dc, l, t, r, b); break;
    case 2: Ellipse(dc, l, t, r, b); break;
    case 3: {
        // The crossing edges make two triangles that meet at the centre.
        const POINT points[] = {{r, t}, {l, b}, {l, t}, {r, b}};
        Polygon(dc, points, 4);
        break;
    }
    // The inset e narrows the circle into an upright oval and, below, cuts the hexagon's and
    // trapezoid's corners.
    case 4: Ellipse(dc, l + e, t, r - e, b); break;
    case 5: {
        const POINT points[]
            = {{l + e, t}, {l, middleY}, {l + e, b}, {r - e, b}, {r, middleY}, {r - e, t}};
        Polygon(dc, points, 6);
        break;
    }
    case 6: Triangle(dc, {middleX, b}, {l, t}, {r, t}); break;
    case 7: {
        const POINT points[] = {{l + e, t}, {l, b}, {r, b}, {r - e, t}};
        Polygon(dc, points, 4);
        break;
    }
    }
}
