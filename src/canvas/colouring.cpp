#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "sound/sound.h"

#include <algorithm>

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF PureRed = RGB(255, 0, 0);
constexpr COLORREF PureGreen = RGB(0, 255, 0);

// The picture point at 100 % under a canvas point, kept inside the picture
// so that no mapping at any zoom can probe past its edge.
POINT PicturePointUnder(int x, int y)
{
    POINT point = ToPicture({x, y});
    BITMAP clean;
    if (GetObject(CleanBitmap, sizeof clean, &clean)) {
        point.x = std::clamp(point.x, 0, clean.bmWidth - 1);
        point.y = std::clamp(point.y, 0, clean.bmHeight - 1);
    }
    return point;
}

// Floods the area at (x, y) of the bitmap in WorkDC with colour.
void FloodAt(int x, int y, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ previous = SelectObject(WorkDC, brush);
    ExtFloodFill(WorkDC, x, y, GetPixel(WorkDC, x, y), FLOODFILLSURFACE);
    SelectObject(WorkDC, previous);
    DeleteObject(brush);
}

// Marks the area of colour `surface` at point with `probe` on the bitmap in
// WorkDC and returns the first marker whose point changed, or ProbeNoMarker.
int FirstMarkerReachedBy(POINT point, COLORREF surface, COLORREF probe)
{
    HBRUSH brush = CreateSolidBrush(probe);
    SelectObject(WorkDC, brush);
    for (int i = 0; i < MarkerCount; ++i)
        MarkerTable[i].probeColour = GetPixel(WorkDC, MarkerTable[i].x, MarkerTable[i].y);
    ExtFloodFill(WorkDC, point.x, point.y, surface, FLOODFILLSURFACE);
    SelectObject(WorkDC, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);

    for (int i = 0; i < MarkerCount; ++i)
        if (GetPixel(WorkDC, MarkerTable[i].x, MarkerTable[i].y) != MarkerTable[i].probeColour)
            return i;
    return ProbeNoMarker;
}

// The cue for a refused fill: an outline and an area without a number have cues
// of their own; a numbered area says its number.
std::int16_t CueForArea(int area)
{
    if (area == ProbeOutline) return CueOutline;
    if (area == ProbeNoMarker) return CueNoNumber;
    return MarkerTable[area].number;
}

bool EveryMarkerFilled()
{
    return std::all_of(
        MarkerTable, MarkerTable + MarkerCount, [](const AreaMarker& m) { return m.filled == 1; });
}

} // namespace

int ProbeArea(int x, int y)
{
    const POINT point = PicturePointUnder(x, y);
    SelectObject(WorkDC, CleanBitmap);
    const COLORREF surface = GetPixel(WorkDC, point.x, point.y);
    if (surface == Black) {
        SelectObject(WorkDC, DisplayBitmap);
        return ProbeOutline;
    }
    const COLORREF probe = surface == PureRed ? PureGreen : PureRed;

    // The probe floods a scratch copy: flooding the probe colour back on the
    // clean picture would also repaint any neighbouring area of that colour.
    HBITMAP scratch = DuplicateBitmap(CleanBitmap);
    if (scratch) SelectObject(WorkDC, scratch);
    const int found = FirstMarkerReachedBy(point, surface, probe);
    if (!scratch) {
        // Without memory for a copy the probe is undone in place.
        FloodAt(point.x, point.y, surface);
    }
    SelectObject(WorkDC, DisplayBitmap);
    if (scratch) DeleteObject(scratch);
    return found;
}

namespace {

int FillOrErase(int x, int y, COLORREF colour, bool erase)
{
    const int displayX = x + ScrollX;
    const int displayY = y + ScrollY;
    if (displayX < 0 || displayY < 0 || displayX >= PictureWidth || displayY >= PictureHeight)
        return 0;

    const int area = ProbeArea(x, y);
    const bool wrongNumber = area >= 0 && MarkerTable[area].number != CurrentColour;
    if (area == ProbeOutline || (BeepOnWrong && (area == ProbeNoMarker || wrongNumber))) {
        PlayCue(CueForArea(area));
        return 0;
    }
    if (area == ProbeNoMarker || wrongNumber) RewardBlocked = 1;
    TakeUndoSnapshot(true);

    if (area >= 0) {
        // An erased area is empty again: its number shows which colour it needs,
        // and the drawing is not finished until it is coloured.
        MarkerTable[area].filled = erase ? 0 : 1;
        MarkerTable[area].fillColour = colour;
    } else {
        if (FreeFillCount + 1 > MaxFreeFills) {
            MessageBeep(MB_ICONHAND);
            return 0;
        }
        const POINT point = PicturePointUnder(x, y);
        AreaMarker& fill = FreeFillTable[FreeFillCount++];
        fill = {};
        fill.x = static_cast<std::int16_t>(point.x);
        fill.y = static_cast<std::int16_t>(point.y);
        fill.number = CurrentColour;
        fill.filled = 1;
        fill.fillColour = colour;
    }

    RescaleView(RebuildOnly);
    Validated = 0;
    InvalidateRect(CanvasWindow, nullptr, FALSE);
    if (RewardDue()) ShowReward();
    return 1;
}

} // namespace

int FillArea(int x, int y, COLORREF colour)
{
    return FillOrErase(x, y, colour, false);
}

int EraseArea(int x, int y)
{
    return FillOrErase(x, y, RGB(255, 255, 255), true);
}

bool RewardDue()
{
    return BeepOnWrong && !RewardBlocked && EveryMarkerFilled();
}

void ReplayFills(int mode)
{
    // Below 100 % the fills go to the full-size picture, at the records' own points.
    const bool fullSize = FullSizeBitmap != nullptr;
    const int scale = fullSize ? 100 : ZoomPercent;
    if (fullSize) SelectObject(WorkDC, FullSizeBitmap);
    const auto fill = [scale](const AreaMarker& record, COLORREF colour) {
        FloodAt(MulDiv(record.x, scale, 100), MulDiv(record.y, scale, 100), colour);
    };

    if (mode == ReplayComplete) {
        for (int i = 0; i < MarkerCount; ++i) {
            AreaMarker& marker = MarkerTable[i];
            if (marker.filled != 0) continue;
            const COLORREF colour = Palette[marker.number & (PaletteSize - 1)];
            fill(marker, colour);
            marker.filled = 1;
            marker.fillColour = colour;
        }
    } else {
        for (int i = 0; i < MarkerCount; ++i)
            if (MarkerTable[i].filled == 1) fill(MarkerTable[i], MarkerTable[i].fillColour);
        for (int i = 0; i < FreeFillCount; ++i)
            fill(FreeFillTable[i], FreeFillTable[i].fillColour);
    }

    if (fullSize) {
        SelectObject(WorkDC, DisplayBitmap);
        if (mode == ReplayComplete) RescaleView(RebuildAndRefresh);
    }
    InvalidateRect(CanvasWindow, nullptr, FALSE);
}
