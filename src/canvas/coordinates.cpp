#include "canvas/canvas.h"
#include "document/document.h"

POINT ToDisplay(POINT picture)
{
    return {MulDiv(picture.x, ZoomPercent, 100) - ScrollX,
        MulDiv(picture.y, ZoomPercent, 100) - ScrollY};
}

POINT ToPicture(POINT client)
{
    return {
        MulDiv(client.x + ScrollX, 100, ZoomPercent), MulDiv(client.y + ScrollY, 100, ZoomPercent)};
}
