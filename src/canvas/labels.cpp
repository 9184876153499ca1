/*
 * Turns marker numbers into label text or shapes and draws them centred on each marker's point.
 * DrawLabels maps every marker through a numerator and denominator, then subtracts an origin, so
 * the same loop serves any scale the caller passes. LabelBox measures the area one label covers,
 * so a moved, added or removed label repaints only that box. PrepareLabelText sets centred,
 * transparent black text before the labels are drawn.
 */
#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/document.h"
#include "document/handles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Letters count from A for number 0, so 2 gives C; any other non-numeric style writes a question
// mark.
void LabelText(int style, int number, char* text, std::size_t size)
{
    if (style == LabelsNumbers)
        std::snprintf(text, size, "%d", number);
    else if (style == LabelsLetters)
        std::snprintf(text, size, "%c", static_cast<char>('A' + number));
    else
        std::snprintf(text, size, "?");
}

void DrawLabel(HDC dc, int x, int y, int number, int size)
{
    if (LabelStyle == LabelsShapes) {
        DrawShape(dc, x, y, number, size, false);
        return;
    }
    char text[8];
    LabelText(LabelStyle, number, text, sizeof text);
    TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void PrepareLabelText(HDC dc, HFONT font)
{
    SelectObject(dc, font);
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x000000);
}

// At a label height of 16 and 100 %, size is 16 and margin 4; text 9 wide by 14 high keeps the 16
// square. A label at (50, 40) then covers 38,28 to 63,53.
RECT LabelBox(POINT client, int number)
{
    const int size = MulDiv(std::abs(LabelFont.height), ZoomPercent, 100);
    SIZE extent {size, size};
    if (LabelStyle != LabelsShapes) {
        char text[8];
        LabelText(LabelStyle, number, text, sizeof text);
        HDC dc = GetDC(CanvasWindow);
        HGDIOBJ previous = SelectObject(dc, LabelFontObject);
        SIZE measured;
        // If the measuring fails, the font-size square is used alone.
        if (GetTextExtentPoint(dc, text, static_cast<int>(std::strlen(text)), &measured)) {
            extent.cx = std::max(extent.cx, measured.cx);
            extent.cy = std::max(extent.cy, measured.cy);
        }
        SelectObject(dc, previous);
        ReleaseDC(CanvasWindow, dc);
    }
    // Bold and slanted glyphs reach past their advance, and a shape's outline
    // past its square, by a little that grows with the size.
    const int margin = 2 + size / 8;
    // This matches DrawLabels, which puts a label's top half its size above the marker's point.
    const int top = client.y - size / 2;
    return {client.x - extent.cx / 2 - margin, top - margin, client.x + extent.cx / 2 + margin + 1,
        top + extent.cy + margin + 1};
}

void InvalidateLabel(POINT client, int number, BOOL erase)
{
    const RECT box = LabelBox(client, number);
    InvalidateRect(CanvasWindow, &box, erase);
}

namespace {

void DrawLabels(HDC dc, int originX, int originY, HFONT font, int labelHeight, int numerator,
    int denominator, bool filledToo)
{
    const int size = MulDiv(std::abs(labelHeight), numerator, denominator);
    PrepareLabelText(dc, font);
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& marker = MarkerTable[i];
        // While filledToo is false, only markers still to be filled are labelled.
        if (!filledToo && marker.filled == 1) continue;
        const int x = MulDiv(marker.x, numerator, denominator) - originX;
        // With TA_TOP alignment this is the text's top, so the label is centred vertically on the
        // marker.
        const int y = MulDiv(marker.y, numerator, denominator) - size / 2 - originY;
        DrawLabel(dc, x, y, marker.number, size);
    }
}

} // namespace

void DrawMarkerLabels(
    HDC dc, int originX, int originY, HFONT font, int labelHeight, int numerator, int denominator)
{
    // While colouring, a label only says what is still to be done.
    DrawLabels(
        dc, originX, originY, font, labelHeight, numerator, denominator, EditMode != ModeColouring);
}

// Unlike DrawMarkerLabels, this ignores the edit mode and labels filled markers too.
void DrawEveryMarkerLabel(
    HDC dc, int originX, int originY, HFONT font, int labelHeight, int numerator, int denominator)
{
    DrawLabels(dc, originX, originY, font, labelHeight, numerator, denominator, true);
}
