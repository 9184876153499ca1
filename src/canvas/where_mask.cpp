#include "canvas/show_where.h"
#include "document/document.h"
#include "graphics/surface_areas.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

std::vector<std::uint8_t> WaitingAreaMask(const gfx::Image& clean, int number)
{
    std::vector<std::uint8_t> mask(
        static_cast<std::size_t>(clean.width()) * static_cast<std::size_t>(clean.height()), 0);
    if (clean.isMono()) return mask;
    // Areas are told apart per surface colour, as the flood fill of a click sees them.
    std::map<gfx::Colour, std::unique_ptr<gfx::SurfaceAreas>> areasOf;
    std::set<std::pair<gfx::Colour, int>> claimed;
    std::set<std::pair<gfx::Colour, int>> waiting;
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& marker = MarkerTable[i];
        bool inside = false;
        const gfx::Colour surface = clean.pixel(marker.x, marker.y, &inside);
        if (!inside || surface == gfx::Black) continue;
        auto& areas = areasOf[surface];
        if (!areas) {
            areas = std::make_unique<gfx::SurfaceAreas>(clean, surface);
            areas->scanRows(clean.height());
        }
        const std::pair<gfx::Colour, int> area {surface, areas->areaAt(marker.x, marker.y)};
        // A later marker in an area already claimed is never the one a click finds.
        if (!claimed.insert(area).second) continue;
        if (marker.filled == 0 && marker.number == number) waiting.insert(area);
    }
    if (waiting.empty()) return mask;

    for (int y = 0; y < clean.height(); ++y) {
        const gfx::Colour* row = clean.colourRow(y);
        std::uint8_t* out = mask.data() + static_cast<std::size_t>(y) * clean.width();
        for (int x = 0; x < clean.width(); ++x) {
            const auto found = areasOf.find(row[x]);
            if (found == areasOf.end()) continue;
            if (waiting.count({row[x], found->second->areaAt(x, y)})) out[x] = 1;
        }
    }
    return mask;
}

WhereTint TintOverMask(const gfx::Image& display, int cleanWidth, int cleanHeight,
    const std::vector<std::uint8_t>& mask, COLORREF colour)
{
    WhereTint tint;
    const int width = display.width();
    const int height = display.height();
    if (display.isMono() || width <= 0 || height <= 0 || cleanWidth <= 0 || cleanHeight <= 0
        || mask.size()
            != static_cast<std::size_t>(cleanWidth) * static_cast<std::size_t>(cleanHeight))
        return tint;
    // Each display pixel takes the mask of the picture pixel it was stretched from.
    std::vector<int> sourceX(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        sourceX[x] = static_cast<int>(static_cast<long long>(x) * cleanWidth / width);
    const auto covered = [&](int x, int y) {
        const long long sy = static_cast<long long>(y) * cleanHeight / height;
        return mask[static_cast<std::size_t>(sy * cleanWidth + sourceX[x])] != 0
            && display.colourRow(y)[x] != gfx::Black;
    };

    gfx::Rect box {width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (covered(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x + 1);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y + 1);
            }
    if (box.empty()) return tint;

    tint.box = box;
    tint.pixels = gfx::Image(box.width(), box.height(), gfx::Format::Colour32);
    const auto half = [](int a, int b) { return (a + b) / 2; };
    for (int y = box.top; y < box.bottom; ++y) {
        const gfx::Colour* in = display.colourRow(y);
        gfx::Colour* out = tint.pixels.colourRow(y - box.top);
        for (int x = box.left; x < box.right; ++x) {
            const gfx::Colour p = in[x];
            out[x - box.left] = covered(x, y) ? gfx::rgb(half(gfx::redOf(p), gfx::redOf(colour)),
                                    half(gfx::greenOf(p), gfx::greenOf(colour)),
                                    half(gfx::blueOf(p), gfx::blueOf(colour)))
                                              : p;
        }
    }
    return tint;
}
