#include "validate/validate.h"

#include "app/app.h"
#include "document/document.h"
#include "graphics/surface_areas.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int RowsPerProgressStep = 50;
// Room for a title holding a full path: the old 98 characters would cut it
// short and bring back a different title.
constexpr int TitleSize = FileNameSize + 64;

// Marks every marker after the first in an area of white; returns the number
// of such areas. The areas are those of the picture as shown, so an area
// coloured before, or a marker on a line, takes no part. Below 100 % the
// full-size picture is examined; above it the enlarged one, at scaled points.
int MarkCrowdedAreas(std::vector<bool>& removal)
{
    const HBITMAP examined = FullSizeBitmap ? FullSizeBitmap : DisplayBitmap;
    const int scale = FullSizeBitmap ? 100 : ZoomPercent;
    const gfx::Image* picture = BitmapPixels(examined);
    if (!picture) return 0;

    gfx::SurfaceAreas areas(*picture, gfx::White);
    char title[64];
    for (int y = 0; y < picture->height(); y += RowsPerProgressStep) {
        std::snprintf(title, sizeof title, "Validating... Row %d", y);
        SetWindowText(MainWindow, title);
        areas.scanRows(y + RowsPerProgressStep);
    }

    std::vector<int> markersIn(static_cast<std::size_t>(areas.areaCount()), 0);
    int crowded = 0;
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& marker = MarkerTable[i];
        const int area = areas.areaAt(MulDiv(marker.x, scale, 100), MulDiv(marker.y, scale, 100));
        if (area < 0) continue;
        const int count = ++markersIn[static_cast<std::size_t>(area)];
        if (count >= 2) removal[static_cast<std::size_t>(i)] = true;
        if (count == 2) ++crowded;
    }
    return crowded;
}

// A marker on an outline or beside the picture can never be filled, so the
// drawing could never be finished; returns how many such markers were marked.
int MarkUnreachableMarkers(std::vector<bool>& removal)
{
    const gfx::Image* clean = BitmapPixels(CleanBitmap);
    int unreachable = 0;
    for (int i = 0; i < MarkerCount; ++i) {
        if (removal[static_cast<std::size_t>(i)]) continue;
        const AreaMarker& marker = MarkerTable[i];
        if (clean && clean->bounds().contains(marker.x, marker.y)
            && clean->pixel(marker.x, marker.y) != gfx::Black)
            continue;
        removal[static_cast<std::size_t>(i)] = true;
        ++unreachable;
    }
    return unreachable;
}

void RemoveMarkedMarkers(const std::vector<bool>& removal)
{
    int kept = 0;
    for (int i = 0; i < MarkerCount; ++i)
        if (!removal[static_cast<std::size_t>(i)]) MarkerTable[kept++] = MarkerTable[i];
    MarkerCount = static_cast<std::int16_t>(kept);
}

void Report(const char* format, int count)
{
    char text[128];
    std::snprintf(text, sizeof text, format, count);
    MessageBox(MainWindow, text, "Pintora", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

int ValidateDrawing()
{
    char savedTitle[TitleSize];
    GetWindowText(MainWindow, savedTitle, sizeof savedTitle);
    HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    // Validation replaces whatever could be undone, as it always has.
    TakeUndoSnapshot(false);

    // The areas are found without drawing on the picture, so there is nothing
    // to restore afterwards but the title and the cursor.
    std::vector<bool> removal(static_cast<std::size_t>(MarkerCount), false);
    const int crowded = MarkCrowdedAreas(removal);
    const int unreachable = MarkUnreachableMarkers(removal);

    DropUndoSnapshot();
    SetCursor(previousCursor);
    SetWindowText(MainWindow, savedTitle);
    if (crowded == 0 && unreachable == 0) {
        // Nothing on screen has changed.
        ValidateRect(CanvasWindow, nullptr);
        return 1;
    }
    RemoveMarkedMarkers(removal);
    if (crowded)
        Report(
            "ERROR - %d areas have two or more numbers - removing #'s in these areas!!", crowded);
    if (unreachable)
        Report("%d numbers are on a line or outside the picture - removing them!!", unreachable);
    return 0;
}
