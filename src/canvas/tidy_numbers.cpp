#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "graphics/deepest_points.h"

#include <map>
#include <utility>
#include <vector>

void TidyNumbers()
{
    const gfx::Image* clean = BitmapPixels(CleanBitmap);
    if (!clean || MarkerCount == 0) return;
    HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    std::vector<gfx::Point> points(static_cast<std::size_t>(MarkerCount));
    for (int i = 0; i < MarkerCount; ++i)
        points[static_cast<std::size_t>(i)] = {MarkerTable[i].x, MarkerTable[i].y};
    // Areas are those of the picture as drawn, the ones a child's click fills.
    const std::vector<gfx::Point> deepest = gfx::deepestPoints(*clean, gfx::White, points);

    // An area has one deepest point, so markers sent to the same point share
    // an area. Moved there they would hide one another; they stay where the
    // grown-up can see them, and validation will name their area.
    std::map<std::pair<int, int>, int> sharing;
    for (const gfx::Point& point : deepest)
        ++sharing[{point.x, point.y}];

    TakeUndoSnapshot(true);
    for (int i = 0; i < MarkerCount; ++i) {
        const gfx::Point& point = deepest[static_cast<std::size_t>(i)];
        if (sharing[{point.x, point.y}] > 1) continue;
        // Pictures are at most 32767 pixels wide, so the points fit.
        MarkerTable[i].x = static_cast<std::int16_t>(point.x);
        MarkerTable[i].y = static_cast<std::int16_t>(point.y);
    }
    Modified = 1;
    Validated = 0;
    InvalidateRect(CanvasWindow, nullptr, TRUE);
    SetCursor(previousCursor);
}
