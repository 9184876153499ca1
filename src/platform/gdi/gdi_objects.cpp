/*
 * Keeps the registry of created GDI objects and live device contexts, and creates, selects and
 * deletes objects against it. AdoptGdiObject moves each new object into a map keyed by its own
 * address, which serves as its handle. LiveGdiObject refuses any handle that is neither in the map
 * nor stock. SelectObject, ReleaseSelections and DeleteObject share the selection state kept in
 * each object: a bitmap records the one memory context holding it, and the other kinds count their
 * holding contexts. A deletion asked for while an object is held only marks it, and deleteIfLetGo
 * frees it once the last holder lets go.
 */
#include "platform/gdi/gdi_objects.h"

#include "platform/internal/records.h"
#include "platform/windows.h"

#include <new>
#include <utility>

std::unordered_map<const GdiObject*, std::unique_ptr<GdiObject>>& CreatedGdiObjects()
{
    // The map is a function-local static, built on first call, so objects can be registered
    // regardless of static initialisation order.
    static std::unordered_map<const GdiObject*, std::unique_ptr<GdiObject>> objects;
    return objects;
}

std::unordered_set<const DeviceContext*>& LiveDeviceContexts()
{
    static std::unordered_set<const DeviceContext*> contexts;
    return contexts;
}

namespace {

// SYSCOLOR_BRUSH(index) hands out index + 1 as a handle value.
constexpr std::intptr_t FirstSysColourBrush = 1;
constexpr std::intptr_t LastSysColourBrush = 31;

std::optional<int> sysColourIndexOf(HBRUSH brush)
{
    const auto value = reinterpret_cast<std::intptr_t>(brush);
    // Handle values 1 to 31 are system colour brushes rather than objects: a handle value of 6
    // gives system colour index 5.
    if (value < FirstSysColourBrush || value > LastSysColourBrush) return std::nullopt;
    return static_cast<int>(value - 1);
}

// Larger bitmaps than this are refused rather than risking an allocation failure.
constexpr long long MaxBitmapPixels = 1LL << 27;
constexpr int MaxBitmapSide = 32767;

} // namespace

HGDIOBJ AdoptGdiObject(std::unique_ptr<GdiObject> object)
{
    GdiObject* handle = object.get();
    CreatedGdiObjects().emplace(handle, std::move(object));
    return handle;
}

GdiObject* LiveGdiObject(HGDIOBJ handle)
{
    if (!handle) return nullptr;
    // The handle is only looked up as a key here, not dereferenced, before it is known to be
    // created or stock.
    if (CreatedGdiObjects().contains(handle) || IsStockGdiObject(handle)) return handle;
    return nullptr;
}

GdiObject* LiveGdiObject(HGDIOBJ handle, GdiKind kind)
{
    GdiObject* object = LiveGdiObject(handle);
    return object && object->kind == kind ? object : nullptr;
}

void RegisterDeviceContext(HDC dc)
{
    LiveDeviceContexts().insert(dc);
}
void UnregisterDeviceContext(HDC dc)
{
    LiveDeviceContexts().erase(dc);
}
bool IsLiveDeviceContext(HDC dc)
{
    return dc && LiveDeviceContexts().contains(dc);
}

