#include "app/app.h"
#include "bars/bars.h"
#include "canvas/canvas.h"
#include "canvas/show_where.h"
#include "document/document.h"
#include "files/files.h"
#include "print/print.h"
#include "resources/resource.h"
#include "sound/sound.h"

namespace {

void OnCreate(HWND window)
{
    AccelTable = LoadAccelerators(AppInstance, MENU_NAME);
    HMENU menu = GetMenu(window);
    if (BeepOnWrong) CheckMenuItem(menu, CMD_BEEP_ON_WRONG, MF_BYCOMMAND | MF_CHECKED);
    if (CentreHotSpot) CheckMenuItem(menu, CMD_CENTRE_HOT_SPOT, MF_BYCOMMAND | MF_CHECKED);
    CheckMenuItem(menu, CMD_SHOW_WHERE, MF_BYCOMMAND | (ShowWhere ? MF_CHECKED : MF_UNCHECKED));
    PlayCue(CueWelcome);
}

void OnDestroy()
{
    PlayCue(CueFarewell);
    if (WorkDC) DeleteDC(WorkDC);
    WorkDC = nullptr;
    sndPlaySound(nullptr, 0);
    SaveSettings();
    PostQuitMessage(0);
    MainWindow = nullptr;
}

void OnPaint(HWND window)
{
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
}

// F10, or keys that arrive while no window has the focus, come as system keys
// without Alt; they steer the canvas like ordinary keys.
void OnSystemKey(UINT message, WPARAM key, LPARAM lParam)
{
    if (lParam & KF_ALTDOWN_BIT) return;
    SetFocus(MainWindow);
    if (message == WM_SYSKEYDOWN)
        CanvasKeyDown(key);
    else
        CanvasKeyUp(key);
}

} // namespace

LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    // Unsaved create-mode work is offered for saving; Cancel keeps the program running.
    case WM_CLOSE:
        if (QuerySaveChanges(MB_YESNOCANCEL)) DestroyWindow(window);
        return 0;
    case WM_QUERYENDSESSION: return QuerySaveChanges(MB_YESNOCANCEL) ? TRUE : FALSE;
    case WM_SIZE:
        // Sizes that arrive while the main window is being created have no children to place.
        if (!CanvasWindow) return 0;
        UpdateLayout();
        CreateColourButtons(ColourBarWindow);
        return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_SYSCOLORCHANGE:
        InvalidateRect(ToolBarWindow, nullptr, TRUE);
        InvalidateRect(ColourBarWindow, nullptr, TRUE);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_KEYDOWN: CanvasKeyDown(wParam); return DefWindowProc(window, message, wParam, lParam);
    case WM_KEYUP: CanvasKeyUp(wParam); return DefWindowProc(window, message, wParam, lParam);
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        OnSystemKey(message, wParam, lParam);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_COMMAND: ExecuteCommand(wParam, lParam); return 0;
    case WM_INITMENUPOPUP:
        // A click on the menu bar ends the blinking as any other click does.
        EndShowWhere();
        UpdateMenuState(reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_WININICHANGE:
    case WM_DEVMODECHANGE: PrinterSetup(window, SetupSettingsChanged); return 0;
    case WM_DROPFILES: HandleDroppedFiles(reinterpret_cast<HDROP>(wParam)); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
