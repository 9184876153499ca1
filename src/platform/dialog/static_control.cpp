/*
 * Paints and routes messages for the static control class. Only WM_PAINT is handled here; every
 * other message goes to DefWindowProc. An SS_ICON control draws the icon named by its title at its
 * top-left corner, and every other type draws its title as one line in the window text colour over
 * a transparent background.
 */
#include "platform/dialog/dialog_state.h"

#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/window/window_state.h"

namespace {

void paintStatic(WindowState* control)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    const DWORD type = control->style & 0x0F;
    if (type == SS_ICON) {
        if (HICON icon = LoadIcon(control->instance, control->title.c_str()))
            DrawIcon(dc, 0, 0, icon);
    } else {
        RECT area {0, 0, control->clientWidth, control->clientHeight};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        // SS_CENTER and SS_RIGHT pick their alignment; every other type is drawn left-aligned.
        const UINT align = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
        DrawText(dc, control->title.c_str(), -1, &area, align | DT_SINGLELINE | DT_NOCLIP);
    }
    EndPaint(control, &paint);
}

} // namespace

LRESULT StaticWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* control = LiveWindow(handle);
    // A message for a handle with no live window is dropped.
    if (!control) return 0;
    switch (message) {
    case WM_PAINT: paintStatic(control); return 0;
    default: return DefWindowProc(handle, message, wParam, lParam);
    }
}
