#include "graphics/raster.h"

#include "graphics/mono_bits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// The stretch works a destination row at a time. The source rows that fall
// into it are merged into one accumulator row (AND for colours; for a
// monochrome destination an OR of "differs from white" marks, which is the
// same AND of the converted bits), then each destination pixel merges its own
// source columns of that row. Merging happens after the conversion to the
// destination's format, as for blit. A destination row that repeats the
// previous row's source rows is copied from it.
namespace gfx {
namespace {

// The destination pixels along one axis that receive something, and the
// source range [first, end) each of them merges (clipped to the source).
struct AxisMap {
    int destFirst = 0;
    std::vector<int> first, end;
    bool shrinks = false;
    bool identity = false;
    int size() const { return static_cast<int>(first.size()); }
    // k when every destination pixel merges the next k source pixels, else 0.
    int uniformStep() const
    {
        const int k = end.front() - first.front();
        for (std::size_t i = 0; i < first.size(); ++i)
            if (end[i] - first[i] != k || (i > 0 && first[i] != end[i - 1])) return 0;
        return k;
    }
};

// Destination pixel i of the rectangle covers source pixels
// [floor(i * s / d), floor((i + 1) * s / d)), at least one: every source
// pixel lands in exactly one destination pixel, so no dark pixel is lost.
AxisMap mapAxis(std::int64_t destOrigin, std::int64_t destLength, int destLimit,
    std::int64_t sourceOrigin, std::int64_t sourceLength, int sourceLimit)
{
    AxisMap map;
    map.shrinks = sourceLength > destLength;
    map.identity = sourceLength == destLength;
    const std::int64_t begin = std::max<std::int64_t>(0, -destOrigin);
    const std::int64_t stop = std::min<std::int64_t>(destLength, destLimit - destOrigin);
    for (std::int64_t i = begin; i < stop; ++i) {
        const std::int64_t from = i * sourceLength / destLength;
        const std::int64_t to = std::max(from + 1, (i + 1) * sourceLength / destLength);
        const std::int64_t first = std::max<std::int64_t>(sourceOrigin + from, 0);
        const std::int64_t end = std::min<std::int64_t>(sourceOrigin + to, sourceLimit);
        if (first >= end) {
            if (!map.first.empty()) break;
            continue;
        }
        if (map.first.empty()) map.destFirst = static_cast<int>(destOrigin + i);
        map.first.push_back(static_cast<int>(first));
        map.end.push_back(static_cast<int>(end));
    }
    return map;
}

struct Columns {
    const int* first;
    const int* end;
    int count;
    bool shrinks;
    bool identity;
    int step; // see AxisMap::uniformStep
};

template<int K> void andColumns(Colour* out, const Colour* line, int count)
{
    for (int i = 0; i < count; ++i) {
        Colour merged = line[K * i];
        for (int k = 1; k < K; ++k)
            merged &= line[K * i + k];
        out[i] = merged;
    }
}

// line is indexed by source column (already offset by the caller).
void writeColourRow(Colour* out, const Colour* line, const Columns& columns)
{
    const int* first = columns.first;
    const int* end = columns.end;
    const int count = columns.count;
    if (columns.identity) {
        std::memcpy(out, line + first[0], static_cast<std::size_t>(count) * 4);
    } else if (!columns.shrinks) {
        for (int i = 0; i < count; ++i)
            out[i] = line[first[i]];
    } else if (columns.step == 2) {
        andColumns<2>(out, line + first[0], count);
    } else if (columns.step == 4) {
        andColumns<4>(out, line + first[0], count);
    } else {
        for (int i = 0; i < count; ++i) {
            Colour merged = line[first[i]];
            for (int x = first[i] + 1; x < end[i]; ++x)
                merged &= line[x];
            out[i] = merged;
        }
    }
}

// marks holds, per source column, nonzero when some merged pixel is not white.
void writeMonoRow(std::uint8_t* out, int destX, const Colour* marks, const Columns& columns)
{
    for (int i = 0; i < columns.count; ++i) {
        Colour merged = 0;
        for (int x = columns.first[i]; x < columns.end[i]; ++x)
            merged |= marks[x];
        mono::setBit(out, destX + i, merged == 0);
    }
}

// Several source rows are merged in one pass over the accumulator, so it
// is loaded and stored once per group. AND and OR ignore repeats, so a
// short group simply names its last row again.
template<int G, typename Merge>
void mergeGroups(Colour* a, const Image& source, int first, int end, int left, int n, Merge merge)
{
    for (int y = first; y < end; y += G) {
        const Colour* rows[G];
        for (int k = 0; k < G; ++k)
            rows[k] = source.colourRow(std::min(y + k, end - 1)) + left;
        if (y == first) {
            for (int x = 0; x < n; ++x) {
                Colour v = merge.start(rows[0][x]);
                for (int k = 1; k < G; ++k)
                    v = merge(v, rows[k][x]);
                a[x] = v;
            }
        } else {
            for (int x = 0; x < n; ++x) {
                Colour v = a[x];
                for (int k = 0; k < G; ++k)
                    v = merge(v, rows[k][x]);
                a[x] = v;
            }
        }
    }
}

template<typename Merge>
void mergeColourRows(
    Colour* a, const Image& source, int first, int end, int left, int n, Merge merge)
{
    const int count = end - first;
    if (count >= 8)
        mergeGroups<8>(a, source, first, end, left, n, merge);
    else if (count >= 4)
        mergeGroups<4>(a, source, first, end, left, n, merge);
    else
        mergeGroups<2>(a, source, first, end, left, n, merge);
}

struct AndMerge {
    Colour start(Colour c) const { return c; }
    Colour operator()(Colour merged, Colour c) const { return merged & c; }
};

// Marks every column holding a pixel other than white.
struct MarkMerge {
    Colour white;
    Colour start(Colour c) const { return c ^ white; }
    Colour operator()(Colour merged, Colour c) const { return merged | (c ^ white); }
};

// Merges source rows [first, end), columns [left, left + n), into acc in
// the destination's sense. Returns the merged line, which for a single
// colour row feeding a colour destination is the source row itself.
const Colour* mergeRows(const Image& source, int first, int end, int left, int n, bool monoDest,
    const BlitColours& colours, std::vector<Colour>& acc)
{
    Colour* a = acc.data();
    if (!source.isMono() && !monoDest) {
        if (end - first == 1) return source.colourRow(first) + left;
        mergeColourRows(a, source, first, end, left, n, AndMerge {});
        return a;
    }
    if (!source.isMono()) {
        mergeColourRows(a, source, first, end, left, n, MarkMerge {colours.sourceBackground});
        return a;
    }
    for (int y = first; y < end; ++y) {
        const std::uint8_t* row = source.row(y);
        for (int x = 0; x < n; ++x) {
            const bool white = mono::bit(row, left + x);
            if (monoDest) {
                const Colour mark = white ? 0 : 1;
                a[x] = y == first ? mark : (a[x] | mark);
            } else {
                const Colour c = white ? colours.destBackground : colours.destText;
                a[x] = y == first ? c : (a[x] & c);
            }
        }
    }
    return a;
}

} // namespace

void stretchBlackOnWhite(
    Image& dest, Rect destRect, const Image& source, Rect sourceRect, const BlitColours& colours)
{
    if (destRect.empty() || sourceRect.empty() || dest.empty() || source.empty()) return;
    if (&dest == &source) {
        const Image copy = source;
        stretchBlackOnWhite(dest, destRect, copy, sourceRect, colours);
        return;
    }
    auto length = [](int from, int to) { return static_cast<std::int64_t>(to) - from; };
    AxisMap columnMap = mapAxis(destRect.left, length(destRect.left, destRect.right), dest.width(),
        sourceRect.left, length(sourceRect.left, sourceRect.right), source.width());
    const AxisMap rowMap = mapAxis(destRect.top, length(destRect.top, destRect.bottom),
        dest.height(), sourceRect.top, length(sourceRect.top, sourceRect.bottom), source.height());
    if (columnMap.size() == 0 || rowMap.size() == 0) return;

    // Accumulator rows hold only the source columns in use, so offset the map.
    const int left = columnMap.first.front();
    const int n = columnMap.end.back() - left;
    for (int i = 0; i < columnMap.size(); ++i) {
        columnMap.first[static_cast<std::size_t>(i)] -= left;
        columnMap.end[static_cast<std::size_t>(i)] -= left;
    }
    const Columns columns {columnMap.first.data(), columnMap.end.data(), columnMap.size(),
        columnMap.shrinks, columnMap.identity, columnMap.uniformStep()};
    const int destX = columnMap.destFirst;
    const bool monoDest = dest.isMono();
    std::vector<Colour> acc(static_cast<std::size_t>(n));

    const Colour* line = nullptr;
    for (int j = 0; j < rowMap.size(); ++j) {
        const int destY = rowMap.destFirst + j;
        const int first = rowMap.first[static_cast<std::size_t>(j)];
        const int end = rowMap.end[static_cast<std::size_t>(j)];
        const bool repeat = j > 0 && first == rowMap.first[static_cast<std::size_t>(j - 1)];
        if (monoDest) {
            if (!repeat) line = mergeRows(source, first, end, left, n, true, colours, acc);
            writeMonoRow(dest.row(destY), destX, line, columns);
        } else if (repeat) {
            std::memcpy(dest.colourRow(destY) + destX, dest.colourRow(destY - 1) + destX,
                static_cast<std::size_t>(columns.count) * 4);
        } else {
            line = mergeRows(source, first, end, left, n, false, colours, acc);
            writeColourRow(dest.colourRow(destY) + destX, line, columns);
        }
    }
}

} // namespace gfx
