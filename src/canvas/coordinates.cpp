#include "canvas/canvas.h"
#include "document/document.h"

POINT ToDisplay(POINT picture)
{
    return {MulDiv(picture.x, ZoomPercent, 100) - ScrollX,
        MulDiv(picture.y, ZoomPercent, 100) - ScrollY};
}

namespace {

// Enlarging repeats each picture pixel zoom/100 times, so the exact inverse
// truncates; rounding would give half of a pixel's copies to its neighbour.
int PictureCoordinate(int display)
{
    if (ZoomPercent <= 100) return MulDiv(display, 100, ZoomPercent);
    const int scaled = display * 100;
    return scaled >= 0 ? scaled / ZoomPercent : -((-scaled + ZoomPercent - 1) / ZoomPercent);
}

} // namespace

POINT ToPicture(POINT client)
{
    return {PictureCoordinate(client.x + ScrollX), PictureCoordinate(client.y + ScrollY)};
}
