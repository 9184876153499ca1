#include "validate/validate.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Whether every pixel of the box is white: a white box is one 4-connected
// piece, so it then lies inside the area around the marker.
bool BoxIsWhite(const gfx::Image& picture, const gfx::Rect& box)
{
    if (box.left < 0 || box.top < 0 || box.right > picture.width() || box.bottom > picture.height())
        return false;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (picture.pixel(x, y) != gfx::White) return false;
    return true;
}

// The label's width at 100 %, as the canvas draws it.
int LabelWidth(HDC dc, int number, int height)
{
    if (LabelStyle == LabelsShapes) return height;
    char text[8];
    LabelText(LabelStyle == LabelsNone ? LabelsNumbers : LabelStyle, number, text, sizeof text);
    SIZE extent {};
    GetTextExtentPoint(dc, text, static_cast<int>(std::strlen(text)), &extent);
    return extent.cx;
}

} // namespace

int CountCrampedNumbers()
{
    const gfx::Image* clean = BitmapPixels(CleanBitmap);
    if (!clean) return 0;
    const int height = std::abs(LabelFont.height);
    HDC dc = CreateCompatibleDC(WorkDC);
    HFONT font = CreateFont(
        LabelFont.height, 0, 0, 0, LabelFont.weight, 0, 0, 0, 0, 0, 0, 0, 0, LabelFont.face);
    if (!dc || !font) {
        if (dc) DeleteDC(dc);
        if (font) DeleteObject(font);
        return 0;
    }
    HGDIOBJ previousFont = SelectObject(dc, font);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    int cramped = 0;
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& marker = MarkerTable[i];
        const int width = LabelWidth(dc, marker.number, height);
        // The label is drawn centred across the point, its cell's top half
        // its height above it. What must fit is the ink: the digits stand
        // between the internal leading and the baseline, and a pixel of
        // bearing on either side is blank.
        const int left = marker.x - width / 2 + 1;
        const int top = marker.y - height / 2;
        const gfx::Rect ink = LabelStyle == LabelsShapes
            ? gfx::Rect {left - 1, top, left - 1 + width, top + height}
            : gfx::Rect {left, top + metrics.tmInternalLeading, left + std::max(1, width - 2),
                top + std::max(metrics.tmInternalLeading + 1, metrics.tmAscent)};
        if (!BoxIsWhite(*clean, ink)) ++cramped;
    }
    SelectObject(dc, previousFont);
    DeleteObject(font);
    DeleteDC(dc);
    return cramped;
}

void ReportValidDrawing()
{
    const int cramped = CountCrampedNumbers();
    if (cramped == 0) {
        MessageBox(MainWindow, "Looks good to me!", "Pintora", MB_OK | MB_ICONINFORMATION);
        return;
    }
    char text[128];
    std::snprintf(text, sizeof text,
        "Looks good to me! But %d numbers are in areas too small to read them.", cramped);
    MessageBox(MainWindow, text, "Pintora", MB_OK | MB_ICONINFORMATION);
}
