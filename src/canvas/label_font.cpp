/*
 * Recreates the label font scaled by the zoom: a height of 20 at 150 % gives 30.
 */
#include "canvas/canvas.h"
#include "document/document.h"

void RebuildLabelFont()
{
    if (LabelFontObject) DeleteObject(LabelFontObject);
    LabelFontObject = CreateFont(MulDiv(LabelFont.height, ZoomPercent, 100), 0, 0, 0,
        LabelFont.weight, 0, 0, 0, 0, 0, 0, 0, 0, LabelFont.face);
}
