/*
 * Checks floodFillSurface against fixed pictures, against referenceFill (a plain breadth-first
 * 4-connected fill) on random pictures, along a long spiral corridor, and on one-bit images. Every
 * check compares both the returned count of changed pixels and the resulting pixels.
 */
#include "art.h"
#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

using namespace gfx;

namespace {

const Colour Red = rgb(255, 0, 0);

// Plain breadth-first 4-connected fill: slow, obviously right.
long referenceFill(Image& image, int x, int y, Colour surface, Colour brush)
{
    bool inside = false;
    // A read outside the image gives White with inside false, so both are tested. A brush equal to
    // the surface returns 0, as the real fill must.
    if (image.pixel(x, y, &inside) != surface || !inside || surface == brush) return 0;
    long changed = 0;
    std::deque<std::pair<int, int>> queue {{x, y}};
    // Painting a pixel when it is queued, not when it is taken, keeps a pixel reached from two
    // neighbours from being queued or counted twice.
    image.setPixel(x, y, brush);
    while (!queue.empty()) {
        const auto [px, py] = queue.front();
        queue.pop_front();
        ++changed;
        for (const auto& [nx, ny] : {std::pair {px - 1, py}, std::pair {px + 1, py},
                 std::pair {px, py - 1}, std::pair {px, py + 1}}) {
            bool ok = false;
            // The ok flag stops the White read beyond the edge from passing as surface when the
            // surface is White.
            if (image.pixel(nx, ny, &ok) == surface && ok) {
                image.setPixel(nx, ny, brush);
                queue.emplace_back(nx, ny);
            }
        }
    }
    return changed;
}

struct FillCase {
    const char* name;
    std::initializer_list<std::string_view> before;
    int x, y;
    Colour surface, brush;
    std::initializer_list<std::string_view> after;
    long changed;
};

} // namespace

TEST(FloodFill, Cases)
{
    // Worked count: in "only the exact colour is surface" the 3 by 3 picture holds one y pixel and
    // one # pixel, so 9 - 2 = 7 pixels change. The first case shows that neighbours touching only
    // at a corner are not joined.
    const FillCase cases[] = {
        {"areas touching at a corner are two areas", {"..##", "..##", "##..", "##.."}, 0, 0, White,
            Red, {"rr##", "rr##", "##..", "##.."}, 4},
        {"seed outside changes nothing", {"..", ".."}, 2, 0, White, Red, {"..", ".."}, 0},
        {"seed of another colour changes nothing", {".#", ".."}, 1, 0, White, Red, {".#", ".."}, 0},
        {"brush equal to surface changes nothing", {"..", ".."}, 0, 0, White, White, {"..", ".."},
            0},
        {"only the exact colour is surface", {".y.", "...", ".#."}, 1, 1, White, Red,
            {"ryr", "rrr", "r#r"}, 7},
        {"fills a black surface too", {"##.", "#.#", "###"}, 0, 2, Black, Red,
            {"rr.", "r.r", "rrr"}, 7},
        {"climbs back up the other arm of a U", {"#.#.#", "#.#.#", "#...#"}, 1, 0, White, Red,
            {"#r#r#", "#r#r#", "#rrr#"}, 7},
        {"leaks back into the parent row on both sides",
            {"#.#.#.#", "#.#.#.#", ".......", "#.#.#.#"}, 3, 0, White, Red,
            {"#r#r#r#", "#r#r#r#", "rrrrrrr", "#r#r#r#"}, 16},
    };
    for (const FillCase& c : cases) {
        Image image = art::image(c.before);
        EXPECT_EQ(floodFillSurface(image, c.x, c.y, c.surface, c.brush), c.changed) << c.name;
        EXPECT_EQ(art::rows(image), art::rows(c.after)) << c.name;
    }
}

TEST(FloodFill, AgreesWithBreadthFirstFillOnRandomPictures)
{
    std::mt19937 rng(7);
    const std::vector<Colour> palette {White, White, White, Black, Red};
    for (int round = 0; round < 400; ++round) {
        // Every fourth round is one-bit, and there the brush must be the opposite bit, because a
        // brush that snaps to the surface's bit would change nothing.
        const Format format = round % 4 == 3 ? Format::Mono1 : Format::Colour32;
        const int width = 1 + static_cast<int>(rng() % 40);
        const int height = 1 + static_cast<int>(rng() % 40);
        Image ours = art::random(rng, width, height, format, palette);
        Image expected = ours;
        const int x = static_cast<int>(rng() % static_cast<unsigned>(width));
        const int y = static_cast<int>(rng() % static_cast<unsigned>(height));
        const Colour surface = ours.pixel(x, y);
        const Colour brush
            = format == Format::Mono1 ? (surface == White ? Black : White) : rgb(0, 0, 255);
        const long expectedCount = referenceFill(expected, x, y, surface, brush);
        ASSERT_EQ(floodFillSurface(ours, x, y, surface, brush), expectedCount) << "round " << round;
        ASSERT_EQ(art::rows(ours), art::rows(expected)) << "round " << round;
    }
}

TEST(FloodFill, FollowsALongOnePixelSpiral)
{
    // A square spiral corridor one pixel wide: hundreds of thousands of steps
    // deep, which a recursive fill could not survive.
    const int size = 801;
    Image image(size, size, Format::Colour32);
    fillRect(image, image.bounds(), Black);
    // Each ring opens its top, right and bottom sides, then climbs its left side, stopping two
    // rows below the top. The pixel at (left + 1, top + 2) links that open end to the next ring,
    // two pixels further in.
    int left = 1, top = 1, right = size - 2, bottom = size - 2;
    long corridor = 0;
    auto open = [&](int x, int y) {
        if (image.pixel(x, y) != White) {
            image.setPixel(x, y, White);
            ++corridor;
        }
    };
    while (left <= right && top <= bottom) {
        for (int x = left; x <= right; ++x)
            open(x, top);
        for (int y = top; y <= bottom; ++y)
            open(right, y);
        for (int x = right; x >= left; --x)
            open(x, bottom);
        for (int y = bottom; y >= top + 2; --y)
            open(left, y);
        if (left + 2 <= right) open(left + 1, top + 2);
        left += 2;
        top += 2;
        right -= 2;
        bottom -= 2;
    }
    Image expected = image;
    const long expectedCount = referenceFill(expected, 1, 1, White, Red);
    // Ensures the seed at (1, 1) reaches most of the corridor, so the fill really makes the long
    // walk.
    EXPECT_GT(expectedCount, corridor / 2);
    EXPECT_EQ(floodFillSurface(image, 1, 1, White, Red), expectedCount);
    EXPECT_EQ(image.bytes()[0], expected.bytes()[0]);
    EXPECT_TRUE(std::equal(image.bytes(), image.bytes() + image.byteCount(), expected.bytes()));
}

TEST(FloodFill, MonoFillsWithTheNearerBit)
{
    Image image = art::image({"..#..", "..#..", "..#.."}, Format::Mono1);
    // Both colours snap to their nearer bit. The light grey surface matches the white pixels right
    // of the black column, and the dark grey brush paints those 2 columns by 3 rows, 6 pixels,
    // black.
    EXPECT_EQ(floodFillSurface(image, 4, 0, rgb(200, 200, 200), rgb(20, 20, 20)), 6);
    EXPECT_EQ(art::rows(image), art::rows({"..###", "..###", "..###"}));
    // White and near-white snap to the same bit, so the brush equals the surface.
    EXPECT_EQ(floodFillSurface(image, 0, 0, White, rgb(250, 250, 250)), 0);
}
