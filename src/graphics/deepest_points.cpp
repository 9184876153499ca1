/*
 * Computes an exact squared Euclidean distance transform of the `surface` pixels in two passes.
 * columnDistances stores each pixel's vertical distance to the nearest other pixel, and
 * RowEnvelope turns each row of those into true squared distances. deepestPoints labels the
 * surface with SurfaceAreas and marks the areas that hold a query point. It then finds each marked
 * area's bounding box in one pass over its runs and its deepest pixel in a second pass over the
 * distance buffer. That buffer is indexed row-major with the image's width, so it must come from
 * the same image.
 */
#include "graphics/deepest_points.h"

#include "graphics/surface_areas.h"

#include <algorithm>
#include <limits>

namespace gfx {
namespace {

// Distances down the columns, a whole row at a time so the loops run over
// contiguous memory: first from above, then from below.
void columnDistances(const Image& image, Colour surface, std::int32_t* out)
{
    const int width = image.width();
    const int height = image.height();
    const auto rowOf = [&](int y) { return out + static_cast<std::size_t>(y) * width; };
    for (int y = 0; y < height; ++y) {
        std::int32_t* row = rowOf(y);
        const std::int32_t* above = y > 0 ? rowOf(y - 1) : nullptr;
        if (image.isMono()) {
            for (int x = 0; x < width; ++x)
                row[x] = image.pixel(x, y) == surface ? (above ? above[x] : 0) + 1 : 0;
            continue;
        }
        const Colour* pixels = image.colourRow(y);
        if (above) {
            for (int x = 0; x < width; ++x)
                row[x] = pixels[x] == surface ? above[x] + 1 : 0;
        } else {
            for (int x = 0; x < width; ++x)
                row[x] = pixels[x] == surface ? 1 : 0;
        }
    }
    // The upward pass keeps the smaller of the downward count and one more than the pixel below,
    // with the bottom row capped at 1 for the border below. A column of three surface pixels ends
    // as 1, 2, 1.
    for (int y = height - 1; y >= 0; --y) {
        std::int32_t* row = rowOf(y);
        if (y == height - 1) {
            for (int x = 0; x < width; ++x)
                row[x] = std::min(row[x], 1);
        } else {
            const std::int32_t* below = rowOf(y + 1);
            for (int x = 0; x < width; ++x)
                row[x] = std::min(row[x], below[x] + 1);
        }
    }
}

// Along one row: d(x) = min over q of (x - q)^2 + g(q)^2, with the columns
// -1 and width standing for the border at distance 0. The lower envelope of
// the parabolas is built left to right and then read off.
class RowEnvelope {
public:
    // The sizes leave room for the border sites -1 and width, and in start_ for the infinite
    // sentinel after the last parabola; one envelope is reused for every row.
    explicit RowEnvelope(int width)
        : site_(static_cast<std::size_t>(width) + 2)
        , height_(static_cast<std::size_t>(width) + 2)
        , start_(static_cast<std::size_t>(width) + 3)
    {
    }

