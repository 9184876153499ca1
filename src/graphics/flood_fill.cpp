#include "graphics/raster.h"

#include "graphics/mono_bits.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

// Scanline seed fill with an explicit stack of row segments. A segment asks
// for row y to be scanned over [x1, x2]; its parent run lies on row y - dy.
// Every run found is filled at once and hands its own range on to the next
// row; only where a run reaches past its parent's range does the parent row
// need a second look ("leaks"). Each pushed segment comes from a filled run,
// so the stack never holds more than three entries per filled pixel.
namespace gfx {
namespace {

// A hint that memory will be read soon; it changes no result.
inline void prefetch(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

struct Segment {
    int y, x1, x2, dy;
};

// Colour rows: whole blocks of eight pixels are tested with one branch so
// that long runs move at memory speed.
struct ColourRows {
    using Row = Colour*;
    Colour surface, brush;
    Row first; // row 0
    std::ptrdiff_t step; // from one row to the next

    Row row(int y) const { return first + y * step; }
    bool isSurface(Row row, int x) const { return row[x] == surface; }
    const void* address(Row row, int x) const { return row + x; }

    // Fills the run starting at x rightwards; returns the first x past it.
    // The first sixteen pixels are tested one by one, so short runs (narrow
    // corridors) never pay for a block test that would fail; past them,
    // from the first multiple of eight on, whole aligned blocks are tested
    // with one branch so long runs move at memory speed.
    int fillRight(Row row, int x, int width) const
    {
        const int shortEnd = std::min(width, x + 16);
        while (x < shortEnd && row[x] == surface)
            row[x++] = brush;
        if (x < shortEnd) return x;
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
        const int shortStart = std::max(0, x - 16);
        while (x > shortStart && row[x - 1] == surface)
            row[--x] = brush;
        if (x > shortStart) return x;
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
    Row first;
    std::ptrdiff_t step;

    Row row(int y) const { return first + y * step; }
    bool isSurface(Row row, int x) const { return mono::bit(row, x) == surface; }
    const void* address(Row row, int x) const { return row + (x >> 3); }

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

// Doubles the segment stack, keeping top and roomEnd on it; false when no
// memory is left. Kept out of line: it runs a handful of times a fill, and
// the exception handling would otherwise weigh on the pixel loop.
[[gnu::noinline]] bool growStack(std::vector<Segment>& storage, Segment*& top, Segment*& roomEnd)
{
    const auto used = top - storage.data();
    try {
        storage.resize(storage.size() * 2);
    } catch (const std::bad_alloc&) {
        return false;
    }
    top = storage.data() + used;
    roomEnd = storage.data() + storage.size();
    return true;
}

// Rows is taken by value and the stack is kept in local pointers: pixel
// stores could otherwise alias the colours and the stack top, and the
// compiler would reload them around every pixel.
template<typename Rows> long fillFromSeed(int width, int height, int seedX, int seedY, Rows rows)
{
    std::vector<Segment> storage;
    try {
        storage.resize(256);
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
    Segment* top = storage.data();
    Segment* roomEnd = storage.data() + storage.size();
    // A segment is only stacked once its row is seen to hold surface in
    // its range, and it starts there; in narrow passages most neighbour
    // ranges hold none, and looking now, while the row is usually still
    // in cache, is cheaper than stacking them.
    auto push = [&](int y, int x1, int x2, int dy) {
        const int x = rows.nextSurface(rows.row(y), x1, x2);
        if (x <= x2) *top++ = {y, x, x2, dy};
    };
    auto pushAhead = [&](int y, int x1, int x2, int dy) {
        if (y >= 0 && y < height) push(y, x1, x2, dy);
    };
    // One run stacks at most three segments; the room is made before it.
    // Without memory for more the fill stops: false, and the caller fails.
    auto makeRoomForRun = [&] {
        if (roomEnd - top >= 3) [[likely]]
            return true;
        return growStack(storage, top, roomEnd);
    };
    auto seedRow = rows.row(seedY);
    const int seedLeft = rows.fillLeft(seedRow, seedX);
    const int seedEnd = rows.fillRight(seedRow, seedX, width);
    long changed = seedEnd - seedLeft;
    pushAhead(seedY + 1, seedLeft, seedEnd - 1, 1);
    pushAhead(seedY - 1, seedLeft, seedEnd - 1, -1);

    while (top != storage.data()) {
        const Segment s = *--top;
        auto row = rows.row(s.y);
        // Most misses are on rows not yet visited. The row this run scans
        // next is needed at once, too late to fetch early; the one after it,
        // where a corridor usually goes on near the same x, is asked for now.
        const int twoAhead = s.y + 2 * s.dy;
        if (twoAhead >= 0 && twoAhead < height) prefetch(rows.address(rows.row(twoAhead), s.x1));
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
            if (!makeRoomForRun()) return OutOfMemory;
            pushAhead(s.y + s.dy, left, end - 1, s.dy);
            // The parent row needs a second look only where the run leaks
            // past the parent's range.
            if (left < s.x1) push(s.y - s.dy, left, s.x1 - 1, -s.dy);
            if (end - 1 > s.x2) {
                push(s.y - s.dy, s.x2 + 1, end - 1, -s.dy);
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
        const MonoRows rows {monoBitOf(surface), monoBitOf(brush), image.row(0),
            static_cast<std::ptrdiff_t>(image.stride())};
        if (rows.surface == rows.brush || !rows.isSurface(rows.row(y), x)) return 0;
        return fillFromSeed(image.width(), image.height(), x, y, rows);
    }
    const ColourRows rows {surface, brush, image.colourRow(0),
        static_cast<std::ptrdiff_t>(image.stride() / sizeof(Colour))};
    if (surface == brush || !rows.isSurface(rows.row(y), x)) return 0;
    return fillFromSeed(image.width(), image.height(), x, y, rows);
}

} // namespace gfx
