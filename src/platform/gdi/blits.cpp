#include "graphics/raster.h"
#include "platform/gdi/drawing_target.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"

#include <algorithm>

namespace {

// A copy between formats takes its colours from both contexts: colour to
// monochrome from the source's background, monochrome to colour from the
// destination's background (1) and text colour (0).
gfx::BlitColours blitColours(HDC dest, HDC source)
{
    gfx::BlitColours colours;
    colours.sourceBackground = source->bkColour;
    colours.destBackground = dest->bkColour;
    colours.destText = dest->textColour;
    return colours;
}

struct BlitRect {
    int dx = 0, dy = 0, sx = 0, sy = 0, width = 0, height = 0;
};

// Cuts the block down to the destination clip and the source's bounds, keeping
// source and destination aligned. False when nothing remains.
bool clipBlit(BlitRect& r, const gfx::Rect& destClip, const gfx::Rect& sourceBounds)
{
    const auto cut = [&](int& d, int& s, int& length, int destLow, int destHigh, int sourceLow,
                         int sourceHigh) {
        const int skip = std::max({0, destLow - d, sourceLow - s});
        d += skip;
        s += skip;
        length = std::min({length - skip, destHigh - d, sourceHigh - s});
    };
    cut(r.dx, r.sx, r.width, destClip.left, destClip.right, sourceBounds.left, sourceBounds.right);
    cut(r.dy, r.sy, r.height, destClip.top, destClip.bottom, sourceBounds.top, sourceBounds.bottom);
    return r.width > 0 && r.height > 0;
}

// Copies source pixels into the target with a raster operation; the source
// block is at (sx, sy) of `source`.
bool blitImage(DrawingTarget& target, BlitRect r, const gfx::Image& source, DWORD rop,
    const gfx::BlitColours& colours)
{
    if (!clipBlit(r, target.clip, source.bounds())) return true;
    gfx::Image& dest = *target.image;
    switch (rop) {
    case SRCCOPY:
        gfx::blit(
            dest, r.dx, r.dy, r.width, r.height, source, r.sx, r.sy, gfx::RasterOp::Copy, colours);
        break;
    case SRCAND:
        gfx::blit(
            dest, r.dx, r.dy, r.width, r.height, source, r.sx, r.sy, gfx::RasterOp::And, colours);
        break;
    case SRCPAINT:
        gfx::blit(
            dest, r.dx, r.dy, r.width, r.height, source, r.sx, r.sy, gfx::RasterOp::Paint, colours);
        break;
    default: return false;
    }
    FinishDrawing(target, {r.dx, r.dy, r.dx + r.width, r.dy + r.height});
    return true;
}

bool contains(const gfx::Rect& outer, const gfx::Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop)
{
    DrawingTarget target;
    if (!OpenDrawingTarget(dest, target)) return FALSE;
    const gfx::Image* sourceImage = TargetImage(source);
    if (!sourceImage) return FALSE;
    const BlitRect r {x, y, sx, sy, width, height};
    return blitImage(target, r, *sourceImage, rop, blitColours(dest, source)) ? TRUE : FALSE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
    int sourceWidth, int sourceHeight, DWORD rop)
{
    if (width == sourceWidth && height == sourceHeight)
        return BitBlt(dest, x, y, width, height, source, sx, sy, rop);
    DrawingTarget target;
    if (!OpenDrawingTarget(dest, target)) return FALSE;
    const gfx::Image* sourceImage = TargetImage(source);
    // Mirroring (negative extents) is not offered.
    if (!sourceImage || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return FALSE;
    const gfx::BlitColours colours = blitColours(dest, source);
    const gfx::Rect destRect {x, y, x + width, y + height};
    const gfx::Rect sourceRect {sx, sy, sx + sourceWidth, sy + sourceHeight};
    if (rop == SRCCOPY && contains(target.clip, destRect)) {
        gfx::stretchBlackOnWhite(*target.image, destRect, *sourceImage, sourceRect, colours);
        FinishDrawing(target, destRect);
        return TRUE;
    }
    // Clipped or with another operation: stretch in the source's format first,
    // then blit, so the format conversion follows the same rules.
    gfx::Image stretched(width, height, sourceImage->format());
    gfx::stretchBlackOnWhite(stretched, stretched.bounds(), *sourceImage, sourceRect);
    const BlitRect r {x, y, 0, 0, width, height};
    return blitImage(target, r, stretched, rop, colours) ? TRUE : FALSE;
}
