#include "app/app.h"
#include "bars/bar_borders.h"
#include "bars/bars.h"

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

} // namespace

LRESULT ColourBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: PaintColourBarBorder(window); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
