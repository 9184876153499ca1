#include "bars/bar_borders.h"
#include "bars/bars.h"
#include "canvas/show_where.h"
#include "document/document.h"
#include "document/handles.h"

namespace {

// Shadow along the bottom, highlight on the left and top; the top edge starts
// where the tool bar's black last column ends, so the two bars meet cleanly.
void PaintColourBarBorder(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT r;
    GetClientRect(window, &r);
    DrawBorderLine(dc, COLOR_BTNSHADOW, 3, {r.left, r.bottom - 1}, {r.right, r.bottom - 1});
    DrawBorderLine(dc, COLOR_BTNHIGHLIGHT, 3, {r.left, r.top}, {r.left, r.bottom});
    DrawBorderLine(dc, COLOR_BTNHIGHLIGHT, 3, {r.left + ToolBarWidth, r.top}, {r.right, r.top});
    DrawBlackLine(dc, {r.left + ToolBarWidth - 1, r.top}, {r.right, r.top});
    EndPaint(window, &paint);
}

void SelectColour(WPARAM wParam)
{
    const int id = LOWORD(wParam);
    // Only the bar's own buttons send commands; anything else must not become a palette index.
    const int colour = ColourOfButton(id);
    if (colour < 0) return;
    InvalidateButton(ColourButtonId(CurrentColour));
    CurrentColour = static_cast<std::int16_t>(colour);
    InvalidateButton(id);
    // The child goes on with the keyboard: accelerators and keys belong to the main window.
    SetFocus(MainWindow);
    StartShowWhere(colour);
}

// The buttons die with the bar; a table of dead handles could later name someone else's window.
void ForgetColourButtons()
{
    for (HWND& button : ColourButtons)
        button = nullptr;
}

} // namespace

LRESULT ColourBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: CreateColourButtons(window); return 0;
    case WM_PAINT: PaintColourBarBorder(window); return 0;
    case WM_DRAWITEM:
        DrawBarButton(window, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return 0;
    case WM_COMMAND: SelectColour(wParam); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY: ForgetColourButtons(); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
