/*
 * Serves PrintDlg by choosing a printer and then replacing the caller's DEVNAMES and DEVMODE
 * blocks with new ones that describe the choice. The printer is either the system default, taken
 * without a dialog, or the result of the outside world's setup dialog, which starts from the
 * caller's blocks or from the default. With PD_RETURNDC it also opens a printer context, passing
 * the driver, device and output names in the same arrangement the blocks use.
 */
#include "platform/print/printer_records.h"

namespace {

// The blocks describe the user's choice from now on; the ones passed in are freed.
void storeChoice(PRINTDLG& dialog, const PrinterSettings& printer)
{
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    dialog.hDevNames = NewDevNames(printer);
    dialog.hDevMode = NewDevMode(printer);
}

// A choice counts as the default only when it is a queue whose name matches the system's default
// queue. A PDF file never counts, even when its path equals that name.
bool isTheDefault(const PrinterSettings& printer)
{
    const std::optional<PrinterSettings> system = Outside().defaultPrinter();
    return system && !printer.toFile && system->name == printer.name;
}

} // namespace

BOOL PrintDlg(PRINTDLG* dialog)
{
    if (!dialog) return FALSE;
    std::optional<PrinterSettings> printer;
    if (dialog->Flags & PD_RETURNDEFAULT) {
        // The old dialog refused defaults asked for over blocks it was given.
        if (dialog->hDevMode || dialog->hDevNames) return FALSE;
        printer = Outside().defaultPrinter();
        if (!printer) return FALSE;
        printer->isDefault = true;
    } else {
        PrinterSettings start;
        if (auto current = SettingsFromBlocks(dialog->hDevNames, dialog->hDevMode))
            start = *current;
        else if (auto system = Outside().defaultPrinter())
            start = *system;
        // On Cancel the caller's blocks stay untouched, because they are replaced only further
        // down.
        if (!Outside().printSetupDialog(dialog->hwndOwner, start)) return FALSE;
        printer = start;
        printer->isDefault = isTheDefault(*printer);
    }
    storeChoice(*dialog, *printer);
    if (dialog->Flags & PD_RETURNDC) {
        // The new DEVMODE block is locked just long enough for CreateDC to read the chosen
        // settings.
        const auto* mode = static_cast<const DEVMODE*>(GlobalLock(dialog->hDevMode));
        dialog->hDC = CreateDC(printer->toFile ? FileDriver : QueueDriver,
            printer->toFile ? FileDeviceName : printer->name.c_str(),
            printer->toFile ? printer->name.c_str() : QueueDriver, mode);
        GlobalUnlock(dialog->hDevMode);
    }
    return TRUE;
}
