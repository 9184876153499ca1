#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "print/print.h"
#include "resources/resource.h"

#include <cstring>

namespace {

void Report(const char* text)
{
    MessageBox(MainWindow, text, "Pintora", MB_OK | MB_ICONSTOP);
}

// The job is over: the main window takes input again (unless Cancel did that already).
void CloseAbortDialog()
{
    if (UserAbort) return;
    EnableWindow(MainWindow, TRUE);
    if (AbortDialog) DestroyWindow(AbortDialog);
    AbortDialog = nullptr;
}

// The labels at the printed picture's scale, each on its marker's spot.
void PrintLabels(HDC printer, const PrintPlacement& place)
{
    BITMAP clean;
    GetObject(CleanBitmap, sizeof clean, &clean);
    if (clean.bmWidth <= 0) return;
    HFONT font = CreateFont(MulDiv(LabelFont.height, place.width, clean.bmWidth), 0, 0, 0,
        LabelFont.weight, 0, 0, 0, 0, 0, 0, 0, 0, LabelFont.face);
    DrawMarkerLabels(
        printer, -place.x, -place.y, font, LabelFont.height, place.width, clean.bmWidth);
    SelectObject(printer, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

const char* PageFailure(int rc)
{
    switch (rc) {
    case SP_ERROR: return "General Printer Error";
    case SP_USERABORT: return "Print Cancelled from Print Manager";
    case SP_OUTOFDISK: return "Out of Disk Space";
    case SP_OUTOFMEMORY: return "Out of Memory Space";
    default: return nullptr;
    }
}

} // namespace

void PrintDrawing()
{
    if (!PrinterDevNames) PrinterSetup(MainWindow, SetupDefault);
    HDC printer = GetPrinterDC();
    if (!printer) {
        Report("Error obtaining printer access");
        return;
    }
    EnableWindow(MainWindow, FALSE);
    UserAbort = 0;
    AbortDialog = CreateDialog(AppInstance, DLG_ABORT, MainWindow, AbortDialogProc);
    if (AbortDialog) {
        ShowWindow(AbortDialog, SW_SHOW);
        BringWindowToTop(AbortDialog);
    }
    const ABORTPROC abortProc = AbortProc;
    Escape(printer, SETABORTPROC, 0, &abortProc, nullptr);

    char title[99];
    GetWindowText(MainWindow, title, sizeof title);
    if (Escape(printer, STARTDOC, static_cast<int>(std::strlen(title)), title, nullptr) <= 0) {
        Report("Unable to start print job");
        CloseAbortDialog();
        DeleteDC(printer);
        return;
    }

    const PrintPlacement place = FitPictureToPage(GetDeviceCaps(printer, HORZRES),
        GetDeviceCaps(printer, VERTRES), GetDeviceCaps(printer, LOGPIXELSX),
        GetDeviceCaps(printer, LOGPIXELSY), PictureWidth, PictureHeight);
    const RECT bounds {place.x, place.y, place.x + place.width, place.y + place.height};
    Escape(printer, SET_BOUNDS, sizeof bounds, &bounds, nullptr);
    StretchBlt(printer, place.x, place.y, place.width, place.height, WorkDC, 0, 0, PictureWidth,
        PictureHeight, SRCCOPY);
    if (EditMode != ModeColouring) PrintLabels(printer, place);

    const int rc = Escape(printer, NEWFRAME, 0, nullptr, nullptr);
    if (rc < 0 && (rc & SP_NOTREPORTED))
        if (const char* failure = PageFailure(rc)) Report(failure);
    if (rc > 0) Escape(printer, ENDDOC, 0, nullptr, nullptr);
    CloseAbortDialog();
    DeleteDC(printer);
}