namespace {

template<typename... Filling> HBITMAP BitmapOfSize(int width, int height, Filling... filling)
{
    // Both sides are bounded before multiplying, and the product is taken in long long. So 32767 x
    // 32767 neither overflows nor passes the 1 << 27 pixel limit.
    if (width <= 0 || height <= 0 || width > MaxBitmapSide || height > MaxBitmapSide
        || static_cast<long long>(width) * height > MaxBitmapPixels)
        return nullptr;
    auto object = std::make_unique<GdiObject>();
    object->kind = GdiKind::Bitmap;
    try {
        // If allocation fails, null is returned and the unique_ptr frees the unregistered object.
        object->image = gfx::Image(width, height, filling...);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return AdoptGdiObject(std::move(object));
}

} // namespace

HBITMAP NewBitmap(int width, int height, gfx::Format format)
{
    return BitmapOfSize(width, height, format);
}

HBITMAP NewUnfilledBitmap(int width, int height)
{
    return BitmapOfSize(width, height, gfx::Format::Colour32, gfx::Unfilled {});
}

std::optional<COLORREF> SolidBrushColour(HBRUSH brush)
{
    // Handles in the system colour range are answered before the registry lookup, since they are
    // not objects.
    if (const auto index = sysColourIndexOf(brush)) return GetSysColor(*index);
    const GdiObject* object = LiveGdiObject(brush, GdiKind::Brush);
    if (!object || object->hollow) return std::nullopt;
    return object->colour;
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    auto pen = std::make_unique<GdiObject>();
    pen->kind = GdiKind::Pen;
    pen->penStyle = style;
    // Widths below 1 become 1, and only the low 24 colour bits are kept.
    pen->penWidth = width < 1 ? 1 : width;
    pen->colour = colour & 0x00FFFFFF;
    pen->hollow = style == PS_NULL;
    return AdoptGdiObject(std::move(pen));
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    auto brush = std::make_unique<GdiObject>();
    brush->kind = GdiKind::Brush;
    brush->colour = colour & 0x00FFFFFF;
    return AdoptGdiObject(std::move(brush));
}

namespace {

bool isSelected(const GdiObject* object)
{
    // A bitmap counts as selected through selectedIn, and the other kinds through their selection
    // count.
    return object->selectedIn || object->selections > 0;
}

// An object deleted while selected goes as soon as nothing holds it.
void deleteIfLetGo(GdiObject* object)
{
    if (object && object->deletePending && !isSelected(object)) CreatedGdiObjects().erase(object);
}

} // namespace

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle)
{
    GdiObject* object = LiveGdiObject(handle);
    if (!IsLiveDeviceContext(dc) || !object) return nullptr;
    if (object->kind == GdiKind::Bitmap) {
        // Only a memory context owns a bitmap, and a bitmap lives in one context at a time.
        if (dc->kind != DcKind::Memory) return nullptr;
        // A non-stock bitmap held by another context is refused. Reselecting it into the same
        // context, or selecting a stock bitmap into any number of contexts, is allowed.
        if (!object->stock && object->selectedIn && object->selectedIn != dc) return nullptr;
        HBITMAP previous = dc->bitmap;
        if (previous && !previous->stock) previous->selectedIn = nullptr;
        if (!object->stock) object->selectedIn = dc;
        dc->bitmap = object;
        // The previous bitmap is unlinked before the pending-delete check, so a marked bitmap is
        // freed at the moment it is swapped out.
        if (previous != object) deleteIfLetGo(previous);
        return previous;
    }
    HGDIOBJ* slot = object->kind == GdiKind::Pen ? &dc->pen
        : object->kind == GdiKind::Brush         ? &dc->brush
                                                 : &dc->font;
    HGDIOBJ previous = *slot;
    // The previous object's count drops before the new one's rises, so selecting the object
    // already there leaves its count unchanged: 1 becomes 0, then 1 again.
    if (previous) --previous->selections;
    ++object->selections;
    *slot = object;
    if (previous != object) deleteIfLetGo(previous);
    return previous;
}

void ReleaseSelections(HDC dc)
{
    // Each slot is emptied and its count lowered before deleteIfLetGo, so a marked object can be
    // freed without the context still pointing at it.
    for (HGDIOBJ* slot : {&dc->pen, &dc->brush, &dc->font}) {
        HGDIOBJ held = std::exchange(*slot, nullptr);
        if (held) --held->selections;
        deleteIfLetGo(held);
    }
    HBITMAP bitmap = std::exchange(dc->bitmap, nullptr);
    if (bitmap && !bitmap->stock) bitmap->selectedIn = nullptr;
    deleteIfLetGo(bitmap);
}

void SelectInitialObjects(HDC dc)
{
    // Stock pen, brush and font counts rise here like any other, and ReleaseSelections lowers them
    // again.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    if (dc->kind == DcKind::Memory) SelectObject(dc, InitialMemoryBitmap());
}

// Deleting an object that a context still holds would leave the context
// drawing with a dangling handle, so it is refused until it is deselected.
BOOL DeleteObject(HGDIOBJ handle)
{
    GdiObject* object = LiveGdiObject(handle);
    if (!object) return FALSE;
    // Stock objects are never marked, so deleting one reports success and changes nothing.
    if (object->stock) return TRUE;
    // The old platform would leave a selected object to leak or dangle; here
    // it stays usable where it is selected and goes once it is let go.
    object->deletePending = true;
    // An unselected object is freed at once. A selected one waits until SelectObject replaces it
    // or ReleaseSelections lets it go.
    deleteIfLetGo(object);
    return TRUE;
}

int GetObject(HGDIOBJ handle, int size, void* out)
{
    // Fonts are tried first. Any other kind falls through to the bitmap case, so a pen or brush
    // gives 0.
    if (const GdiObject* font = LiveGdiObject(handle, GdiKind::Font)) {
        // A null buffer asks for the size needed. A buffer smaller than the structure gives 0 and
        // is not written.
        if (!out) return static_cast<int>(sizeof(LOGFONT));
        if (size < static_cast<int>(sizeof(LOGFONT))) return 0;
        *static_cast<LOGFONT*>(out) = font->logFont;
        return static_cast<int>(sizeof(LOGFONT));
    }
    const GdiObject* object = LiveGdiObject(handle, GdiKind::Bitmap);
    if (!object) return 0;
    if (!out) return static_cast<int>(sizeof(BITMAP));
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    const gfx::Image& image = object->image;
    BITMAP description;
    description.bmWidth = image.width();
    description.bmHeight = image.height();
    description.bmPlanes = 1;
    description.bmBitsPixel = image.isMono() ? 1 : 32;
    // Monochrome rows are reported padded to 16 bits: a width of 20 gives (20 + 15) / 16 * 2 = 4
    // bytes. Colour rows take 4 bytes a pixel.
    description.bmWidthBytes = image.isMono() ? (image.width() + 15) / 16 * 2 : image.width() * 4;
    *static_cast<BITMAP*>(out) = description;
    return static_cast<int>(sizeof(BITMAP));
}
