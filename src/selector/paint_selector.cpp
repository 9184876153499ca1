/*
 * Paints one page of the selector, up to six cells. Each cell that holds a drawing and meets the
 * area to repaint gets a sunken button-face frame, the drawing's thumbnail and its name. The
 * selected cell also gets a thick black frame. PaintSelector creates the pens and brush once per
 * paint in CellTools, lends them to every cell and deletes them at the end. Thumbnails are loaded
 * again for each cell and deleted right after drawing. A per-drawing flag ensures a load failure
 * is reported only once per opening.
 */
#include "files/files.h"
#include "platform/host_text.h"
#include "selector/selector_parts.h"

#include <cstddef>

namespace {

constexpr COLORREF Black = 0x000000;
constexpr COLORREF White = 0xFFFFFF;
constexpr int SelectionPenWidth = 3;

// The drawing tools shared by every cell of one paint; PaintSelector creates and deletes them.
struct CellTools {
    HPEN selection;
    HPEN shadow;
    HPEN highlight;
    HBRUSH face;
    COLORREF faceColour;
};

bool Meets(const RECT& a, const RECT& b)
{
    // The comparisons are strict because right and bottom are exclusive, so rectangles that only
    // share an edge do not meet.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The thumbnail's read again at every paint; its fault is told once an opening.
HBITMAP CellThumbnail(int index)
{
    const std::size_t entry = static_cast<std::size_t>(index);
    const char* name = Selector.names[entry].c_str();
    // After a failure has been reported, the quiet loader is used so the message does not return
    // on every repaint.
    if (Selector.thumbnailReported[entry]) return LoadThumbnailQuietly(name);
    HBITMAP thumbnail = LoadThumbnail(name);
    // Only a failure sets the flag, so a drawing that loads keeps using the reporting loader.
    if (!thumbnail) Selector.thumbnailReported[entry] = true;
    return thumbnail;
}

// ANDed onto the face, so the drawing's white is the cell's own colour. A
// thumbnail that cannot be read leaves a plain white square in its place.
void DrawThumbnail(HDC dc, int left, int top, HBITMAP thumbnail)
{
    if (!thumbnail) {
        const RECT square {left, top, left + ThumbnailSide, top + ThumbnailSide};
        FillRect(dc, &square, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, thumbnail);
    // For a monochrome thumbnail these colours map 0 bits to black and 1 bits to white before the
    // AND.
    SetTextColor(dc, Black);
    SetBkColor(dc, White);
    // SRCAND leaves the face colour under white source pixels and darkens it under dark ones.
    BitBlt(dc, left, top, ThumbnailSide, ThumbnailSide, source, 0, 0, SRCAND);
    SelectObject(source, previous);
    DeleteDC(source);
}

void DrawSunkenFrame(HDC dc, const RECT& frame, const CellTools& tools)
{
    FillRect(dc, &frame, tools.face);
    HGDIOBJ previous = SelectObject(dc, tools.shadow);
    // Shadow on the left and top edges and highlight on the right and bottom make the frame look
    // pressed in.
    MoveTo(dc, frame.left, frame.bottom);
    LineTo(dc, frame.left, frame.top);
    LineTo(dc, frame.right, frame.top);
    SelectObject(dc, tools.highlight);
    LineTo(dc, frame.right, frame.bottom);
    LineTo(dc, frame.left, frame.bottom);
    SelectObject(dc, previous);
}

void DrawSelectionFrame(HDC dc, const RECT& frame, const CellTools& tools)
{
    HGDIOBJ previous = SelectObject(dc, tools.selection);
    MoveTo(dc, frame.left, frame.top);
    LineTo(dc, frame.right, frame.top);
    LineTo(dc, frame.right, frame.bottom);
    LineTo(dc, frame.left, frame.bottom);
    LineTo(dc, frame.left, frame.top);
    SelectObject(dc, previous);
}

// Host names are whole and UTF-8; one too wide for the band loses its middle.
void DrawName(HDC dc, int cell, bool selected, const CellTools& tools)
{
    RECT band = NameBand(cell, Selector.textHeight);
    // An opaque background fills the text's box, so a name redrawn with a new selection state
    // covers the old one.
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, selected ? White : Black);
    SetBkColor(dc, selected ? Black : tools.faceColour);
    // cell is a position on the page, so first is added to reach the drawing's index.
    const std::string& name = Selector.name(Selector.first + cell);
    DrawText(dc, name.c_str(), -1, &band,
        DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_PATH_ELLIPSIS | DT_UTF8);
}

void PaintCell(HDC dc, int cell, const CellTools& tools)
{
    const RECT frame = CellFrame(cell, Selector.textHeight);
    HBITMAP thumbnail = CellThumbnail(Selector.first + cell);
    DrawSunkenFrame(dc, frame, tools);
    DrawThumbnail(dc, frame.left + ThumbnailInset, frame.top + ThumbnailInset, thumbnail);
    // Each thumbnail serves a single paint of one cell and is deleted straight after its use.
    if (thumbnail) DeleteObject(thumbnail);
    const bool selected = cell == Selector.selection;
    // The selection frame is drawn after the sunken frame and the thumbnail so its 3-pixel pen
    // lies on top of them.
    if (selected) DrawSelectionFrame(dc, frame, tools);
    DrawName(dc, cell, selected, tools);
}

} // namespace

void PaintSelector(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // Value-initialised, so every handle starts null before the tools are created.
    CellTools tools {};
    tools.faceColour = GetSysColor(COLOR_BTNFACE);
    tools.selection = CreatePen(PS_SOLID, SelectionPenWidth, Black);
    tools.shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    tools.highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    tools.face = CreateSolidBrush(tools.faceColour);
    for (int cell = 0; cell < SelectorPageSize; ++cell) {
        // On the last page, cells past the final drawing stay empty: with 8 drawings and first at
        // 6, the loop stops at cell 2.
        if (Selector.first + cell >= Selector.count()) break;
        // Cells outside the area to repaint are skipped, so a small repaint loads none of their
        // thumbnails.
        if (!Meets(CellFrame(cell, Selector.textHeight), paint.rcPaint)) continue;
        PaintCell(dc, cell, tools);
    }
    DeleteObject(tools.selection);
    DeleteObject(tools.shadow);
    DeleteObject(tools.highlight);
    DeleteObject(tools.face);
    EndPaint(window, &paint);
}
