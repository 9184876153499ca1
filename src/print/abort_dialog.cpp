/*
 * Runs the modeless abort dialog of a print job. AbortProc pumps waiting messages between bands
 * and routes them through the dialog. AbortDialogProc fills in the printer name and port, then on
 * any command closes the dialog, re-enables its owner and sets UserAbort so AbortProc returns
 * FALSE.
 */
#include "document/handles.h"
#include "print/print.h"
#include "resources/resource.h"

#include <cstring>

HWND AbortDialog = nullptr;
int UserAbort = 0;

BOOL AbortProc(HDC, int)
{
    MSG msg;
    // The loop stops once Cancel sets UserAbort, and any remaining messages are left for the main
    // loop.
    while (!UserAbort && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The program is ending under the job (its window closed meanwhile):
            // the request belongs to the main loop, which ends the program once
            // the job is done.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (AbortDialog && IsDialogMessage(AbortDialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return UserAbort ? FALSE : TRUE;
}

BOOL AbortDialogProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        if (!PrintFile.empty()) {
            SetDlgItemText(dialog, IDC_PRINTER_NAME, FileDeviceName);
            SetDlgItemText(dialog, IDC_PRINTER_PORT, PrintFile.c_str());
        } else if (const auto* names = static_cast<const char*>(GlobalLock(PrinterDevNames))) {
            DEVNAMES header;
            std::memcpy(&header, names, sizeof header);
            // The DEVNAMES offsets count bytes from the block's start, so names plus an offset is
            // the string.
            SetDlgItemText(dialog, IDC_PRINTER_NAME, names + header.wDeviceOffset);
            SetDlgItemText(dialog, IDC_PRINTER_PORT, names + header.wOutputOffset);
            GlobalUnlock(PrinterDevNames);
        }
        return TRUE;
    case WM_COMMAND:
        EnableWindow(GetParent(dialog), TRUE);
        DestroyWindow(dialog);
        AbortDialog = nullptr;
        UserAbort = 1;
        return TRUE;
    default: return FALSE;
    }
}
