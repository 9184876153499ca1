/*
 * Works out the box each marker's label takes on the picture at 100 % and lists the markers whose
 * box, grown by a margin, is not all white in the clean picture.
 */
#include "label_room.h"

#include "canvas/canvas.h"
#include "document/document.h"

#include <cstdlib>
#include <cstring>

gfx::Rect LabelBox(int marker)
{
    const AreaMarker& m = MarkerTable[marker];
    // The absolute value is taken because the font height may be stored as a negative number,
    // GDI's character-height form.
    const int height = std::abs(LabelFont.height);
    int width = height; // a shape label is as wide as it is high
    // Text labels are measured with the label font in a memory DC. LabelsNone is measured as
    // numbers, so the box is sized even when labels are hidden.
    if (LabelStyle != LabelsShapes) {
        HDC dc = CreateCompatibleDC(nullptr);
        HFONT font = CreateFont(
            LabelFont.height, 0, 0, 0, LabelFont.weight, 0, 0, 0, 0, 0, 0, 0, 0, LabelFont.face);
        HGDIOBJ previous = SelectObject(dc, font);
        char text[8];
        LabelText(
            LabelStyle == LabelsNone ? LabelsNumbers : LabelStyle, m.number, text, sizeof text);
        SIZE extent {};
        GetTextExtentPoint(dc, text, static_cast<int>(std::strlen(text)), &extent);
        width = extent.cx;
        // The old object is put back before the font is deleted, so the font is never deleted
        // while it is still selected.
        SelectObject(dc, previous);
        DeleteObject(font);
        DeleteDC(dc);
    }
    // The box is centred on the point: a 15-wide, 20-high label at (100, 50) spans 93 to 108
    // across and 40 to 60 down.
    const int left = m.x - width / 2;
    const int top = m.y - height / 2;
    return {left, top, left + width, top + height};
}

std::vector<int> MarkersWithoutRoom()
{
    // The margin equals the label height.
    return MarkersWithoutRoom(std::abs(LabelFont.height));
}

std::vector<int> MarkersWithoutRoom(int margin)
{
    std::vector<int> cramped;
    const gfx::Image* clean = BitmapPixels(CleanBitmap);
    for (int i = 0; i < MarkerCount; ++i) {
        const gfx::Rect label = LabelBox(i);
        const gfx::Rect room {
            label.left - margin, label.top - margin, label.right + margin, label.bottom + margin};
        // A room that reaches past the picture, or a missing clean bitmap, counts as not white, so
        // such markers are listed.
        bool white = clean && room.left >= 0 && room.top >= 0 && room.right <= clean->width()
            && room.bottom <= clean->height();
        // The scan stops at the first pixel that is not white.
        for (int y = room.top; white && y < room.bottom; ++y)
            for (int x = room.left; white && x < room.right; ++x)
                white = clean->pixel(x, y) == gfx::White;
        if (!white) cramped.push_back(i);
    }
    return cramped;
}
