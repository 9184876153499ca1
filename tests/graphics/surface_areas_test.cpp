#include "art.h"
#include "graphics/raster.h"
#include "graphics/surface_areas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace gfx;

namespace {

// The areas must be exactly what the colouring fill fills: every area is
// flooded from its first pixel, and the pixels that flood changed must be
// exactly the pixels given that area. The areas are also numbered in
// the order of their first pixels.
void ExpectAreasOfTheFill(const Image& picture, Colour surface, const std::string& name)
{
    SurfaceAreas areas(picture, surface);
    areas.scanRows(picture.height());
    Image flooded = picture;
    int next = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != surface) {
                ASSERT_EQ(areas.areaAt(x, y), -1) << name << " at " << x << ", " << y;
                continue;
            }
            if (flooded.pixel(x, y) != surface) continue; // an area already seen
            ASSERT_EQ(areas.areaAt(x, y), next) << name << " first pixel " << x << ", " << y;
            Image trial = flooded;
            floodFillSurface(trial, x, y, surface, Black);
            for (int py = 0; py < picture.height(); ++py)
                for (int px = 0; px < picture.width(); ++px) {
                    const bool filled = trial.pixel(px, py) != flooded.pixel(px, py);
                    ASSERT_EQ(filled, areas.areaAt(px, py) == next)
                        << name << " area " << next << " at " << px << ", " << py;
                }
            floodFillSurface(flooded, x, y, surface, Black);
            ++next;
        }
    EXPECT_EQ(areas.areaCount(), next) << name;
}

} // namespace

TEST(SurfaceAreas, AreAreasOfTheFillOnAwkwardPictures)
{
    const struct {
        const char* name;
        std::initializer_list<std::string_view> rows;
    } pictures[] = {
        {"one pixel", {"."}},
        {"one black pixel", {"#"}},
        {"diagonal gaps of one pixel", {".#.#.", "#.#.#", ".#.#.", "#.#.#"}},
        {"a one-pixel corridor that winds back", {".#...", ".#.#.", ".#.#.", "...#."}},
        {"a U whose arms meet only below", {".#.", ".#.", "..."}},
        {"runs joined only by a later row", {".##.##.", ".##.##.", "......."}},
        {"areas touching every edge", {"..#..", "#####", "..#.."}},
        {"coloured pixels bound an area like lines", {"..r..", "rrrrr", "....."}},
        {"a ring around an island", {".....", ".###.", ".#.#.", ".###.", "....."}},
        {"a staircase", {"...#", "..#.", ".#..", "#..."}},
    };
    for (const auto& p : pictures)
        ExpectAreasOfTheFill(art::image(p.rows), White, p.name);
}

TEST(SurfaceAreas, AreAreasOfTheFillOnRandomPictures)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        // Wide enough for the eight-pixel blocks, with colours of every kind.
        const int width = 1 + static_cast<int>(rng() % 40);
        const int height = 1 + static_cast<int>(rng() % 12);
        const Image picture = art::random(
            rng, width, height, Format::Colour32, {White, White, White, Black, rgb(255, 0, 0)});
        ExpectAreasOfTheFill(picture, White, "random " + std::to_string(round));
    }
}

TEST(SurfaceAreas, LongRunsAndGapsAcrossBlocks)
{
    // Runs that start and end at every offset within an eight-pixel block.
    Image picture(67, 3, Format::Colour32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 67; ++x)
            picture.setPixel(x, y, (x * 7 + y * 3) % 19 < 15 ? White : Black);
    ExpectAreasOfTheFill(picture, White, "long runs");
}

TEST(SurfaceAreas, MonochromePictures)
{
    ExpectAreasOfTheFill(art::image({".#..", "#..#", "..#."}, Format::Mono1), White, "monochrome");
}

TEST(SurfaceAreas, PointsOutsideAndAnEmptyPicture)
{
    const Image picture = art::image({"..", ".."});
    SurfaceAreas areas(picture, White);
    areas.scanRows(50); // past the end is fine
    EXPECT_EQ(areas.areaAt(-1, 0), -1);
    EXPECT_EQ(areas.areaAt(2, 0), -1);
    EXPECT_EQ(areas.areaAt(0, 2), -1);
    EXPECT_EQ(areas.areaAt(1, 1), 0);

    const Image empty;
    SurfaceAreas none(empty, White);
    none.scanRows(1);
    EXPECT_EQ(none.areaCount(), 0);
    EXPECT_EQ(none.areaAt(0, 0), -1);
}
