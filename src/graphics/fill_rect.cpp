/*
 * Clips the rectangle to the image, then fills each row from top to bottom over the half-open
 * columns left to right, setting bits on monochrome images and colours otherwise.
 */
#include "graphics/raster.h"

#include "graphics/mono_bits.h"

#include <algorithm>

namespace gfx {

void fillRect(Image& image, Rect r, Colour c)
{
    r = intersect(r, image.bounds());
    if (r.empty()) return;
    if (image.isMono()) {
        const bool white = monoBitOf(c);
        for (int y = r.top; y < r.bottom; ++y)
            mono::setBits(image.row(y), r.left, r.right, white);
        return;
    }
    for (int y = r.top; y < r.bottom; ++y) {
        Colour* row = image.colourRow(y);
        std::fill(row + r.left, row + r.right, c);
    }
}

} // namespace gfx
