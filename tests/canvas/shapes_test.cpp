/*
 * Tests DrawShape by drawing each shape index onto a 64 x 64 Scratch, centred on x = 32 with its
 * top at y = 16, and then checking pixels. Indices 0 to 7 are hollow outlines and 8 to 15 are
 * filled versions of the same figures. With inverse set, the frame square is drawn black and the
 * shape white inside it. InkBox gives the bounding box of the pixels that match a test, and
 * ShapeInk turns a drawing into a string so two drawings can be compared with one equality.
 */
#include "drawing_helpers.h"
#include "program_fixture.h"

#include "canvas/canvas.h"
#include "platform/testing.h"

#include <string>
#include <vector>

namespace {

// A 32-pixel shape centred on x = 32 with its top at y = 16: the frame square is
// [16, 48) both ways and the shape itself lies in the inner square [20, 44].
constexpr int Size = 32;
// Right and bottom are exclusive, as the ink-box checks against Frame show.
constexpr gfx::Rect Frame {16, 16, 48, 48};
constexpr gfx::Rect Inner {20, 20, 45, 45};
constexpr int Centre = 32;

// Joins the black-pixel mask and the white-pixel mask of the whole scratch, so equal strings mean
// the same black and white pixels.
std::string ShapeInk(int shape, int size, bool inverse)
{
    Scratch scratch(64, 64);
    DrawShape(scratch.dc(), 32, 16, shape, size, inverse);
    return ColourMask(scratch.image(), {0, 0, 64, 64}, 0x000000)
        + ColourMask(scratch.image(), {0, 0, 64, 64}, 0xFFFFFF);
}

class ShapesTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
    }
};

TEST_F(ShapesTest, EveryShapeStaysInItsSquare)
{
    // All 16 indices are tried both normal and inverse, 32 drawings in all.
    for (int shape = 0; shape < 16; ++shape)
        for (bool inverse : {false, true}) {
            SCOPED_TRACE("shape " + std::to_string(shape) + (inverse ? " inverse" : ""));
            Scratch scratch(64, 64);
            DrawShape(scratch.dc(), 32, 16, shape, Size, inverse);
            const gfx::Image& image = scratch.image();
            const auto notWhite = [&](int x, int y) { return image.pixel(x, y) != 0xFFFFFF; };
            const gfx::Rect ink = InkBox(image, image.bounds(), notWhite);
            // Index 3 and its filled form 11 are the bow tie, whose edges cross at the centre.
            const bool bowTie = shape % 8 == 3;
            const bool filled = shape >= 8;
            if (!inverse) {
                ASSERT_FALSE(ink.empty());
                EXPECT_GE(ink.left, Inner.left);
                EXPECT_GE(ink.top, Inner.top);
                EXPECT_LE(ink.right, Inner.right);
                EXPECT_LE(ink.bottom, Inner.bottom);
                // Hollow shapes leave their middle white; the bow tie's edges cross there.
                EXPECT_EQ(image.pixel(Centre, Centre), filled || bowTie ? 0x000000u : 0xFFFFFFu);
            } else {
                // Inverse drawings ink the whole frame square exactly, corners included, while the
                // white shape inside keeps within the inner square.
                EXPECT_EQ(ink.left, Frame.left);
                EXPECT_EQ(ink.top, Frame.top);
                EXPECT_EQ(ink.right, Frame.right);
                EXPECT_EQ(ink.bottom, Frame.bottom);
                EXPECT_EQ(image.pixel(Frame.left, Frame.top), 0x000000u);
                EXPECT_EQ(image.pixel(Frame.right - 1, Frame.bottom - 1), 0x000000u);
                EXPECT_EQ(image.pixel(Centre, Centre), filled || bowTie ? 0xFFFFFFu : 0x000000u);
                const auto white = [&](int x, int y) { return image.pixel(x, y) == 0xFFFFFF; };
                const gfx::Rect shapeInk = InkBox(image, Frame, white);
                EXPECT_GE(shapeInk.left, Inner.left);
                EXPECT_LE(shapeInk.right, Inner.right);
            }
        }
}

