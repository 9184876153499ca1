#include "app/app.h"
#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/document.h"

#include <algorithm>

namespace {

// The pointer stays on the canvas, and on the picture when it is the smaller,
// so a marker can never be dragged where it could not be seen.
void ConfinePointerToPicture()
{
    RECT client;
    GetClientRect(CanvasWindow, &client);
    POINT corner {0, 0};
    ClientToScreen(CanvasWindow, &corner);
    const int width = std::min<int>(client.right - client.left, PictureWidth);
    const int height = std::min<int>(client.bottom - client.top, PictureHeight);
    const RECT confinement {corner.x, corner.y, corner.x + width, corner.y + height};
    ClipCursor(&confinement);
}

} // namespace

void StartMarkerDrag(int x, int y)
{
    DragIndex = static_cast<std::int16_t>(FindNearestMarker(x, y));
    if (DragIndex < 0) {
        MessageBeep(MB_ICONHAND);
        return;
    }
    TakeUndoSnapshot(true);
    ConfinePointerToPicture();
}

void DragMarkerTo(int x, int y)
{
    AreaMarker& marker = MarkerTable[DragIndex];
    const POINT old = ToDisplay({marker.x, marker.y});
    const POINT picture = ToPicture({x, y});
    marker.x = static_cast<std::int16_t>(picture.x);
    marker.y = static_cast<std::int16_t>(picture.y);
    // Only the label's old and new boxes are repainted, at once, so the label follows the hand.
    const RECT from = LabelBox(old, marker.number);
    const RECT to = LabelBox(ToDisplay({marker.x, marker.y}), marker.number);
    const RECT both {std::min(from.left, to.left), std::min(from.top, to.top),
        std::max(from.right, to.right), std::max(from.bottom, to.bottom)};
    InvalidateRect(CanvasWindow, &both, FALSE);
    UpdateWindow(CanvasWindow);
}

void EndMarkerDrag()
{
    if (DragIndex < 0) return;
    const AreaMarker& marker = MarkerTable[DragIndex];
    InvalidateLabel(ToDisplay({marker.x, marker.y}), marker.number, TRUE);
    UpdateWindow(CanvasWindow);
    DragIndex = -1;
}
