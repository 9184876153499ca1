/*
 * Animates the program icon in the modal About dialog. A timer started on WM_INITDIALOG steps
 * AboutIconFrame through ICON_FRAME_COUNT icons and draws each one into the icon control, until OK
 * or Cancel ends the dialog.
 */
#include "app/app.h"
#include "resources/resource.h"

int AboutIconFrame = 0;

namespace {

constexpr UINT AboutTimerId = 1;
// The first frame comes after 100 ms, then one every 250 ms.
constexpr UINT FirstFrameDelay = 100;
constexpr UINT FrameDelay = 250;

void ShowNextFrame(HWND dialog)
{
    // The frame wraps to 0 after the last one; being global, it lets the next opening resume where
    // this one stopped.
    AboutIconFrame = (AboutIconFrame + 1) % ICON_FRAME_COUNT;
    HWND icon = GetDlgItem(dialog, IDC_ABOUT_ICON);
    HDC dc = GetDC(icon);
    // The icon's resource id is ICON_PROGRAM plus the frame number.
    DrawIcon(dc, 0, 0, LoadIcon(AppInstance, ICON_PROGRAM + AboutIconFrame));
    ReleaseDC(icon, dc);
}

} // namespace

BOOL AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: SetTimer(dialog, AboutTimerId, FirstFrameDelay, nullptr); return TRUE;
    case WM_TIMER:
        // The timer is killed and re-armed at FrameDelay, so the shorter first delay is used only
        // once.
        KillTimer(dialog, static_cast<UINT>(wParam));
        SetTimer(dialog, AboutTimerId, FrameDelay, nullptr);
        ShowNextFrame(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 1);
        return TRUE;
    default: return FALSE;
    }
}

void ShowAboutBox()
{
    DialogBox(AppInstance, DLG_ABOUT, MainWindow, AboutDialogProc);
}
