/*
 * Reads and writes single pixels, fills and outlines rectangles with a solid brush, and
 * flood-fills areas on a device context's image. Each entry point opens a DrawingTarget for the
 * context, works on target.image inside its clip, then passes the touched area to FinishDrawing.
 * Calls that cannot open a target return CLR_INVALID or FALSE without drawing. Only solid brushes
 * draw: when SolidBrushColour gives nothing, FillRect and FrameRect still return TRUE, while
 * ExtFloodFill returns FALSE.
 */
#include "graphics/raster.h"
#include "platform/gdi/drawing_target.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"

#include <vector>

namespace {

// A pixel's colour after writing: monochrome pixels hold only black or white.
COLORREF storedColour(const gfx::Image& image, COLORREF colour)
{
    // On a monochrome image the colour is reduced to the black or white the image would store, so
    // it can be compared with pixels read back.
    if (image.isMono()) return gfx::monoBitOf(colour) ? gfx::White : gfx::Black;
    // The top byte of a COLORREF is masked off, so a colour carrying flags there still equals the
    // plain stored pixel.
    return colour & 0x00FFFFFF;
}

// Every pixel 4-connected to the seed that is not of the border colour takes
// the brush colour. Visited pixels are marked, so a brush equal to an inside
// colour cannot loop.
long floodFillBorder(
    gfx::Image& image, gfx::Rect area, int x, int y, COLORREF border, COLORREF brush)
{
    const int width = area.width();
    // One byte per pixel of the area, indexed from its top-left corner; a 100 x 50 clip needs 5000
    // bytes.
    std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * area.height(), 0);
    const auto index = [&](int px, int py) {
        return static_cast<std::size_t>(py - area.top) * width + (px - area.left);
    };
    const COLORREF borderStored = storedColour(image, border);
    std::vector<std::pair<int, int>> pending {{x, y}};
    // The seed is marked before it is pushed, as every neighbour is below, so no pixel enters the
    // stack twice.
    visited[index(x, y)] = 1;
    long changed = 0;
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        image.setPixel(px, py, brush);
        ++changed;
        const std::pair<int, int> neighbours[]
            = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (!area.contains(nx, ny) || visited[index(nx, ny)]) continue;
            visited[index(nx, ny)] = 1;
            // A neighbour is marked visited even when it has the border colour, so each border
            // pixel is tested once and is never pushed or painted.
            if (image.pixel(nx, ny) != borderStored) pending.emplace_back(nx, ny);
        }
    }
    return changed;
}

} // namespace

COLORREF GetPixel(HDC dc, int x, int y)
{
    DrawingTarget target;
    // Points outside the clip, which includes points outside the image, read as CLR_INVALID.
    if (!OpenDrawingTarget(dc, target) || !target.clip.contains(x, y)) return CLR_INVALID;
    return target.image->pixel(x, y);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour)
{
    DrawingTarget target;
    if (!OpenDrawingTarget(dc, target) || !target.clip.contains(x, y)) return CLR_INVALID;
    target.image->setPixel(x, y, colour & 0x00FFFFFF);
    FinishDrawing(target, {x, y, x + 1, y + 1});
    // Returns the colour actually stored, which on a monochrome image is black or white rather
    // than the colour passed in.
    return target.image->pixel(x, y);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    // The brush is resolved before the target is opened; a non-solid brush leaves colour empty,
    // and the call returns TRUE without drawing.
    const auto colour = SolidBrushColour(brush);
    DrawingTarget target;
    if (!rect || !OpenDrawingTarget(dc, target)) return FALSE;
    if (colour) {
        PaintRect(target, ToGfxRect(*rect), *colour);
        FinishDrawing(target, ToGfxRect(*rect));
    }
    return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    const auto colour = SolidBrushColour(brush);
    DrawingTarget target;
    if (!rect || !OpenDrawingTarget(dc, target)) return FALSE;
    const gfx::Rect r = ToGfxRect(*rect);
    // An empty rectangle draws nothing. The four one-pixel strips overlap at the corners, which
    // only repaints those pixels with the same colour.
    if (colour && !r.empty()) {
        PaintRect(target, {r.left, r.top, r.right, r.top + 1}, *colour);
        PaintRect(target, {r.left, r.bottom - 1, r.right, r.bottom}, *colour);
        PaintRect(target, {r.left, r.top, r.left + 1, r.bottom}, *colour);
        PaintRect(target, {r.right - 1, r.top, r.right, r.bottom}, *colour);
        FinishDrawing(target, r);
    }
    return TRUE;
}

BOOL ExtFloodFill(HDC dc, int x, int y, COLORREF colour, UINT type)
{
    DrawingTarget target;
    if (!OpenDrawingTarget(dc, target) || !target.clip.contains(x, y)) return FALSE;
    const auto brush = SolidBrushColour(dc->brush);
    if (!brush) return FALSE;
    gfx::Image& image = *target.image;
    // seed is read as stored and given is reduced the same way, so both tests below compare stored
    // values.
    const COLORREF seed = image.pixel(x, y);
    const COLORREF given = storedColour(image, colour);
    if (type == FLOODFILLSURFACE) {
        // A surface fill spreads over the given colour, so the seed must already have it; a border
        // fill (below) stops at that colour, so the seed must differ from it.
        if (seed != given) return FALSE;
        if (target.clip.left == 0 && target.clip.top == 0 && target.clip.right == image.width()
            && target.clip.bottom == image.height()) {
            if (gfx::floodFillSurface(image, x, y, colour & 0x00FFFFFF, *brush)
                == gfx::OutOfMemory) {
                // On failure the whole clip is still handed to FinishDrawing before FALSE is
                // returned, whereas the clipped path below drops its copy and leaves the image
                // untouched.
                FinishDrawing(target, target.clip);
                return FALSE;
            }
        } else {
            // A clipped window context fills only inside its clip: work on that part alone.
            const gfx::Rect c = target.clip;
            // The copy has its own origin, so the seed moves by the clip's corner: with a clip
            // starting at (10, 20), a seed at (15, 25) becomes (5, 5).
            gfx::Image part(c.width(), c.height(), image.format());
            gfx::blit(part, 0, 0, c.width(), c.height(), image, c.left, c.top);
            if (gfx::floodFillSurface(part, x - c.left, y - c.top, colour & 0x00FFFFFF, *brush)
                == gfx::OutOfMemory)
                return FALSE;
            gfx::blit(image, c.left, c.top, c.width(), c.height(), part, 0, 0);
        }
    } else if (type == FLOODFILLBORDER) {
        if (seed == given) return FALSE;
        // The border fill keeps to target.clip through its area bounds and visited grid, so it
        // needs no copy; it reduces the border colour itself.
        floodFillBorder(image, target.clip, x, y, colour, *brush);
    } else {
        // Any other fill type is refused without drawing.
        return FALSE;
    }
    FinishDrawing(target, target.clip);
    return TRUE;
}
