/*
 * Scrolls the canvas for scroll-bar messages and scrolling keys. RequestedChange turns a scroll
 * code into a signed change of origin. ScrollCanvas clamps that change so ScrollX or ScrollY stays
 * between 0 and its maximum. It then moves the already painted pixels with ScrollDC and repaints
 * only the strip that comes into view.
 */
#include "canvas/canvas.h"
#include "document/handles.h"

#include <algorithm>

namespace {

int RequestedChange(int code, int position, int origin, int limit, int extent)
{
    const int half = extent / 2;
    switch (code) {
    case SB_LINEUP: return -ScrollLine;
    case SB_LINEDOWN: return ScrollLine;
    // A page is half the visible extent and at least one pixel, so a canvas 301 high pages by 150.
    case SB_PAGEUP: return std::min(-half, -1);
    case SB_PAGEDOWN: return std::max(half, 1);
    case SB_THUMBPOSITION: return position - origin;
    case SB_TOP: return -origin;
    case SB_BOTTOM: return limit - origin;
    default: return 0; // the view follows the thumb only when it is released
    }
}

} // namespace

void ScrollCanvas(UINT message, int code, int position)
{
    RECT client;
    GetClientRect(CanvasWindow, &client);
    const bool vertical = message == WM_VSCROLL;
    int& origin = vertical ? ScrollY : ScrollX;
    const int limit = vertical ? ScrollMaxY : ScrollMaxX;
    const int extent = vertical ? client.bottom - client.top : client.right - client.left;

    int change = RequestedChange(code, position, origin, limit, extent);
    // With origin 90 and limit 100, a page of 150 is cut to 10; at origin 0, a line up becomes 0
    // and returns early.
    change = std::max(std::min(change, limit - origin), -origin);
    if (change == 0) return;
    origin += change;

    // Move what is already painted and paint only the strip that comes into view.
    HDC dc = GetDC(CanvasWindow);
    RECT uncovered;
    ScrollDC(
        dc, vertical ? 0 : -change, vertical ? -change : 0, &client, &client, nullptr, &uncovered);
    SetScrollPos(CanvasWindow, vertical ? SB_VERT : SB_HORZ, origin, TRUE);
    ReleaseDC(CanvasWindow, dc);
    // The strip is painted at once, before another scroll can move it again.
    InvalidateRect(CanvasWindow, &uncovered, TRUE);
    UpdateWindow(CanvasWindow);
}
