#include "canvas/show_where.h"
#include "document/document.h"
#include "graphics/surface_areas.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

// The areas of one surface colour, and which of them wait for the colour.
struct SurfaceOfColour {
    std::unique_ptr<gfx::SurfaceAreas> areas;
    std::vector<std::uint8_t> waiting; // per area number
};

} // namespace

std::vector<std::uint8_t> WaitingAreaMask(const gfx::Image& clean, int number)
{
    const int width = clean.width();
    std::vector<std::uint8_t> mask(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(clean.height()), 0);
    if (clean.isMono()) return mask;
    // Areas are told apart per surface colour, as the flood fill of a click sees them.
    std::map<gfx::Colour, SurfaceOfColour> surfaces;
    std::set<std::pair<gfx::Colour, int>> claimed;
    bool anyWaiting = false;
    for (int i = 0; i < MarkerCount; ++i) {
        const AreaMarker& marker = MarkerTable[i];
        bool inside = false;
        const gfx::Colour surface = clean.pixel(marker.x, marker.y, &inside);
        if (!inside || surface == gfx::Black) continue;
        SurfaceOfColour& of = surfaces[surface];
        if (!of.areas) {
            of.areas = std::make_unique<gfx::SurfaceAreas>(clean, surface);
            of.areas->scanRows(clean.height());
            of.waiting.assign(static_cast<std::size_t>(of.areas->areaCount()), 0);
        }
        const int area = of.areas->areaAt(marker.x, marker.y);
        // A later marker in an area already claimed is never the one a click finds.
        if (!claimed.insert({surface, area}).second) continue;
        if (marker.filled == 0 && marker.number == number) {
            of.waiting[static_cast<std::size_t>(area)] = 1;
            anyWaiting = true;
        }
    }
    if (!anyWaiting) return mask;

    // A row's run of one colour lies in one area: look it up once per run.
    for (int y = 0; y < clean.height(); ++y) {
        const gfx::Colour* row = clean.colourRow(y);
        std::uint8_t* out = mask.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width;) {
            const gfx::Colour colour = row[x];
            int end = x + 1;
            while (end < width && row[end] == colour)
                ++end;
            const auto found = surfaces.find(colour);
            if (found != surfaces.end()) {
                const int area = found->second.areas->areaAt(x, y);
                if (area >= 0 && found->second.waiting[static_cast<std::size_t>(area)])
                    std::fill(out + x, out + end, std::uint8_t {1});
            }
            x = end;
        }
    }
    return mask;
}

namespace {

// The block of the display that the mask's pixels are stretched onto, found
// on the mask at 100 % (a column or row more does no harm: it is copied as it is).
gfx::Rect DisplayBoxOf(const std::vector<std::uint8_t>& mask, int cleanWidth, int cleanHeight,
    int displayWidth, int displayHeight)
{
    gfx::Rect box {cleanWidth, cleanHeight, 0, 0};
    for (int y = 0; y < cleanHeight; ++y) {
        const std::uint8_t* row = mask.data() + static_cast<std::size_t>(y) * cleanWidth;
        const std::uint8_t* first = std::find(row, row + cleanWidth, 1);
        if (first == row + cleanWidth) continue;
        const std::uint8_t* last = std::find(
            std::make_reverse_iterator(row + cleanWidth), std::make_reverse_iterator(row), 1)
                                       .base();
        box.left = std::min(box.left, static_cast<int>(first - row));
        box.right = std::max(box.right, static_cast<int>(last - row));
        box.top = std::min(box.top, y);
        box.bottom = y + 1;
    }
    if (box.empty()) return {};
    const auto down = [](int v, int to, int from) {
        return static_cast<int>(static_cast<long long>(v) * to / from);
    };
    const auto up = [](int v, int to, int from) {
        return static_cast<int>((static_cast<long long>(v) * to + from - 1) / from);
    };
    return {down(box.left, displayWidth, cleanWidth), down(box.top, displayHeight, cleanHeight),
        std::min(displayWidth, up(box.right, displayWidth, cleanWidth)),
        std::min(displayHeight, up(box.bottom, displayHeight, cleanHeight))};
}

} // namespace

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
    const gfx::Rect box = DisplayBoxOf(mask, cleanWidth, cleanHeight, width, height);
    if (box.empty()) return tint;

    // Each display pixel takes the mask of the picture pixel it was stretched from.
    std::vector<int> sourceX(static_cast<std::size_t>(box.width()));
    for (int x = box.left; x < box.right; ++x)
        sourceX[static_cast<std::size_t>(x - box.left)]
            = static_cast<int>(static_cast<long long>(x) * cleanWidth / width);
    const auto half = [](int a, int b) { return (a + b) / 2; };
    const int red = gfx::redOf(colour);
    const int green = gfx::greenOf(colour);
    const int blue = gfx::blueOf(colour);

    tint.box = box;
    tint.pixels = gfx::Image(box.width(), box.height(), gfx::Format::Colour32, gfx::Unfilled {});
    for (int y = box.top; y < box.bottom; ++y) {
        const long long sourceY = static_cast<long long>(y) * cleanHeight / height;
        const std::uint8_t* maskRow = mask.data() + sourceY * cleanWidth;
        const gfx::Colour* in = display.colourRow(y) + box.left;
        gfx::Colour* out = tint.pixels.colourRow(y - box.top);
        for (int x = 0; x < box.width(); ++x) {
            const gfx::Colour p = in[x];
            // Outlines stay black, so the tint never blurs where an area ends.
            out[x] = maskRow[sourceX[static_cast<std::size_t>(x)]] && p != gfx::Black
                ? gfx::rgb(half(gfx::redOf(p), red), half(gfx::greenOf(p), green),
                    half(gfx::blueOf(p), blue))
                : p;
        }
    }
    return tint;
}
