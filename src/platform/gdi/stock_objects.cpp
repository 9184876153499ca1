/*
 * Keeps the stock brushes, pens, two fonts and the 1 x 1 monochrome bitmap a memory context starts
 * with in one function-local static, built on first use. Handles are pointers into that static, so
 * the same index always gives the same handle. GetStockObject gives out only the indices
 * isStockIndex lists, and IsStockGdiObject recognises handles by comparing addresses with that
 * storage.
 */
#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi_objects.h"

#include <array>
#include <cstring>

namespace {

struct StockObjects {
    // Indexed directly by stock number, so its size reaches DEFAULT_GUI_FONT; any slot no constant
    // fills keeps a default GdiObject that isStockIndex never lets out.
    std::array<GdiObject, DEFAULT_GUI_FONT + 1> byIndex;
    GdiObject initialBitmap;
};

GdiObject stockBrush(COLORREF colour, bool hollow = false)
{
    GdiObject brush;
    brush.kind = GdiKind::Brush;
    brush.colour = colour;
    brush.hollow = hollow;
    return brush;
}

GdiObject stockPen(COLORREF colour, bool hollow = false)
{
    GdiObject pen;
    pen.kind = GdiKind::Pen;
    pen.colour = colour;
    pen.hollow = hollow;
    // A hollow pen gets PS_NULL as well as the flag, so its style alone says it draws nothing.
    pen.penStyle = hollow ? PS_NULL : PS_SOLID;
    return pen;
}

GdiObject stockFont(int height, int weight)
{
    GdiObject font;
    font.kind = GdiKind::Font;
    font.logFont.lfHeight = height;
    font.logFont.lfWeight = weight;
    std::strcpy(font.logFont.lfFaceName, "System");
    font.font = QFontFromLogFont(font.logFont);
    return font;
}

// Built on first use: fonts need the Qt application to exist.
StockObjects& stock()
{
    static StockObjects objects = [] {
        StockObjects made;
        made.byIndex[WHITE_BRUSH] = stockBrush(0xFFFFFF);
        made.byIndex[LTGRAY_BRUSH] = stockBrush(0xC0C0C0);
        made.byIndex[GRAY_BRUSH] = stockBrush(0x808080);
        made.byIndex[DKGRAY_BRUSH] = stockBrush(0x404040);
        made.byIndex[BLACK_BRUSH] = stockBrush(0x000000);
        made.byIndex[NULL_BRUSH] = stockBrush(0, true);
        made.byIndex[WHITE_PEN] = stockPen(0xFFFFFF);
        made.byIndex[BLACK_PEN] = stockPen(0x000000);
        made.byIndex[NULL_PEN] = stockPen(0, true);
        // The old system font: a bold face with a 16-pixel cell.
        made.byIndex[SYSTEM_FONT] = stockFont(16, FW_BOLD);
        // By the LOGFONT convention a negative height asks for a 12-pixel character height, not a
        // cell height as with the system font above.
        made.byIndex[DEFAULT_GUI_FONT] = stockFont(-12, FW_NORMAL);
        // Unfilled slots are marked too; IsStockGdiObject goes by the index rather than by this
        // flag.
        for (GdiObject& object : made.byIndex)
            object.stock = true;
        made.initialBitmap.kind = GdiKind::Bitmap;
        made.initialBitmap.stock = true;
        made.initialBitmap.image = gfx::Image(1, 1, gfx::Format::Mono1);
        return made;
    }();
    return objects;
}

bool isStockIndex(int which)
{
    switch (which) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT: return true;
    default: return false;
    }
}

} // namespace

HGDIOBJ GetStockObject(int which)
{
    // The index is checked before the cast, so negative or unknown numbers give null instead of
    // reading outside the array.
    return isStockIndex(which) ? &stock().byIndex[static_cast<std::size_t>(which)] : nullptr;
}

HBITMAP InitialMemoryBitmap()
{
    return &stock().initialBitmap;
}

HFONT StockSystemFont()
{
    return GetStockObject(SYSTEM_FONT);
}

bool IsStockGdiObject(const GdiObject* object)
{
    const StockObjects& objects = stock();
    if (object == &objects.initialBitmap) return true;
    for (std::size_t which = 0; which < objects.byIndex.size(); ++which) {
        if (object == &objects.byIndex[which]) return isStockIndex(static_cast<int>(which));
    }
    return false;
}
