/*
 * Resolves a device context to the image its drawing changes, and clips writes to that image and,
 * for window contexts, to the context's clip rectangle. A caller opens a target with
 * OpenDrawingTarget and paints through PaintRect or PaintSpan. It then passes the changed area,
 * which UnionRect can build up, to FinishDrawing, which shows it in the window.
 */
#include "platform/gdi/drawing_target.h"

#include "graphics/raster.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"
#include "platform/print/printer_context.h"

#include <algorithm>

gfx::Image* TargetImage(HDC dc)
{
    if (!IsLiveDeviceContext(dc)) return nullptr;
    switch (dc->kind) {
    case DcKind::Memory: return dc->bitmap ? &dc->bitmap->image : nullptr;
    case DcKind::Window:
        // A destroyed window's surface is not drawn on, even while its context is still live.
        return dc->window && !dc->window->destroyed ? &dc->window->surface : nullptr;
    case DcKind::Screen: return nullptr;
    // A printer is drawn on only while a job runs.
    case DcKind::Printer:
        return dc->printer && !dc->printer->page.empty() ? &dc->printer->page : nullptr;
    }
    return nullptr;
}

bool OpenDrawingTarget(HDC dc, DrawingTarget& target)
{
    target.image = TargetImage(dc);
    if (!target.image) return false;
    target.clip = target.image->bounds();
    target.window = nullptr;
    if (dc->kind == DcKind::Window) {
        target.clip = gfx::intersect(target.clip, ToGfxRect(dc->clip));
        target.window = dc->window;
    }
    // An empty clip fails the open, so callers skip drawing even though target.image is set.
    return !target.clip.empty();
}

void FinishDrawing(const DrawingTarget& target, gfx::Rect changed)
{
    changed = gfx::intersect(changed, target.clip);
    if (target.window && !changed.empty()) PresentSurface(target.window, ToRECT(changed));
}

void PaintRect(DrawingTarget& target, gfx::Rect r, COLORREF colour)
{
    // Masking keeps only the low 24 bits of the COLORREF, so any top byte never reaches fillRect.
    gfx::fillRect(*target.image, gfx::intersect(r, target.clip), colour & 0x00FFFFFF);
}

void PaintSpan(DrawingTarget& target, int y, int x0, int x1, COLORREF colour)
{
    // A span covers x0 up to but not including x1 on the single row y.
    PaintRect(target, {x0, y, x1, y + 1}, colour);
}

gfx::Rect ToGfxRect(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

RECT ToRECT(const gfx::Rect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

gfx::Rect UnionRect(const gfx::Rect& a, const gfx::Rect& b)
{
    // An empty rectangle adds nothing: {0,0,0,0} with {2,3,5,6} gives {2,3,5,6}, not {0,0,5,6}.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom)};
}