TEST_F(ShapesTest, FilledShapesShareTheOutlinesOfTheHollowOnes)
{
    // Every black pixel of hollow shape k must also be black in filled shape k + 8.
    std::string hollow[8];
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("shape " + std::to_string(k));
        Scratch outline(64, 64);
        Scratch solid(64, 64);
        DrawShape(outline.dc(), 32, 16, k, Size, false);
        DrawShape(solid.dc(), 32, 16, k + 8, Size, false);
        int outlinePixels = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                if (outline.image().pixel(x, y) != 0x000000) continue;
                ++outlinePixels;
                ASSERT_EQ(solid.image().pixel(x, y), 0x000000u) << x << ',' << y;
            }
        // Requiring more than 20 outline pixels stops an empty drawing from passing the subset
        // check above.
        EXPECT_GT(outlinePixels, 20);
        hollow[k] = ShapeInk(k, Size, false);
        // Each hollow outline must differ from all the earlier ones, so no two of the eight
        // indices draw the same figure.
        for (int other = 0; other < k; ++other)
            EXPECT_NE(hollow[k], hollow[other]) << "shapes " << other << " and " << k;
    }
}

// With the inner square [20, 44] and its quarter 6, points each figure must
// and must not touch tell the eight outlines apart.
TEST_F(ShapesTest, EachOutlineHasItsFigure)
{
    const struct {
        const char* figure;
        std::vector<POINT> inked;
        std::vector<POINT> blank;
    } cases[] = {
        {"triangle up", {{32, 20}, {20, 44}, {44, 44}}, {{20, 20}, {44, 20}}},
        {"square", {{20, 20}, {43, 20}, {20, 43}, {43, 43}}, {{44, 44}}},
        {"circle", {{32, 20}, {20, 32}, {43, 32}}, {{20, 20}, {43, 43}}},
        {"bow tie", {{20, 20}, {20, 32}, {44, 32}, {44, 44}}, {{32, 20}, {32, 44}}},
        {"upright oval", {{32, 20}, {26, 32}}, {{20, 32}, {44, 32}}},
        {"hexagon", {{26, 20}, {38, 20}, {20, 32}, {44, 32}, {26, 44}}, {{20, 20}, {20, 44}}},
        {"triangle down", {{32, 44}, {20, 20}, {44, 20}}, {{20, 44}, {44, 44}}},
        {"trapezoid", {{26, 20}, {38, 20}, {20, 44}, {44, 44}}, {{20, 20}, {44, 20}}},
    };
    // Case k describes shape k, so the order of the table must follow the shape indices.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(cases[k].figure);
        Scratch scratch(64, 64);
        DrawShape(scratch.dc(), 32, 16, k, Size, false);
        for (const POINT& p : cases[k].inked)
            EXPECT_EQ(scratch.image().pixel(p.x, p.y), 0x000000u) << p.x << ',' << p.y;
        for (const POINT& p : cases[k].blank)
            EXPECT_EQ(scratch.image().pixel(p.x, p.y), 0xFFFFFFu) << p.x << ',' << p.y;
    }
}

TEST_F(ShapesTest, SizeSignAndUnknownShapes)
{
    // A negative size draws the same as a positive one, for both an inverse filled shape and a
    // hollow one.
    EXPECT_EQ(ShapeInk(13, -Size, true), ShapeInk(13, Size, true));
    EXPECT_EQ(ShapeInk(2, -Size, false), ShapeInk(2, Size, false));

    // An unknown shape draws nothing of its own; inverse, it leaves just the black square.
    EXPECT_EQ(ShapeInk(16, Size, false), ShapeInk(-1, Size, false));
    Scratch blank(64, 64);
    EXPECT_EQ(ShapeInk(16, Size, false),
        ColourMask(blank.image(), {0, 0, 64, 64}, 0x000000)
            + ColourMask(blank.image(), {0, 0, 64, 64}, 0xFFFFFF));
    // An unknown index drawn inverse leaves a black square exactly Size wide, with every pixel of
    // the frame black.
    Scratch square(64, 64);
    DrawShape(square.dc(), 32, 16, 16, Size, true);
    EXPECT_EQ(InkBox(square.image(), square.image().bounds(),
                  [&](int x, int y) { return square.image().pixel(x, y) == 0x000000; })
                  .width(),
        Size);
    EXPECT_EQ(ColourMask(square.image(), Frame, 0x000000).find('.'), std::string::npos);
}

// Drawing all 32 variants must leave the number of live GDI objects unchanged.
TEST_F(ShapesTest, DrawingShapesCreatesNoObjects)
{
    Scratch scratch(64, 64);
    const int before = LiveGdiObjectCount();
    for (int shape = 0; shape < 16; ++shape) {
        DrawShape(scratch.dc(), 32, 16, shape, Size, false);
        DrawShape(scratch.dc(), 32, 16, shape, Size, true);
    }
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

} // namespace
