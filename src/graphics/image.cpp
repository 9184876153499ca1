/*
 * Intersects rectangles and implements Image storage. The zeroing constructor hands sizing to the
 * Unfilled one. Pixel access clips to bounds(), then uses the mono bit helpers for Mono1 and
 * 32-bit colour rows otherwise.
 */
#include "graphics/image.h"

#include "graphics/mono_bits.h"

#include <algorithm>

namespace gfx {

Rect intersect(const Rect& a, const Rect& b)
{
    const Rect r {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom)};
    // Disjoint inputs give the all-zero Rect rather than one with inverted edges.
    return r.empty() ? Rect {} : r;
}

Image::Image(int width, int height, Format format)
    : Image(width, height, format, Unfilled {})
{
    std::fill(data_.begin(), data_.end(), 0u);
}

Image::Image(int width, int height, Format format, Unfilled)
    : format_(format)
{
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    const auto w = static_cast<std::size_t>(width);
    // Mono1 rows round up to whole 32-bit words: width 33 gives (33 + 31) / 32 * 4 = 8 bytes.
    stride_ = format == Format::Mono1 ? (w + 31) / 32 * 4 : w * 4;
    data_.resize(stride_ / 4 * static_cast<std::size_t>(height));
}

Colour Image::pixel(int x, int y, bool* ok) const
{
    const bool inside = bounds().contains(x, y);
    if (ok) *ok = inside;
    if (!inside) return White;
    if (isMono()) return mono::bit(row(y), x) ? White : Black;
    return colourRow(y)[x];
}

void Image::setPixel(int x, int y, Colour c)
{
    if (!bounds().contains(x, y)) return;
    if (isMono())
        mono::setBit(row(y), x, monoBitOf(c));
    else
        colourRow(y)[x] = c;
}

// Half of the brightest sum (3 x 255) decides; mid grey (128, 128, 128) is white.
bool monoBitOf(Colour c)
{
    return redOf(c) + greenOf(c) + blueOf(c) >= 383;
}

} // namespace gfx
