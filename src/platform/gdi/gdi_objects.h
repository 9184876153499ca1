#pragma once

// The records behind bitmap, pen, brush and font handles, and the registry of
// live handles that lets every call refuse a stale or foreign one.

#include "graphics/image.h"
#include "platform/gdi.h"

#include <QFont>

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

enum class GdiKind { Bitmap, Pen, Brush, Font };

struct GdiObject {
    GdiKind kind = GdiKind::Brush;
    bool stock = false;

    // Bitmap: its pixels and the memory context it is selected in.
    gfx::Image image;
    HDC selectedIn = nullptr;

    // Pens, brushes and fonts: how many contexts hold the object now.
    int selections = 0;
    // DeleteObject came while the object was selected: it goes when let go.
    bool deletePending = false;

    // Pen and brush.
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF colour = 0;
    bool hollow = false; // a null pen or a hollow brush draws nothing

    // Font.
    LOGFONT logFont;
    QFont font;
};

// Takes ownership of a created object and counts it as live.
HGDIOBJ AdoptGdiObject(std::unique_ptr<GdiObject> object);
// The object behind a handle when it is live (created or stock), else null.
GdiObject* LiveGdiObject(HGDIOBJ handle);
// Same, but also of the given kind.
GdiObject* LiveGdiObject(HGDIOBJ handle, GdiKind kind);

// Every created object, owned here until deleted; and every live device context.
std::unordered_map<const GdiObject*, std::unique_ptr<GdiObject>>& CreatedGdiObjects();
std::unordered_set<const DeviceContext*>& LiveDeviceContexts();

// Device contexts are counted with the objects so that an unreleased one shows as a leak.
void RegisterDeviceContext(HDC dc);
void UnregisterDeviceContext(HDC dc);
bool IsLiveDeviceContext(HDC dc);

// A new bitmap of the given size, or null when the size is not positive or absurd.
HBITMAP NewBitmap(int width, int height, gfx::Format format);
// A colour bitmap whose pixels the caller writes in full at once.
HBITMAP NewUnfilledBitmap(int width, int height);

// The 1 x 1 monochrome bitmap every memory context starts with (shared, stock).
HBITMAP InitialMemoryBitmap();
// Puts the stock pen, brush and font (and for memory contexts the initial bitmap) into a new
// context.
void SelectInitialObjects(HDC dc);
// Lets go of everything the context holds, so the objects can be deleted.
void ReleaseSelections(HDC dc);

// The colour a brush paints: a solid brush's colour or the system colour of
// SYSCOLOR_BRUSH(index); nothing for hollow or unknown brushes.
std::optional<COLORREF> SolidBrushColour(HBRUSH brush);

// Whether the handle is one of the stock objects (never deleted, never counted).
bool IsStockGdiObject(const GdiObject* object);

// The stock system font, for contexts and fonts that need a fallback.
HFONT StockSystemFont();

// Printer contexts (print/printer_dc.cpp): their capabilities, and ending a job left open.
int PrinterDeviceCaps(HDC dc, int index);
void DeletePrinterContext(HDC dc);