    void transform(std::int32_t* row, int width)
    {
        // k indexes the last parabola on the envelope; entry 0 is the left border at -1 with
        // height 0, and add never removes it.
        int k = 0;
        site_[0] = -1;
        height_[0] = 0;
        start_[0] = -std::numeric_limits<double>::infinity();
        const auto add = [&](int q, std::int64_t f) {
            double s = 0;
            for (;;) {
                const int p = site_[k];
                // This is the x where parabola q meets parabola p; if that is not after the point
                // where p starts to be lowest, p is hidden everywhere and is popped.
                s = static_cast<double>(
                        f + std::int64_t {q} * q - height_[k] - std::int64_t {p} * p)
                    / (2.0 * (q - p));
                if (s > start_[k] || k == 0) break;
                --k;
            }
            ++k;
            site_[k] = q;
            height_[k] = f;
            start_[k] = s;
        };
        for (int q = 0; q < width; ++q) {
            const std::int64_t g = row[q];
            add(q, g * g);
        }
        // The right border at column width lets pixels near the right edge measure their distance
        // to it.
        add(width, 0);
        // The infinite sentinel makes the read-off loop stop at the last parabola.
        start_[static_cast<std::size_t>(k) + 1] = std::numeric_limits<double>::infinity();
        int j = 0;
        for (int x = 0; x < width; ++x) {
            // Sites are visited left to right, so j only moves forward and the read-off stays
            // linear.
            while (start_[static_cast<std::size_t>(j) + 1] < x)
                ++j;
            const std::int64_t dx = x - site_[j];
            row[x] = static_cast<std::int32_t>(dx * dx + height_[j]);
        }
    }

private:
    std::vector<int> site_; // the columns whose parabolas form the envelope
    std::vector<std::int64_t> height_; // their squared column distances
    std::vector<double> start_; // where each one starts to be the lowest
};

} // namespace

void squaredDistanceToEdges(const Image& image, Colour surface, std::vector<std::int32_t>& out)
{
    const int width = image.width();
    const int height = image.height();
    // Negative sizes count as zero, which leaves out empty and skips both passes.
    out.resize(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height));
    if (out.empty()) return;
    columnDistances(image, surface, out.data());
    RowEnvelope envelope(width);
    for (int y = 0; y < height; ++y)
        envelope.transform(out.data() + static_cast<std::size_t>(y) * width, width);
}

std::vector<Point> deepestPoints(
    const Image& image, Colour surface, const std::vector<Point>& points)
{
    std::vector<Point> result = points;
    // With an empty image or no points, the copy comes back unchanged.
    if (image.empty() || points.empty()) return result;
    SurfaceAreas areas(image, surface);
    areas.scanRows(image.height());
    const auto areaCount = static_cast<std::size_t>(areas.areaCount());

    // box starts inverted so that the first run sets it; right and bottom are exclusive. depth -1
    // lets the first pixel of the area win at once.
    struct Area {
        bool wanted = false;
        Rect box {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0};
        std::int32_t depth = -1;
        std::int64_t offCentre = 0; // doubled coordinates, squared
        Point deepest;
    };
    std::vector<Area> found(areaCount);
    std::vector<int> areaOfPoint(points.size(), -1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A negative area means the point is not on the surface, and that point is returned as
        // given.
        areaOfPoint[i] = areas.areaAt(points[i].x, points[i].y);
        if (areaOfPoint[i] >= 0) found[static_cast<std::size_t>(areaOfPoint[i])].wanted = true;
    }
    areas.forEachRun([&](int y, int left, int right, int area) {
        Area& a = found[static_cast<std::size_t>(area)];
        if (!a.wanted) return;
        a.box = {std::min(a.box.left, left), std::min(a.box.top, y), std::max(a.box.right, right),
            std::max(a.box.bottom, y + 1)};
    });

    std::vector<std::int32_t> depth;
    squaredDistanceToEdges(image, surface, depth);
    areas.forEachRun([&](int y, int left, int right, int area) {
        Area& a = found[static_cast<std::size_t>(area)];
        if (!a.wanted) return;
        const std::int32_t* row = depth.data() + static_cast<std::size_t>(y) * image.width();
        // Centre coordinates are doubled so they stay integral. A box with left 2 and right 6
        // spans pixels 2 to 5, so its centre 3.5 doubles to 7, and x 3 and x 4 both give a dx of
        // size 1.
        const std::int64_t centreX = a.box.left + a.box.right - 1;
        const std::int64_t dy = 2 * std::int64_t {y} - (a.box.top + a.box.bottom - 1);
        for (int x = left; x < right; ++x) {
            // A deeper pixel always wins; an equally deep one wins only when it is strictly nearer
            // the centre, so the first pixel in run order keeps a tie.
            if (row[x] < a.depth) continue;
            const std::int64_t dx = 2 * std::int64_t {x} - centreX;
            const std::int64_t offCentre = dx * dx + dy * dy;
            if (row[x] == a.depth && offCentre >= a.offCentre) continue;
            a.depth = row[x];
            a.offCentre = offCentre;
            a.deepest = {x, y};
        }
    });
    // Points in the same area all get that area's deepest pixel.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (areaOfPoint[i] >= 0)
            result[i] = found[static_cast<std::size_t>(areaOfPoint[i])].deepest;
    return result;
}

} // namespace gfx
