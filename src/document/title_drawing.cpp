/*
 * Replaces the current picture with the built-in title drawing. It takes the picture size from the
 * bitmap, makes it the display bitmap and keeps an unmarked copy. It then fills the marker table
 * from a fixed list and resets the label font, the reward flag and the zoom. MarkerTable must
 * already exist, as set up by AllocateDocumentTables.
 */
#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "resources/resource.h"

#include <cstring>
#include <iterator>

namespace {

struct TitleMarker {
    std::int16_t x, y, number;
};

// One point in each letter face of the title picture, in table order.
constexpr TitleMarker TitleMarkers[] = {
    {47, 52, 1},
    {464, 72, 1},
    {155, 66, 2},
    {265, 41, 3},
    {334, 80, 4},
    {62, 160, 7},
    {138, 161, 10},
    {241, 156, 9},
    {318, 161, 8},
    {418, 157, 5},
    {518, 157, 6},
};

} // namespace

void LoadTitleDrawing()
{
    // WorkDC is made on first use; DuplicateBitmap needs it.
    if (!WorkDC) WorkDC = CreateCompatibleDC(nullptr);

    HBITMAP title = LoadBitmap(AppInstance, BMP_TITLE_DRAWING);
    BITMAP size;
    GetObject(title, sizeof size, &size);
    // The size is recorded before UpdateLayout, so the layout is computed for the new picture.
    PictureWidth = static_cast<std::int16_t>(size.bmWidth);
    PictureHeight = static_cast<std::int16_t>(size.bmHeight);
    UpdateLayout();

    SelectObject(WorkDC, title);
    if (DisplayBitmap) DeleteObject(DisplayBitmap);
    DisplayBitmap = title;
    if (FullSizeBitmap) DeleteObject(FullSizeBitmap);
    FullSizeBitmap = nullptr;
    if (CleanBitmap) DeleteObject(CleanBitmap);
    // The copy is made from the title bitmap before any marker changes touch it. On failure the
    // copy is null.
    CleanBitmap = DuplicateBitmap(DisplayBitmap);
    // DuplicateBitmap restores WorkDC's previous selection, so the display bitmap is selected
    // again explicitly.
    SelectObject(WorkDC, DisplayBitmap);

    // 11 markers. Number 1 appears twice, so two faces share the same colour number.
    MarkerCount = static_cast<std::int16_t>(std::size(TitleMarkers));
    FreeFillCount = 0;
    for (int i = 0; i < MarkerCount; ++i) {
        MarkerTable[i] = {};
        MarkerTable[i].x = TitleMarkers[i].x;
        MarkerTable[i].y = TitleMarkers[i].y;
        MarkerTable[i].number = TitleMarkers[i].number;
        MarkerTable[i].filled = 0;
    }

    std::memset(&LabelFont, 0, sizeof LabelFont);
    std::strcpy(LabelFont.face, "SYSTEM");
    LabelFont.height = 16;
    LabelFont.weight = 400;
    RewardBlocked = 0;

    ZoomPercent = 100;
    // ZoomPercent is reset first, so the rebuilt label font is built for 100%.
    RebuildLabelFont();
}
