#include "print/print.h"

#include <algorithm>

namespace {

// An entry: the square, a quarter square of space, two squares' width for the
// label ("15" at the square's height), and half a square before the next.
int CellWidth(int square)
{
    return square + square / 4 + 2 * square + square / 2;
}

void Arrange(SheetKey& key, int width, int entries)
{
    key.cellWidth = CellWidth(key.square);
    key.rowHeight = key.square + key.square / 2;
    key.columns
        = std::clamp(key.cellWidth > 0 ? width / key.cellWidth : 1, 1, std::max(1, entries));
    key.rows = (entries + key.columns - 1) / key.columns;
}

} // namespace

RECT SheetKey::squareOf(int i) const
{
    const int x = left + (i % columns) * cellWidth;
    const int y = top + (i / columns) * rowHeight;
    return {x, y, x + square, y + square};
}

POINT SheetKey::labelOf(int i) const
{
    const RECT box = squareOf(i);
    return {box.right + square / 4 + square, box.top};
}

SheetKey LayOutSheetKey(
    int pageWidth, int pageHeight, int dotsX, int dotsY, const PrintPlacement& picture, int entries)
{
    SheetKey key;
    if (entries <= 0) return key;
    // A third of an inch: squares a crayon can fill, labels a child can read.
    key.square = std::max(1, dotsY / 3);
    key.left = dotsX / 2;
    const int width = std::max(1, pageWidth - dotsX);
    Arrange(key, width, entries);

    key.top = picture.y + picture.height + key.square;
    if (key.top + key.height() <= pageHeight) return key;

    key.page = 1;
    key.top = std::min(dotsY, pageHeight / 4);
    while (key.top + key.height() > pageHeight && key.square > 1) {
        key.square = key.square * 4 / 5;
        Arrange(key, width, entries);
    }
    return key;
}
