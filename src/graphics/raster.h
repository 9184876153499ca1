#pragma once

#include "graphics/image.h"

#include <cstdint>

// The raster operations the picture logic depends on. Every operation clips
// to both images; nothing here allocates per pixel or recurses.
namespace gfx {

// Sets every pixel of r (clipped) to c. Cost: one pass over the rectangle.
void fillRect(Image& image, Rect r, Colour c);

// Surface flood fill: every pixel of exactly `surface` that is 4-connected to
// (x, y) through such pixels becomes `brush`. A seed outside the image or of
// another colour changes nothing. Returns the number of pixels changed (0 when
// brush == surface). Span based and iterative; its stack is bounded by the image.
// On a monochrome image the colours are compared as bits (see monoBitOf).
// OutOfMemory when no memory was left for its stack: the fill is then partial.
long floodFillSurface(Image& image, int x, int y, Colour surface, Colour brush);
inline constexpr long OutOfMemory = -1;

enum class RasterOp : std::uint8_t {
    Copy, // destination = source
    And, // destination = destination AND source
    Paint, // destination = destination OR source
};

// The colours a blit between formats needs: a source pixel equal to
// sourceBackground becomes 1 in a monochrome destination (all others 0); a
// monochrome source's 1 becomes destBackground and 0 destText in a colour
// destination. Colour to colour and mono to mono copy the stored values.
struct BlitColours {
    Colour sourceBackground = White;
    Colour destBackground = White;
    Colour destText = Black;
};

// Copies the w x h block at (sx, sy) of source to (dx, dy) of dest with op,
// bit by bit on the stored values after any format conversion. Source and
// destination may be the same image (overlap is handled).
void blit(Image& dest, int dx, int dy, int w, int h, const Image& source, int sx, int sy,
    RasterOp op = RasterOp::Copy, const BlitColours& colours = {});

// Stretches sourceRect of source onto destRect of dest with copy semantics in
// the black-on-white mode, each axis on its own: enlarging repeats pixels,
// shrinking ANDs every source pixel that falls into one destination pixel (so
// thin black lines on white survive). Format conversion as for blit. Negative
// widths or heights are not supported (nothing happens). Cost: one pass over
// the source rows that are read plus one write of destRect.
void stretchBlackOnWhite(Image& dest, Rect destRect, const Image& source, Rect sourceRect,
    const BlitColours& colours = {});

// a * b / c with a 64-bit intermediate, rounded to nearest, halves away from
// zero; c == 0 gives -1.
int mulDiv(int a, int b, int c);

} // namespace gfx
