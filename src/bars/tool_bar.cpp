#include "app/menu_state.h"
#include "bars/bar_borders.h"
#include "bars/bars.h"
#include "bars/tool_buttons.h"
#include "document/handles.h"

namespace {

// A raised edge: highlight on the left, shadow and a black last column on the right.
void PaintToolBarBorder(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT r;
    GetClientRect(window, &r);
    DrawBorderLine(dc, COLOR_BTNSHADOW, 3, {r.right - 2, r.top}, {r.right - 2, r.bottom + 1});
    DrawBorderLine(dc, COLOR_BTNHIGHLIGHT, 3, {r.left, r.top}, {r.left, r.bottom + 1});
    DrawBlackLine(dc, {r.right - 1, r.top}, {r.right - 1, r.bottom + 1});
    EndPaint(window, &paint);
}

// The buttons die with the bar; a table of dead handles could later name someone else's window.
void ForgetToolButtons()
{
    for (HWND& button : ToolButtons)
        button = nullptr;
}

} // namespace

LRESULT ToolBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateToolButtons(window);
        // Undo, Clear and the zoom buttons start out as their menu items say.
        SyncToolButtons();
        return 0;
    case WM_PAINT: PaintToolBarBorder(window); return 0;
    case WM_DRAWITEM:
        DrawBarButton(window, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return 0;
    case WM_COMMAND: PostToolButtonCommand(wParam); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY: ForgetToolButtons(); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
