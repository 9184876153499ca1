/*
 * Prints the current picture on one page. It opens a job, fits the picture to the printable area
 * and stretches the work bitmap into that box. Outside colouring mode it also draws the marker
 * labels at the same scale, then ends the page and the job.
 */
#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "print/print.h"

namespace {

// The labels at the printed picture's scale, each on its marker's spot.
void PrintLabels(HDC printer, const PrintPlacement& place)
{
    BITMAP clean;
    GetObject(CleanBitmap, sizeof clean, &clean);
    // A bitmap with no width would leave nothing to scale by in the MulDiv calls below.
    if (clean.bmWidth <= 0) return;
    // The label font grows with the print's scale: a height of 12, a 2400-dot placement and a
    // 600-pixel bitmap give 48.
    HFONT font = CreateFont(MulDiv(LabelFont.height, place.width, clean.bmWidth), 0, 0, 0,
        LabelFont.weight, 0, 0, 0, 0, 0, 0, 0, 0, LabelFont.face);
    DrawMarkerLabels(
        printer, -place.x, -place.y, font, LabelFont.height, place.width, clean.bmWidth);
    // The stock font is selected back in so the created font is not in use when it is deleted.
    SelectObject(printer, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

} // namespace

void PrintDrawing()
{
    HDC printer = StartPrintJob();
    if (!printer) return;
    const PrintPlacement place = FitPictureToPage(GetDeviceCaps(printer, HORZRES),
        GetDeviceCaps(printer, VERTRES), GetDeviceCaps(printer, LOGPIXELSX),
        GetDeviceCaps(printer, LOGPIXELSY), PictureWidth, PictureHeight);
    const RECT bounds {place.x, place.y, place.x + place.width, place.y + place.height};
    Escape(printer, SET_BOUNDS, sizeof bounds, &bounds, nullptr);
    StretchBlt(printer, place.x, place.y, place.width, place.height, WorkDC, 0, 0, PictureWidth,
        PictureHeight, SRCCOPY);
    if (EditMode != ModeColouring) PrintLabels(printer, place);
    // Whether the page succeeded decides if the job is handed over or simply closed.
    FinishPrintJob(printer, EndPrintPage(printer));
}
