/*
 * Draws lines, rectangles, ellipses and polygons on a device context's image with the selected pen
 * and solid brush. Each shape is built from PaintRect or PaintSpan calls on an opened
 * DrawingTarget, and each then passes a rectangle covering what it drew to FinishDrawing. MoveTo
 * and LineTo share the context's current position: LineTo draws from it and then moves it, even
 * when nothing can be drawn. A missing or hollow pen leaves outlines undrawn, and a non-solid
 * brush leaves insides unfilled.
 */
#include "platform/gdi/drawing_target.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

// Lines, rectangles, ellipses and polygons are drawn pixel by pixel, without
// antialiasing, so every pixel gets exactly the pen's or the brush's colour.
namespace {

struct Pen {
    COLORREF colour = 0;
    int width = 1;
};

std::optional<Pen> penOf(HDC dc)
{
    const GdiObject* pen = LiveGdiObject(dc->pen, GdiKind::Pen);
    if (!pen || pen->hollow) return std::nullopt;
    // Widths below one, including zero, draw as one pixel.
    return Pen {pen->colour, std::max(1, pen->penWidth)};
}

// A pen of width w covers a w x w square centred on each point of the line
// (a 3-pixel pen on column x covers x - 1 .. x + 1).
gfx::Rect penSquare(int x, int y, int width)
{
    // Even widths reach one pixel further left and up than right and down: width 4 at x = 10
    // covers 8 .. 11.
    const int x0 = x - width / 2, y0 = y - width / 2;
    return {x0, y0, x0 + width, y0 + width};
}

// The line from (x0, y0) towards (x1, y1); the end point is drawn only when asked.
void drawLine(DrawingTarget& target, int x0, int y0, int x1, int y1, const Pen& pen, bool withEnd)
{
    // A zero-length line is a single pen square, drawn only when the end point is wanted.
    if (x0 == x1 && y0 == y1) {
        if (withEnd) PaintRect(target, penSquare(x0, y0, pen.width), pen.colour);
        return;
    }
    if (y0 == y1 || x0 == x1) {
        // Straight runs are one rectangle: the common case of edges and borders.
        const int stepX = x1 > x0 ? 1 : x1 < x0 ? -1 : 0, stepY = y1 > y0 ? 1 : y1 < y0 ? -1 : 0;
        // Leaving out the end point steps back one pixel along the run, and the union of the first
        // and last pen squares covers everything between: (0, 0) to (5, 0) at width 1 paints
        // columns 0 .. 4.
        const int lastX = withEnd ? x1 : x1 - stepX, lastY = withEnd ? y1 : y1 - stepY;
        const gfx::Rect a = penSquare(x0, y0, pen.width), b = penSquare(lastX, lastY, pen.width);
        PaintRect(target, UnionRect(a, b), pen.colour);
        return;
    }
    // The Bresenham error form with dy negated, so a single error term serves both axes: it starts
    // at dx + dy and each step along x or y adds dy or dx.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0, y = y0;
    for (;;) {
        const bool atEnd = x == x1 && y == y1;
        // The end is tested before painting, so with withEnd false the last point is skipped and
        // every earlier point is painted once.
        if (atEnd && !withEnd) break;
        PaintRect(target, penSquare(x, y, pen.width), pen.colour);
        if (atEnd) break;
        const int twice = 2 * error;
        // Both tests can pass in one pass of the loop, which gives a diagonal step.
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

gfx::Rect pointsBounds(const POINT* points, int count, int margin)
{
    gfx::Rect bounds;
    for (int i = 0; i < count; ++i) {
        // Each point's box reaches margin pixels on every side and includes the point's own pixel:
        // margin 2 at (10, 10) spans 8 .. 12.
        const gfx::Rect p {points[i].x - margin, points[i].y - margin, points[i].x + margin + 1,
            points[i].y + margin + 1};
        bounds = UnionRect(bounds, p);
    }
    return bounds;
}

gfx::Rect normalised(int left, int top, int right, int bottom)
{
    // Swapped corners are put in order, so a shape given right to left draws the same.
    return {
        std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// The pixels of row y whose centres lie inside the ellipse inscribed in box: [first, end).
std::pair<int, int> ellipseSpan(const gfx::Rect& box, int y)
{
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    // v is the row centre's offset from the middle in units of the half-height; rows where v
    // squared exceeds 1 lie outside.
    const double v = (y + 0.5 - cy) / b;
    if (y < box.top || y >= box.bottom || v * v > 1.0) return {0, 0};
    const double half = a * std::sqrt(1.0 - v * v);
    // Pixel x is inside when its centre x + 0.5 lies within cx plus or minus half. For the box
    // 0..10 and row 4: cx = 5 and half is about 4.975, so first = ceil(-0.475) = 0, last =
    // floor(9.475) = 9, and the span is [0, 10).
    const int first = static_cast<int>(std::ceil(cx - half - 0.5));
    const int last = static_cast<int>(std::floor(cx + half - 0.5));
    // end never falls below first, so a row where no pixel centre lies inside gives an empty span.
    return {first, std::max(first, last + 1)};
}

} // namespace

BOOL MoveTo(HDC dc, int x, int y)
{
    if (!IsLiveDeviceContext(dc)) return FALSE;
    dc->position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    if (!IsLiveDeviceContext(dc)) return FALSE;
    const POINT from = dc->position;
    // The position moves before the pen and target are checked, so it advances even when nothing
    // is drawn, and the call still returns TRUE.
    dc->position = {x, y};
    DrawingTarget target;
    const auto pen = penOf(dc);
    if (!pen || !OpenDrawingTarget(dc, target)) return TRUE;
    // The end point is left out, so a chain of LineTo calls paints each joint once.
    drawLine(target, from.x, from.y, x, y, *pen, false);
    const POINT ends[] = {from, {x, y}};
    // The bounds are grown by the whole pen width, more than the squares actually reach.
    FinishDrawing(target, pointsBounds(ends, 2, pen->width));
    return TRUE;
}

// The border takes the pen (centred on the outline, or inside it for
// PS_INSIDEFRAME); the inside takes the brush; right and bottom are outside.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    DrawingTarget target;
    // A live context with no target to draw on still returns TRUE.
    if (!OpenDrawingTarget(dc, target)) return IsLiveDeviceContext(dc) ? TRUE : FALSE;
    gfx::Rect r = normalised(left, top, right, bottom);
    const auto pen = penOf(dc);
    const auto brush = SolidBrushColour(dc->brush);
    const GdiObject* penObject = LiveGdiObject(dc->pen, GdiKind::Pen);
    // PS_INSIDEFRAME pulls the outline in by half the pen width, so the pen stays inside the given
    // rectangle: a width-5 pen on 0..20 outlines 2..18.
    if (pen && penObject && penObject->penStyle == PS_INSIDEFRAME && pen->width > 1) {
        const int inset = pen->width / 2;
        r = {r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
    }
    // A box narrower or shorter than two pixels draws nothing.
    if (r.width() < 2 || r.height() < 2) return TRUE;
    if (brush) {
        // With a pen the brush fills inside the outline's centre line; without one the fill stops
        // one pixel short of right and bottom, so a 10-wide box fills 9 columns.
        const gfx::Rect inside = pen ? gfx::Rect {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                                     : gfx::Rect {r.left, r.top, r.right - 1, r.bottom - 1};
        PaintRect(target, inside, *brush);
    }
    if (pen) {
        // The outline runs along the last included column and row, right - 1 and bottom - 1, with
        // end points drawn so the corners are covered.
        const int l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
        drawLine(target, l, t, rr, t, *pen, true);
        drawLine(target, rr, t, rr, b, *pen, true);
        drawLine(target, rr, b, l, b, *pen, true);
        drawLine(target, l, b, l, t, *pen, true);
    }
    const int margin = pen ? pen->width : 0;
    FinishDrawing(target, {r.left - margin, r.top - margin, r.right + margin, r.bottom + margin});
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    DrawingTarget target;
    if (!OpenDrawingTarget(dc, target)) return IsLiveDeviceContext(dc) ? TRUE : FALSE;
    const gfx::Rect box = normalised(left, top, right, bottom);
    if (box.empty()) return TRUE;
    const auto pen = penOf(dc);
    const auto brush = SolidBrushColour(dc->brush);
    // With no pen thickness is 0 and no pixel counts as border, so the whole span takes the brush.
    const int thickness = pen ? pen->width : 0;
    for (int y = box.top; y < box.bottom; ++y) {
        const auto [first, end] = ellipseSpan(box, y);
        for (int x = first; x < end; ++x) {
            // Border pixels are those within the pen's width of the outside.
            bool border = x < first + thickness || x >= end - thickness;
            for (int k = 1; k <= thickness && !border; ++k) {
                for (const int row : {y - k, y + k}) {
                    const auto [f, e] = ellipseSpan(box, row);
                    border = border || x < f || x >= e;
                }
            }
            // Pixels with no brush for the inside are left as they were.
            if (border && pen)
                PaintRect(target, {x, y, x + 1, y + 1}, pen->colour);
            else if (!border && brush)
                PaintRect(target, {x, y, x + 1, y + 1}, *brush);
        }
    }
    // Only the box is reported, since every painted pixel lies inside it.
    FinishDrawing(target, box);
    return TRUE;
}

// Filled by the alternate (even-odd) rule at pixel centres, then outlined.
BOOL Polygon(HDC dc, const POINT* points, int count)
{
    DrawingTarget target;
    // Fewer than two points, or no points, gives FALSE; a live context without a target gives
    // TRUE.
    if (!points || count < 2 || !OpenDrawingTarget(dc, target))
        return IsLiveDeviceContext(dc) && points && count >= 2 ? TRUE : FALSE;
    const auto pen = penOf(dc);
    const auto brush = SolidBrushColour(dc->brush);
    // The bounds, grown by the pen width, also limit the rows scanned for the fill.
    const gfx::Rect bounds = pointsBounds(points, count, pen ? pen->width : 0);
    if (brush) {
        std::vector<double> crossings;
        for (int y = bounds.top; y < bounds.bottom; ++y) {
            const double yc = y + 0.5;
            crossings.clear();
            for (int i = 0; i < count; ++i) {
                const POINT& p = points[i];
                const POINT& q = points[(i + 1) % count];
                // Each edge is half-open in y, so a vertex shared by two edges counts once, and a
                // horizontal edge never crosses, which also keeps q.y - p.y nonzero in the
                // division.
                if ((p.y <= yc && yc < q.y) || (q.y <= yc && yc < p.y))
                    crossings.push_back(p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y));
            }
            std::sort(crossings.begin(), crossings.end());
            // Crossings are taken in sorted pairs, which gives the even-odd rule: inside runs lie
            // between the first and second, third and fourth, and so on.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const int first = static_cast<int>(std::ceil(crossings[i] - 0.5));
                // Both ends round the same way, giving [first, end): crossings at 2.3 and 7.8 fill
                // pixels 2 .. 7, whose centres 2.5 .. 7.5 lie between them.
                const int end = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
                PaintSpan(target, y, first, end, *brush);
            }
        }
    }
    if (pen) {
        for (int i = 0; i < count; ++i) {
            const POINT& p = points[i];
            const POINT& q = points[(i + 1) % count];
            // Edges are drawn without end points, since each vertex starts the next edge, the
            // closing edge from the last point back to the first included.
            drawLine(target, p.x, p.y, q.x, q.y, *pen, false);
        }
    }
    FinishDrawing(target, bounds);
    return TRUE;
}
