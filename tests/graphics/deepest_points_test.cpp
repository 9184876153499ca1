/*
 * Tests squaredDistanceToEdges and deepestPoints against brute force: depth is the squared
 * distance from a white pixel to the nearest non-white pixel or to the picture's border. Random
 * pictures check every depth exactly. Shaped areas check that a marker moves to a pixel of
 * greatest depth in its own connected area, found with SurfaceAreas. A last case checks that
 * points off the white surface stay put and that ties along a corridor settle in its middle.
 */
#include "art.h"
#include "graphics/deepest_points.h"
#include "graphics/surface_areas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace gfx;

namespace {

Image Shape(int width, int height, const std::function<bool(int, int)>& white)
{
    Image picture(width, height, Format::Colour32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, white(x, y) ? White : Black);
    return picture;
}

// The obvious way: the nearest pixel of another colour, or the border, by trying them all.
std::int32_t BruteDepth(const Image& picture, int x, int y)
{
    // The border counts as a pixel just outside: column -1 is at (x + 1) squared and column w at
    // (w - x) squared; for x 1 in a 3-wide picture both give 4.
    const int w = picture.width(), h = picture.height();
    std::int32_t best
        = std::min({(x + 1) * (x + 1), (w - x) * (w - x), (y + 1) * (y + 1), (h - y) * (h - y)});
    // Non-white pixels have depth 0.
    if (picture.pixel(x, y) != White) return 0;
    for (int qy = 0; qy < h; ++qy)
        for (int qx = 0; qx < w; ++qx)
            if (picture.pixel(qx, qy) != White)
                best = std::min(best, (qx - x) * (qx - x) + (qy - y) * (qy - y));
    return best;
}

} // namespace

TEST(DeepestPoints, DistancesAreExactOnRandomPictures)
{
    std::mt19937 rng(15);
    for (int round = 0; round < 20; ++round) {
        const int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % 30);
        // Mostly white, so that distances grow beyond a pixel or two.
        const Image picture = art::random(rng, w, h, Format::Colour32,
            {White, White, White, White, White, White, White, White, White, Black});
        std::vector<std::int32_t> depth;
        squaredDistanceToEdges(picture, White, depth);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(depth[static_cast<std::size_t>(y) * w + x], BruteDepth(picture, x, y))
                    << w << "x" << h << " at " << x << ", " << y;
    }
}

TEST(DeepestPoints, EachMarkerGoesToTheDeepestPixelOfItsOwnArea)
{
    const auto inSquare = [](int x, int y, int l, int t, int r, int b) {
        return x >= l && x < r && y >= t && y < b;
    };
    const struct {
        const char* name;
        Image picture;
        Point start;
    } cases[] = {
        {"square", Shape(40, 40, [&](int x, int y) { return inSquare(x, y, 5, 5, 30, 30); }),
            {6, 7}},
        {"ring",
            Shape(41, 41,
                [](int x, int y) {
                    const int d = (x - 20) * (x - 20) + (y - 20) * (y - 20);
                    return d <= 15 * 15 && d > 6 * 6;
                }),
            {20, 6}},
        {"L",
            Shape(50, 50,
                [&](int x, int y) {
                    return inSquare(x, y, 2, 2, 12, 46) || inSquare(x, y, 2, 36, 46, 46);
                }),
            {40, 40}},
        {"long corridor", Shape(90, 9, [&](int x, int y) { return inSquare(x, y, 1, 3, 89, 6); }),
            {2, 4}},
        {"touching the picture's edge",
            Shape(50, 20, [](int x, int y) { return x != 30 && !(y == 10 && x > 30); }), {1, 1}},
        // A small area beside a much deeper one, and the deeper one behind a one-pixel line.
        {"small beside big", Shape(60, 30, [](int x, int) { return x != 6; }), {2, 15}},
        {"diagonal wall", Shape(30, 30, [](int x, int y) { return x != y; }), {25, 3}},
    };
    for (const auto& c : cases) {
        SurfaceAreas areas(c.picture, White);
        areas.scanRows(c.picture.height());
        // A non-negative area means the start point lies on the white surface.
        const int area = areas.areaAt(c.start.x, c.start.y);
        ASSERT_GE(area, 0) << c.name;
        // Greatest depth anywhere in the start's area; the moved point need only reach this depth,
        // not a particular pixel.
        std::int32_t deepest = 0;
        for (int y = 0; y < c.picture.height(); ++y)
            for (int x = 0; x < c.picture.width(); ++x)
                if (areas.areaAt(x, y) == area)
                    deepest = std::max(deepest, BruteDepth(c.picture, x, y));

        const Point moved = deepestPoints(c.picture, White, {c.start})[0];
        // The marker must not leave its area, even when a deeper area lies beyond a one-pixel
        // wall.
        EXPECT_EQ(areas.areaAt(moved.x, moved.y), area) << c.name;
        EXPECT_EQ(BruteDepth(c.picture, moved.x, moved.y), deepest)
            << c.name << " moved to " << moved.x << ", " << moved.y;
    }
}

TEST(DeepestPoints, MarkersOffTheSurfaceStayAndTiesGoToTheMiddle)
{
    const Image corridor
        = Shape(91, 9, [](int x, int y) { return x >= 1 && x < 90 && y >= 3 && y < 6; });
    const std::vector<Point> points {{0, 0}, {50, 2}, {-3, 4}, {95, 4}, {2, 4}, {88, 5}};
    const std::vector<Point> moved = deepestPoints(corridor, White, points);
    // Points on black, off the picture or outside the corridor stay. The corridor spans x 1 to 89,
    // and both markers inside reach depth 4 at y 4 along its whole length, so the tie goes to x
    // 45, halfway.
    const std::vector<Point> expected {{0, 0}, {50, 2}, {-3, 4}, {95, 4}, {45, 4}, {45, 4}};
    EXPECT_EQ(moved, expected);
}
