#include "app/menu_state.h"
#include "canvas/canvas.h"
#include "canvas/show_where.h"
#include "document/document.h"
#include "document/handles.h"
#include "resources/resource.h"

#include <algorithm>
#include <cstdint>

namespace {

// The largest zoom at which the picture fits the canvas, shrinking first and
// then growing only while the picture is under half the canvas both ways.
// Both loops work on the halved or doubled size, not on one recomputed from 100 %.
int FittingZoom(int zoom)
{
    const int areaWidth = CanvasRect.right - CanvasRect.left;
    const int areaHeight = CanvasRect.bottom - CanvasRect.top;
    int width = PictureWidth;
    int height = PictureHeight;
    while ((height > areaHeight || width > areaWidth) && zoom > MinZoomPercent) {
        zoom /= 2;
        width /= 2;
        height /= 2;
    }
    while (height < areaHeight / 2 && width < areaWidth / 2 && zoom < MaxZoomPercent) {
        zoom *= 2;
        width *= 2;
        height *= 2;
    }
    return zoom;
}

int RequestedZoom(int request, int zoom)
{
    switch (request) {
    case CMD_ZOOM_IN: return zoom < MaxZoomPercent ? zoom * 2 : zoom;
    case CMD_ZOOM_OUT: return zoom > MinZoomPercent ? zoom / 2 : zoom;
    case CMD_ACTUAL_SIZE: return 100;
    case CMD_FIT_IN_WINDOW: return FittingZoom(zoom);
    default: return zoom;
    }
}

// Everything that follows the zoom besides the picture itself.
void RefreshForZoom()
{
    SyncToolButtons();
    RebuildLabelFont();
    UpdateLayout();
    SetViewTitle();
}

bool FitsPictureSize(int size)
{
    return size > 0 && size <= INT16_MAX;
}

// The picture with every recorded fill at 100 %, made the DisplayBitmap and
// left in WorkDC; false when there was no memory for the copy.
bool RebuildFullSize()
{
    SelectObject(WorkDC, CleanBitmap);
    if (DisplayBitmap) DeleteObject(DisplayBitmap);
    if (FullSizeBitmap) DeleteObject(FullSizeBitmap);
    FullSizeBitmap = nullptr;
    DisplayBitmap = DuplicateBitmap(CleanBitmap);
    if (!DisplayBitmap) return false;
    SelectObject(WorkDC, DisplayBitmap);
    ZoomPercent = 100;
    ReplayFills(ReplayRecorded);
    return true;
}

// Out of memory: the 100 % picture already rebuilt is kept, and the view is
// made to agree with it.
void FallBackToFullSize(int fullWidth, int fullHeight)
{
    MessageBox(MainWindow, "Not Enough Memory", "Pintora", MB_OK | MB_ICONSTOP);
    ZoomPercent = 100;
    PictureWidth = static_cast<std::int16_t>(fullWidth);
    PictureHeight = static_cast<std::int16_t>(fullHeight);
    RefreshForZoom();
    InvalidateRect(CanvasWindow, nullptr, TRUE);
}

// Replaces the 100 % DisplayBitmap in WorkDC by its stretch to the zoom; below
// 100 % the full-size picture is kept beside it. False when memory runs out.
bool StretchToZoom(int zoom, const BITMAP& full, int width, int height)
{
    HDC scaledDC = CreateCompatibleDC(WorkDC);
    HBITMAP scaled = FitsPictureSize(width) && FitsPictureSize(height)
        ? CreateCompatibleBitmap(WorkDC, width, height)
        : nullptr;
    if (!scaledDC || !scaled) {
        if (scaled) DeleteObject(scaled);
        if (scaledDC) DeleteDC(scaledDC);
        return false;
    }

    // The default black-on-white mode ANDs the pixels it drops, so one-pixel
    // outlines survive shrinking.
    SelectObject(scaledDC, scaled);
    StretchBlt(scaledDC, 0, 0, width, height, WorkDC, 0, 0, full.bmWidth, full.bmHeight, SRCCOPY);
    DeleteDC(scaledDC);
    HBITMAP fullSize = DisplayBitmap;
    SelectObject(WorkDC, scaled);
    if (zoom < 100)
        FullSizeBitmap = fullSize;
    else
        DeleteObject(fullSize);
    DisplayBitmap = scaled;
    return true;
}

} // namespace

void SetViewTitle()
{
    char title[ViewTitleSize];
    FormatViewTitle(title, sizeof title);
    SetWindowText(MainWindow, title);
}

int RescaleView(int request)
{
    const int oldZoom = ZoomPercent;
    const int zoom = RequestedZoom(request, oldZoom);
    if (zoom == oldZoom && request > 0) return 0;

    // The blinking's tint was made from the picture about to be replaced.
    EndShowWhere();
    HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    if (!RebuildFullSize()) {
        FallBackToFullSize(0, 0);
        SetCursor(previousCursor);
        return 0;
    }

    BITMAP full;
    GetObject(DisplayBitmap, sizeof full, &full);
    // A side that shrinks below one pixel keeps one: a bitmap has no zero side.
    const int width = std::max(1, MulDiv(full.bmWidth, zoom, 100));
    const int height = std::max(1, MulDiv(full.bmHeight, zoom, 100));
    PictureWidth = static_cast<std::int16_t>(width);
    PictureHeight = static_cast<std::int16_t>(height);
    // At 100 % the rebuilt picture is already the one to show: no second copy.
    if (zoom != 100 && !StretchToZoom(zoom, full, width, height)) {
        FallBackToFullSize(full.bmWidth, full.bmHeight);
        SetCursor(previousCursor);
        return 0;
    }
    ZoomPercent = static_cast<std::int16_t>(zoom);

    if (zoom != oldZoom || request == RebuildAndRefresh) RefreshForZoom();
    if (request > 0) InvalidateRect(CanvasWindow, nullptr, TRUE);
    SetCursor(previousCursor);
    return 1;
}
