#include "graphics/raster.h"
#include "platform/window/rect_math.h"
#include "platform/window/window_state.h"

// Moves the pixels of a device context's image by dx, dy within the scroll rectangle, limited to
// the clip, and reports the part left uncovered. Example: with source rows 0..100 and dy of -10,
// the moved area is rows 0..90, copied from rows 10..100, and the update rectangle is rows
// 90..100.
BOOL ScrollDC(HDC dc, int dx, int dy, const RECT* scroll, const RECT* clip, void*, RECT* update)
{
    gfx::Image* image = TargetImage(dc);
    if (!image) {
        if (update) *update = {};
        return FALSE;
    }
    RECT bounds {0, 0, image->width(), image->height()};
    // A window context is limited to its own clip as well as to the image.
    if (dc->kind == DcKind::Window) bounds = IntersectRects(bounds, dc->clip);
    const RECT source = IntersectRects(scroll ? *scroll : bounds, bounds);
    const RECT area = IntersectRects(clip ? *clip : bounds, source);
    // Pixels land where the moved source meets the clip; the rest of the clip is uncovered.
    const RECT moved = IntersectRects(OffsetRectBy(source, dx, dy), area);
    if (!IsEmptyRect(moved))
        gfx::blit(*image, moved.left, moved.top, moved.right - moved.left, moved.bottom - moved.top,
            *image, moved.left - dx, moved.top - dy);
    if (update) *update = SubtractRects(area, moved);
    if (dc->kind == DcKind::Window && dc->window) PresentSurface(dc->window, area);
    return TRUE;
}
