/*
 * Gives the usual default behaviour for closing, painting and a few Alt keys; every other message,
 * or any message to a dead handle, returns 0.
 */
#include "platform/window/menu_records.h"
#include "platform/window/painting.h"
#include "platform/window/window_state.h"

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* window = LiveWindow(handle);
    if (!window) return 0;
    switch (message) {
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the system-command code are masked off, so SC_CLOSE matches
        // whatever they hold.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_ERASEBKGND: return EraseBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SYSKEYDOWN:
        // Alt+F4 asks the top-level window to close, as the system menu would.
        if (wParam == VK_F4 && (lParam & KF_ALTDOWN_BIT))
            if (WindowState* top = TopLevelOf(window)) PostMessage(top, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCHAR:
        // Alt+letter opens the menu-bar pop-up with that mnemonic.
        if (WindowState* top = TopLevelOf(window); top && (lParam & KF_ALTDOWN_BIT))
            OpenPopupByMnemonic(top, static_cast<char>(wParam));
        return 0;
    // TRUE lets the session end.
    case WM_QUERYENDSESSION: return TRUE;
    default: return 0;
    }
}
