/*
 * Prints a colouring sheet: the clean picture scaled to the page with every marker label, then a
 * key of the colours the markers use. It goes through StartPrintJob, EndPrintPage and
 * FinishPrintJob. The key shares the first page when LayOutSheetKey puts it there; otherwise it
 * gets a page of its own.
 */
#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "print/print.h"

#include <vector>

namespace {

// The colour numbers the markers use, each once, in palette order.
std::vector<int> ColoursInUse()
{
    // Numbers outside 0 to PaletteSize - 1 are skipped, and repeats set the same flag, so markers
    // numbered 3, 0, 3 give {0, 3}.
    bool used[PaletteSize] = {};
    for (int i = 0; i < MarkerCount; ++i) {
        const int number = MarkerTable[i].number;
        if (number >= 0 && number < PaletteSize) used[number] = true;
    }
    std::vector<int> colours;
    for (int c = 0; c < PaletteSize; ++c)
        if (used[c]) colours.push_back(c);
    return colours;
}

// The picture as it was before any colouring, with every label on it.
void PrintCleanPicture(HDC printer, const PrintPlacement& place, int width, int height)
{
    // WorkDC holds the clean bitmap only for the copy and gets DisplayBitmap back right after it.
    SelectObject(WorkDC, CleanBitmap);
    StretchBlt(
        printer, place.x, place.y, place.width, place.height, WorkDC, 0, 0, width, height, SRCCOPY);
    SelectObject(WorkDC, DisplayBitmap);

    // The label height scales by printed width over bitmap width: height 12 on a 400-pixel picture
    // printed 2400 dots wide gives 72.
    HFONT font = CreateFont(MulDiv(LabelFont.height, place.width, width), 0, 0, 0, LabelFont.weight,
        0, 0, 0, 0, 0, 0, 0, 0, LabelFont.face);
    DrawEveryMarkerLabel(printer, -place.x, -place.y, font, LabelFont.height, place.width, width);
    SelectObject(printer, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

void PrintKey(HDC printer, const SheetKey& key, const std::vector<int>& colours)
{
    // The label font's face and weight, at the size of the squares.
    HFONT font = CreateFont(LabelFont.height < 0 ? -key.square : key.square, 0, 0, 0,
        LabelFont.weight, 0, 0, 0, 0, 0, 0, 0, 0, LabelFont.face);
    PrepareLabelText(printer, font);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int entry = static_cast<int>(i);
        const RECT square = key.squareOf(entry);
        // The outline keeps a white or pale square visible on the paper.
        SelectObject(printer, GetStockObject(BLACK_PEN));
        HBRUSH brush = CreateSolidBrush(Palette[colours[i]]);
        HGDIOBJ previous = SelectObject(printer, brush);
        Rectangle(printer, square.left, square.top, square.right, square.bottom);
        SelectObject(printer, previous);
        DeleteObject(brush);
        const POINT label = key.labelOf(entry);
        DrawLabel(printer, label.x, label.y, colours[i], key.square);
    }
    SelectObject(printer, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

} // namespace

void PrintColouringSheet()
{
    BITMAP clean;
    // Without a clean bitmap of positive size there is nothing to print, and no job is started.
    if (!CleanBitmap || !GetObject(CleanBitmap, sizeof clean, &clean) || clean.bmWidth <= 0
        || clean.bmHeight <= 0)
        return;
    HDC printer = StartPrintJob();
    if (!printer) return;

    const int pageWidth = GetDeviceCaps(printer, HORZRES);
    const int pageHeight = GetDeviceCaps(printer, VERTRES);
    const int dotsX = GetDeviceCaps(printer, LOGPIXELSX);
    const int dotsY = GetDeviceCaps(printer, LOGPIXELSY);
    const PrintPlacement place
        = FitPictureToPage(pageWidth, pageHeight, dotsX, dotsY, clean.bmWidth, clean.bmHeight);
    const std::vector<int> colours = ColoursInUse();
    const SheetKey key = LayOutSheetKey(
        pageWidth, pageHeight, dotsX, dotsY, place, static_cast<int>(colours.size()));
    // With no colours in use no key is printed at all, whichever page the layout chose.
    const bool keyOnFirstPage = !colours.empty() && key.page == 0;

    RECT bounds {place.x, place.y, place.x + place.width, place.y + place.height};
    // When the key shares the first page, the bounds reach down to its bottom edge.
    if (keyOnFirstPage) bounds.bottom = key.top + key.height();
    Escape(printer, SET_BOUNDS, sizeof bounds, &bounds, nullptr);
    PrintCleanPicture(printer, place, clean.bmWidth, clean.bmHeight);
    if (keyOnFirstPage) PrintKey(printer, key, colours);
    bool printed = EndPrintPage(printer);

    // The key's page is sent only if the picture page went out, so after a failed first page
    // FinishPrintJob gets false.
    if (printed && !colours.empty() && !keyOnFirstPage) {
        PrintKey(printer, key, colours);
        printed = EndPrintPage(printer);
    }
    // This runs on every path once the job has started, so the dialog and the context are dealt
    // with even after a failed page.
    FinishPrintJob(printer, printed);
}
