#include "canvas/canvas.h"
#include "document/document.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

namespace {

void DrawLabels(HDC dc, int originX, int originY, HFONT font, int labelHeight, int numerator,
    int denominator, bool filledToo)
{
    const int size = MulDiv(std::abs(labelHeight), numerator, denominator);
    PrepareLabelText(dc, font);
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& marker = MarkerTable[i];
        if (!filledToo && marker.filled == 1) continue;
        const int x = MulDiv(marker.x, numerator, denominator) - originX;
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

void DrawEveryMarkerLabel(
    HDC dc, int originX, int originY, HFONT font, int labelHeight, int numerator, int denominator)
{
    DrawLabels(dc, originX, originY, font, labelHeight, numerator, denominator, true);
}
