/*
 * Keeps the chosen printer as two global memory blocks, its names and its settings. The blocks are
 * filled from the print dialog, either silently with the default printer or through the setup
 * dialog, and a device context is opened from them. When no names are stored, GetPrinterDC asks
 * the dialog for the default printer's context and frees the blocks that come with it.
 */
#include "document/handles.h"
#include "print/print.h"

#include <cstring>

HGLOBAL PrinterDevNames = nullptr;
HGLOBAL PrinterDevMode = nullptr;

namespace {

void FreeStoredPrinter()
{
    if (PrinterDevNames) GlobalFree(PrinterDevNames);
    if (PrinterDevMode) GlobalFree(PrinterDevMode);
    PrinterDevNames = nullptr;
    PrinterDevMode = nullptr;
}

// Whether the stored printer was chosen by the user rather than being the default.
bool UserChosenPrinter()
{
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(PrinterDevNames));
    if (!names) return false;
    // wDefault equals DN_DEFAULTPRN only when the names describe the default printer.
    const bool chosen = names->wDefault != DN_DEFAULTPRN;
    GlobalUnlock(PrinterDevNames);
    return chosen;
}

} // namespace

int PrinterSetup(HWND owner, int mode)
{
    PRINTDLG dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = PrinterDevMode;
    dialog.hDevNames = PrinterDevNames;
    if (mode == SetupDefault || mode == SetupSettingsChanged) {
        // A printer the user picked is kept in both modes. A stored default is dropped so that the
        // current default is read again.
        if (PrinterDevNames && UserChosenPrinter()) return 1;
        FreeStoredPrinter();
        // A settings change only forgets the default, and the next print reads it afresh.
        if (mode == SetupSettingsChanged) return 1;
        dialog.hDevMode = nullptr;
        dialog.hDevNames = nullptr;
        dialog.Flags = PD_RETURNDEFAULT;
    } else {
        // The setup dialog starts from the stored blocks, so it opens on the printer chosen
        // before.
        dialog.Flags = PD_PRINTSETUP;
    }
    // After Cancel the record still holds the blocks it was given.
    PrintDlg(&dialog);
    // The globals take back whatever handles the dialog left in the record, whether it returned
    // new blocks or the old ones.
    PrinterDevMode = dialog.hDevMode;
    PrinterDevNames = dialog.hDevNames;
    return 1;
}

HDC GetPrinterDC()
{
    if (PrinterDevNames) {
        const auto* names = static_cast<const char*>(GlobalLock(PrinterDevNames));
        DEVNAMES header;
        std::memcpy(&header, names, sizeof header);
        const char* driver = names + header.wDriverOffset;
        const char* device = names + header.wDeviceOffset;
        const char* output = names + header.wOutputOffset;
        const auto* mode = static_cast<const DEVMODE*>(GlobalLock(PrinterDevMode));
        // Settings kept for another printer do not apply to this one.
        if (mode && std::strcmp(mode->dmDeviceName, device) != 0) {
            GlobalUnlock(PrinterDevMode);
            GlobalFree(PrinterDevMode);
            PrinterDevMode = nullptr;
            mode = nullptr;
        }
        // After a mismatch mode is null here, so the driver's own settings are used.
        HDC dc = CreateDC(driver, device, output, mode);
        if (mode) GlobalUnlock(PrinterDevMode);
        GlobalUnlock(PrinterDevNames);
        return dc;
    }
    // Settings without names belong to no known printer, so they are discarded.
    if (PrinterDevMode) GlobalFree(PrinterDevMode);
    PrinterDevMode = nullptr;
    PRINTDLG dialog;
    dialog.hwndOwner = MainWindow;
    dialog.Flags = PD_RETURNDC | PD_RETURNDEFAULT;
    PrintDlg(&dialog);
    // Only the context is wanted, so the blocks returned with it are freed at once.
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    return dialog.hDC;
}

void ForgetPrinter()
{
    FreeStoredPrinter();
}
