/*
 * Computes every rectangle of the selector window from the font's text height. A cell index splits
 * into a column and a row, and all of a cell's rectangles are offset by the same column and row
 * pitch, so they stay aligned.
 */
#include "selector/selector_parts.h"

namespace {

constexpr int CellPitch = 159; // from one column's frame to the next
constexpr int FrameSide = 134;

int column(int cell)
{
    return cell % SelectorColumns;
}

int row(int cell)
{
    return cell / SelectorColumns;
}

// From one row's frame to the next, over the name band below the first.
int rowPitch(int textHeight)
{
    return 2 * (textHeight + 67);
}

} // namespace

int SelectorHeight(int textHeight)
{
    return 17 * textHeight / 2 + 268;
}

RECT CellFrame(int cell, int textHeight)
{
    const int left = CellPitch * column(cell) + 10;
    // For example, with textHeight 16, a cell in column 1, row 0 gives {169, 16, 303, 150}.
    const int top = textHeight + row(cell) * rowPitch(textHeight);
    return {left, top, left + FrameSide, top + FrameSide};
}

RECT NameBand(int cell, int textHeight)
{
    const RECT frame = CellFrame(cell, textHeight);
    return {frame.left, frame.bottom + 2, frame.right, frame.bottom + 2 + textHeight};
}

RECT CellClickArea(int cell, int textHeight)
{
    const int left = CellPitch * column(cell) + 9;
    const int top = row(cell) * rowPitch(textHeight) + textHeight - 1;
    // Reaches one pixel beyond the frame at the left and top and three at the right, and down to
    // one pixel above the name band's bottom.
    return {left, top, CellPitch * column(cell) + 147, top + textHeight + 136};
}

RECT SelectionRedrawArea(int cell, int textHeight)
{
    const int left = CellPitch * column(cell) + 8;
    const int top = textHeight + row(cell) * rowPitch(textHeight) - 2;
    // Two pixels beyond the frame on each side and down to the name band's bottom, so it covers
    // the frame and its name.
    return {left, top, left + 138, top + textHeight + 138};
}

RECT SelectorButtonRect(int k, int textHeight, int charWidth)
{
    const int width = 8 * charWidth;
    const int height = 3 * textHeight / 2;
    // Four buttons of 8 character widths leave five gaps: charWidth 8 gives gap (472-256+3)/5 = 43
    // and button 1 at 43+107 = 150.
    const int gap = (SelectorWidth - 32 * charWidth + 3) / 5;
    const int left = gap + k * (width + gap);
    const int top = SelectorHeight(textHeight) - 7 * textHeight / 2;
    return {left, top, left + width, top + height};
}
