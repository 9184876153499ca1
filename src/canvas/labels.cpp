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

void DrawMarkerLabels(
    HDC dc, int originX, int originY, HFONT font, int labelHeight, int numerator, int denominator)
{
    const int size = MulDiv(std::abs(labelHeight), numerator, denominator);
    SelectObject(dc, font);
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x000000);

    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& marker = MarkerTable[i];
        // While colouring, a label only says what is still to be done.
        if (EditMode == ModeColouring && marker.filled == 1) continue;
        const int x = MulDiv(marker.x, numerator, denominator) - originX;
        const int y = MulDiv(marker.y, numerator, denominator) - size / 2 - originY;
        if (LabelStyle == LabelsShapes) {
            DrawShape(dc, x, y, marker.number, size, false);
            continue;
        }
        char text[8];
        LabelText(LabelStyle, marker.number, text, sizeof text);
        TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
    }
}
