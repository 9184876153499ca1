#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "graphics/deepest_points.h"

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

    TakeUndoSnapshot(true);
    for (int i = 0; i < MarkerCount; ++i) {
        // Pictures are at most 32767 pixels wide, so the points fit.
        MarkerTable[i].x = static_cast<std::int16_t>(deepest[static_cast<std::size_t>(i)].x);
        MarkerTable[i].y = static_cast<std::int16_t>(deepest[static_cast<std::size_t>(i)].y);
    }
    Modified = 1;
    Validated = 0;
    InvalidateRect(CanvasWindow, nullptr, TRUE);
    SetCursor(previousCursor);
}
