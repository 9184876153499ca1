#include "document/handles.h"
#include "print/print.h"
#include "resources/resource.h"

#include <cstdio>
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

const char* SpoolerFailure(int rc)
{
    switch (rc) {
    case SP_ERROR: return "General Printer Error";
    case SP_USERABORT: return "Print Cancelled from Print Manager";
    case SP_OUTOFDISK: return "Out of Disk Space";
    case SP_OUTOFMEMORY: return "Out of Memory Space";
    default: return nullptr;
    }
}

// Tells of a failed escape unless someone already has; Cancel is not told.
void ReportSpoolerFailure(int rc)
{
    if (rc < 0 && (rc & SP_NOTREPORTED))
        if (const char* failure = SpoolerFailure(rc)) Report(failure);
}

// The printer's context, or null: after a failure (reported here), or when
// the user would rather not keep the page as a file.
HDC OpenPrinter()
{
    HDC printer = nullptr;
    if (PrinterDevNames) {
        PrintFile = StoredPrinterFile();
        printer = GetPrinterDC();
    } else if (AskForPrintFile()) {
        // No printer is set up, but the page can still be kept.
        printer = CreateDC(FileDriver, FileDeviceName, PrintFile.c_str(), nullptr);
    } else {
        return nullptr;
    }
    if (!printer) Report("Error obtaining printer access");
    return printer;
}

} // namespace

HDC StartPrintJob()
{
    if (!PrinterDevNames) PrinterSetup(MainWindow, SetupDefault);
    PrintFile.clear();
    HDC printer = OpenPrinter();
    if (!printer) {
        PrintFile.clear();
        return nullptr;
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

    // A spooler lists the job under the window's title; a file is titled after the drawing.
    char title[99];
    if (PrintFile.empty())
        GetWindowText(MainWindow, title, sizeof title);
    else
        std::snprintf(title, sizeof title, "%s", DrawingName().c_str());
    if (Escape(printer, STARTDOC, static_cast<int>(std::strlen(title)), title, nullptr) <= 0) {
        Report("Unable to start print job");
        CloseAbortDialog();
        DeleteDC(printer);
        PrintFile.clear();
        return nullptr;
    }
    return printer;
}

bool EndPrintPage(HDC printer)
{
    const int rc = Escape(printer, NEWFRAME, 0, nullptr, nullptr);
    ReportSpoolerFailure(rc);
    return rc > 0;
}

void FinishPrintJob(HDC printer, bool pagesPrinted)
{
    // A failed or cancelled page has already ended the job. A finished one is
    // only now handed over, and the spooler may still refuse it.
    bool delivered = false;
    if (pagesPrinted) {
        const int rc = Escape(printer, ENDDOC, 0, nullptr, nullptr);
        ReportSpoolerFailure(rc);
        delivered = rc > 0;
    }
    CloseAbortDialog();
    DeleteDC(printer);
    if (delivered && !PrintFile.empty()) ReportPrintFile();
    PrintFile.clear();
}
