#include "graphics/raster.h"

#include "graphics/mono_bits.h"

#include <vector>

// Scanline seed fill with an explicit stack of row segments. A segment asks
// for row y to be scanned over [x1, x2]; its parent run lies on row y - dy.
// Every run found is filled at once and hands its own range on to the next
// row; only where a run reaches past its parent's range does the parent row
// need a second look ("leaks"). Each pushed segment comes from a filled run,
// so the stack never holds more than three entries per filled pixel.
namespace gfx {
namespace {

struct Segment {
    int y, x1, x2, dy;
};

// Colour rows: whole blocks of eight pixels are tested with one branch so
// that long runs move at memory speed.
struct ColourRows {
    using Row = Colour*;
    Colour surface, brush;

    Row row(Image& image, int y) const { return image.colourRow(y); }
    bool isSurface(Row row, int x) const { return row[x] == surface; }

    // Fills the run starting at x rightwards; returns the first x past it.
    // Short runs (narrow corridors) stay scalar and touch no extra cache
    // line; from the first multiple of eight on, whole aligned blocks are
    // tested with one branch so long runs move at memory speed.
    int fillRight(Row row, int x, int width) const
    {
        while (x < width && row[x] == surface) {
            row[x++] = brush;
            if ((x & 7) != 0) continue;
            while (x + 8 <= width) {
                Colour difference = 0;
                for (int k = 0; k < 8; ++k)
                    difference |= row[x + k] ^ surface;
                if (difference != 0) break;
                for (int k = 0; k < 8; ++k)
                    row[x + k] = brush;
                x += 8;
            }
        }
        return x;
    }

    // Fills the run ending just before x leftwards; returns its first x.
    int fillLeft(Row row, int x) const
    {
        while (x > 0 && row[x - 1] == surface) {
            row[--x] = brush;
            if ((x & 7) != 0) continue;
            while (x >= 8) {
                Colour difference = 0;
                for (int k = 1; k <= 8; ++k)
                    difference |= row[x - k] ^ surface;
                if (difference != 0) break;
                for (int k = 1; k <= 8; ++k)
                    row[x - k] = brush;
                x -= 8;
            }
        }
        return x;
    }

    // The first surface pixel in [x, last], or last + 1.
    int nextSurface(Row row, int x, int last) const
    {
        while (x <= last && row[x] != surface)
            ++x;
        return x;
    }
};

struct MonoRows {
    using Row = std::uint8_t*;
    bool surface, brush;

    Row row(Image& image, int y) const { return image.row(y); }
    bool isSurface(Row row, int x) const { return mono::bit(row, x) == surface; }

    int fillRight(Row row, int x, int width) const
    {
        const int start = x;
        while (x < width && mono::bit(row, x) == surface)
            ++x;
        mono::setBits(row, start, x, brush);
        return x;
    }

    int fillLeft(Row row, int x) const
    {
        const int end = x;
        while (x > 0 && mono::bit(row, x - 1) == surface)
            --x;
        mono::setBits(row, x, end, brush);
        return x;
    }

    int nextSurface(Row row, int x, int last) const
    {
        while (x <= last && mono::bit(row, x) != surface)
            ++x;
        return x;
    }
};

template<typename Rows> long fillFromSeed(Image& image, int seedX, int seedY, const Rows& rows)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<Segment> stack;
    stack.reserve(64);
    // A segment is only stacked once its row is seen to hold surface in
    // its range, and it starts there; in narrow passages most neighbour
    // ranges hold none, and looking now, while the row is usually still
    // in cache, is cheaper than stacking them.
    auto pushRow = [&](int y, int x1, int x2, int dy) {
        if (y < 0 || y >= height) return;
        const int x = rows.nextSurface(rows.row(image, y), x1, x2);
        if (x <= x2) stack.push_back({y, x, x2, dy});
    };
    auto seedRow = rows.row(image, seedY);
    const int seedLeft = rows.fillLeft(seedRow, seedX);
    const int seedEnd = rows.fillRight(seedRow, seedX, width);
    long changed = seedEnd - seedLeft;
    pushRow(seedY + 1, seedLeft, seedEnd - 1, 1);
    pushRow(seedY - 1, seedLeft, seedEnd - 1, -1);

    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        auto row = rows.row(image, s.y);
        int x = s.x1;
        int left;
        if (rows.isSurface(row, x)) {
            left = rows.fillLeft(row, x);
        } else {
            x = rows.nextSurface(row, x + 1, s.x2);
            if (x > s.x2) continue;
            left = x;
        }
        for (;;) {
            const int end = rows.fillRight(row, x, width);
            changed += end - left;
            pushRow(s.y + s.dy, left, end - 1, s.dy);
            if (left < s.x1) pushRow(s.y - s.dy, left, s.x1 - 1, -s.dy);
            if (end - 1 > s.x2) {
                pushRow(s.y - s.dy, s.x2 + 1, end - 1, -s.dy);
                break;
            }
            x = rows.nextSurface(row, end + 1, s.x2);
            if (x > s.x2) break;
            left = x;
        }
    }
    return changed;
}

} // namespace

long floodFillSurface(Image& image, int x, int y, Colour surface, Colour brush)
{
    if (!image.bounds().contains(x, y)) return 0;
    if (image.isMono()) {
        const MonoRows rows {monoBitOf(surface), monoBitOf(brush)};
        if (rows.surface == rows.brush || !rows.isSurface(image.row(y), x)) return 0;
        return fillFromSeed(image, x, y, rows);
    }
    const ColourRows rows {surface, brush};
    if (surface == brush || !rows.isSurface(image.colourRow(y), x)) return 0;
    return fillFromSeed(image, x, y, rows);
}

} // namespace gfx
