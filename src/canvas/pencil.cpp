#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"

namespace {

void FillBlock(HDC dc, int x, int y, int size, HBRUSH brush)
{
    const RECT block {x, y, x + size, y + size};
    FillRect(dc, &block, brush);
}

} // namespace

// The pencil writes into the picture itself, so the pixel survives every
// rebuild, Clear and Undo; the coloured copies and the window are touched too,
// so nothing needs rebuilding while a stroke goes on.
int PaintPixel(int x, int y, COLORREF colour)
{
    if (x + ScrollX >= PictureWidth || y + ScrollY >= PictureHeight) return 0;
    const POINT picture = ToPicture({x, y});
    const POINT display {MulDiv(picture.x, ZoomPercent, 100), MulDiv(picture.y, ZoomPercent, 100)};
    TakeUndoSnapshot(true);
    // A pixel of line can join two areas or split one: the numbers must be checked again.
    Validated = 0;

    HDC window = GetDC(CanvasWindow);
    HBRUSH brush = CreateSolidBrush(colour);
    if (ZoomPercent <= 100) {
        // One display pixel stands for a block of picture pixels.
        const int block = MulDiv(1, 100, ZoomPercent);
        if (FullSizeBitmap) {
            SelectObject(WorkDC, FullSizeBitmap);
            FillBlock(WorkDC, picture.x, picture.y, block, brush);
        }
        SelectObject(WorkDC, CleanBitmap);
        FillBlock(WorkDC, picture.x, picture.y, block, brush);
        SetPixel(window, x, y, colour);
        SelectObject(WorkDC, DisplayBitmap);
        SetPixel(WorkDC, display.x, display.y, colour);
    } else {
        // One picture pixel shows as a block, snapped to the picture's grid on screen.
        const int block = MulDiv(1, ZoomPercent, 100);
        SelectObject(WorkDC, CleanBitmap);
        SetPixel(WorkDC, picture.x, picture.y, colour);
        SelectObject(WorkDC, DisplayBitmap);
        FillBlock(WorkDC, display.x, display.y, block, brush);
        const POINT shown = ToDisplay(picture);
        FillBlock(window, shown.x, shown.y, block, brush);
    }
    SelectObject(WorkDC, DisplayBitmap);
    DeleteObject(brush);
    ReleaseDC(CanvasWindow, window);
    return 1;
}
