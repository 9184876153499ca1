/*
 * Copies a block of pixels between images of either kind, colour or monochrome, and combines it
 * with the destination by copy, AND or OR. blit clips the block to both images, then walks it row
 * by row. It converts between kinds through a per-row staging buffer, using combineColours for
 * colour destinations and combineBits for monochrome ones.
 */
#include "graphics/raster.h"

#include "graphics/mono_bits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace gfx {
namespace {

// Clips the block to both images; false when nothing is left.
bool clipBlock(const Image& dest, std::int64_t& dx, std::int64_t& dy, std::int64_t& w,
    std::int64_t& h, const Image& source, std::int64_t& sx, std::int64_t& sy)
{
    // Negative starts shift both corners together. Example: sx -3, dx 5, w 10 gives sx 0, dx 8, w
    // 7, before the width is cut to what both images have from there.
    const std::int64_t shiftX = std::max<std::int64_t>({0, -sx, -dx});
    const std::int64_t shiftY = std::max<std::int64_t>({0, -sy, -dy});
    sx += shiftX;
    dx += shiftX;
    w -= shiftX;
    sy += shiftY;
    dy += shiftY;
    h -= shiftY;
    w = std::min({w, source.width() - sx, dest.width() - dx});
    h = std::min({h, source.height() - sy, dest.height() - dy});
    return w > 0 && h > 0;
}

void combineColours(Colour* dest, const Colour* source, int count, RasterOp op)
{
    switch (op) {
    // memmove keeps Copy correct when source and destination overlap within one row.
    case RasterOp::Copy: std::memmove(dest, source, static_cast<std::size_t>(count) * 4); return;
    case RasterOp::And:
        for (int i = 0; i < count; ++i)
            dest[i] &= source[i];
        return;
    case RasterOp::Paint:
        for (int i = 0; i < count; ++i)
            dest[i] |= source[i];
        return;
    }
}

// bits holds one 0/1 byte a pixel, already in the destination's sense.
void combineBits(std::uint8_t* dest, int x, const std::uint8_t* bits, int count, RasterOp op)
{
    for (int i = 0; i < count; ++i) {
        const bool old = mono::bit(dest, x + i);
        const bool value = bits[i] != 0;
        const bool result = op == RasterOp::Copy ? value
            : op == RasterOp::And                ? (old && value)
                                                 : (old || value);
        mono::setBit(dest, x + i, result);
    }
}

} // namespace

void blit(Image& dest, int dx, int dy, int w, int h, const Image& source, int sx, int sy,
    RasterOp op, const BlitColours& colours)
{
    // Clipping works in 64 bits so that extreme positions and sizes cannot overflow.
    std::int64_t destX = dx, destY = dy, width = w, height = h, sourceX = sx, sourceY = sy;
    if (!clipBlock(dest, destX, destY, width, height, source, sourceX, sourceY)) return;
    const int n = static_cast<int>(width);
    const int rows = static_cast<int>(height);
    const int x0 = static_cast<int>(destX), y0 = static_cast<int>(destY);
    const int sx0 = static_cast<int>(sourceX), sy0 = static_cast<int>(sourceY);
    const bool sameImage = &dest == &source;
    // Rows go in the order that reads every source row before it is overwritten;
    // within a row the source is staged first whenever it could be the destination.
    const bool bottomUp = sameImage && y0 > sy0;

    std::vector<Colour> colourRow;
    std::vector<std::uint8_t> bitRow;
    if (dest.isMono())
        bitRow.resize(static_cast<std::size_t>(n));
    else
        colourRow.resize(static_cast<std::size_t>(n));

    for (int i = 0; i < rows; ++i) {
        // For example, moving a block down by one row within the same image copies its last row
        // first.
        const int r = bottomUp ? rows - 1 - i : i;
        const int sourceRowY = sy0 + r;
        const int destRowY = y0 + r;
        if (!dest.isMono()) {
            Colour* target = dest.colourRow(destRowY) + x0;
            if (!source.isMono()) {
                const Colour* from = source.colourRow(sourceRowY) + sx0;
                // And and Paint run forwards and could read pixels they had already changed, so a
                // row of the same image is staged first; Copy needs no staging.
                if (sameImage && op != RasterOp::Copy) {
                    std::copy(from, from + n, colourRow.begin());
                    from = colourRow.data();
                }
                combineColours(target, from, n, op);
                continue;
            }
            // A set source bit becomes the destination's background colour, and a clear one its
            // text colour.
            const std::uint8_t* from = source.row(sourceRowY);
            for (int k = 0; k < n; ++k)
                colourRow[static_cast<std::size_t>(k)]
                    = mono::bit(from, sx0 + k) ? colours.destBackground : colours.destText;
            combineColours(target, colourRow.data(), n, op);
            continue;
        }
        // Monochrome destinations always get their row staged into bitRow first, so overlap within
        // one image cannot disturb the source.
        if (source.isMono()) {
            const std::uint8_t* from = source.row(sourceRowY);
            for (int k = 0; k < n; ++k)
                bitRow[static_cast<std::size_t>(k)] = mono::bit(from, sx0 + k);
        } else {
            const Colour* from = source.colourRow(sourceRowY) + sx0;
            for (int k = 0; k < n; ++k)
                bitRow[static_cast<std::size_t>(k)] = from[k] == colours.sourceBackground;
        }
        combineBits(dest.row(destRowY), x0, bitRow.data(), n, op);
    }
}

} // namespace gfx
