#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"

#include <algorithm>

int ScrollX = 0;
int ScrollY = 0;
int ScrollMaxX = 0;
int ScrollMaxY = 0;

namespace {

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The canvas client size once the scroll bars the picture needs are shown.
// Each bar takes room from the other direction, so one bar can bring the other.
SIZE VisibleClientSize(int width, int height)
{
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    bool horizontal = PictureWidth > width;
    bool vertical = PictureHeight > height;
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = horizontal || PictureWidth > width - (vertical ? barWidth : 0);
        vertical = vertical || PictureHeight > height - (horizontal ? barHeight : 0);
    }
    return {width - (vertical ? barWidth : 0), height - (horizontal ? barHeight : 0)};
}

void ClampScrollOrigin(int& origin, int maximum)
{
    origin = std::max(std::min(origin, maximum), 0);
}

} // namespace

void UpdateLayout()
{
    if (!MainWindow) return;
    const RECT previous = CanvasRect;
    GetClientRect(MainWindow, &CanvasRect);
    CanvasRect.left += ToolBarWidth;
    CanvasRect.bottom -= ColourBarHeight;
    const bool moved = !SameRect(previous, CanvasRect);
    if (moved) {
        InvalidateRect(CanvasWindow, nullptr, TRUE);
        InvalidateRect(ToolBarWindow, nullptr, TRUE);
        InvalidateRect(ColourBarWindow, nullptr, TRUE);
    }

    // Every pixel of the picture must be able to scroll into view, so the
    // ranges come from the room left beside the visible scroll bars.
    const SIZE client
        = VisibleClientSize(CanvasRect.right - CanvasRect.left, CanvasRect.bottom - CanvasRect.top);
    ScrollMaxY = std::max(0, PictureHeight - client.cy);
    ClampScrollOrigin(ScrollY, ScrollMaxY);
    ScrollMaxX = std::max(0, PictureWidth - client.cx);
    ClampScrollOrigin(ScrollX, ScrollMaxX);

    SetScrollRange(CanvasWindow, SB_VERT, 0, ScrollMaxY, TRUE);
    SetScrollRange(CanvasWindow, SB_HORZ, 0, ScrollMaxX, TRUE);
    SetScrollPos(CanvasWindow, SB_VERT, ScrollY, TRUE);
    SetScrollPos(CanvasWindow, SB_HORZ, ScrollX, TRUE);

    if (moved) {
        const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        const int height = CanvasRect.bottom - CanvasRect.top;
        SetWindowPos(ToolBarWindow, nullptr, 0, 0, ToolBarWidth, height, flags);
        SetWindowPos(ColourBarWindow, nullptr, 0, CanvasRect.bottom,
            CanvasRect.right - CanvasRect.left + ToolBarWidth, ColourBarHeight, flags);
        SetWindowPos(CanvasWindow, nullptr, CanvasRect.left, CanvasRect.top,
            CanvasRect.right - CanvasRect.left, height, flags);
    }
}
