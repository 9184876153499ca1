#include "app/app.h"
#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/document.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Far enough that any marker within reach is nearer.
constexpr int NoDistance = 0x7FFF;

std::int16_t Clamped16(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX));
}

} // namespace

int AddMarker(int x, int y, int number)
{
    if (MarkerCount + 1 > MaxMarkers) return 0;
    TakeUndoSnapshot(true);
    // Not tested against the picture: a click beside it places a marker there,
    // which validation later finds and removes.
    const POINT picture = ToPicture({x, y});
    AreaMarker& marker = MarkerTable[MarkerCount++];
    marker = {};
    marker.x = Clamped16(picture.x);
    marker.y = Clamped16(picture.y);
    marker.number = static_cast<std::int16_t>(number);
    Validated = 0;
    // Around where the label is drawn, which at a high zoom is not quite the clicked point.
    InvalidateLabel(ToDisplay({marker.x, marker.y}), number, TRUE);
    return 1;
}

int FindNearestMarker(int x, int y)
{
    const POINT picture = ToPicture({x, y});
    // Searching means the markers are about to change.
    Validated = 0;
    // The reach is in picture pixels whatever the zoom, so a small view is as easy to hit.
    const int limit = std::abs(2 * LabelFont.height);
    int best = NoDistance;
    int found = -1;
    for (int i = 0; i < MarkerCount; ++i) {
        const int distance
            = std::abs(picture.x - MarkerTable[i].x) + std::abs(picture.y - MarkerTable[i].y);
        // Strictly nearer: on equal distances the marker placed earlier wins.
        if (distance < limit && distance < best) {
            best = distance;
            found = i;
        }
    }
    return found;
}

int DeleteMarker(int x, int y)
{
    TakeUndoSnapshot(true);
    const int index = FindNearestMarker(x, y);
    if (index < 0) {
        MessageBeep(0);
        return 0;
    }
    const AreaMarker& marker = MarkerTable[index];
    // A filled area keeps its colour as a free fill; with no room for one the
    // colour would be lost, so the deletion is refused instead.
    if (marker.filled == 1 && FreeFillCount >= MaxFreeFills) {
        MessageBeep(MB_ICONHAND);
        return 0;
    }
    InvalidateLabel(ToDisplay({marker.x, marker.y}), marker.number, TRUE);
    if (marker.filled == 1) FreeFillTable[FreeFillCount++] = marker;
    std::copy(MarkerTable + index + 1, MarkerTable + MarkerCount, MarkerTable + index);
    --MarkerCount;
    return 1;
}
