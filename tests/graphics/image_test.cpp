/*
 * Pins down the Image raster: row padding and the initial black, reads and writes outside the
 * bounds, exact 32-bit storage, one-bit snapping and bit order, rectangle intersection, and
 * fillRect's half-open, clipped spans.
 */
#include "art.h"
#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <array>

using namespace gfx;

TEST(Image, NewImagesAreBlackWithPaddedRows)
{
    struct Case {
        int width;
        Format format;
        std::size_t stride;
    };
    // Rows are padded to whole 4-byte units. 7 colour pixels take 28 bytes, while 33 one-bit
    // pixels need 5 bytes, rounded up to 8.
    for (const Case& c : {Case {1, Format::Colour32, 4}, Case {7, Format::Colour32, 28},
             Case {1, Format::Mono1, 4}, Case {32, Format::Mono1, 4}, Case {33, Format::Mono1, 8},
             Case {128, Format::Mono1, 16}}) {
        const Image image(c.width, 3, c.format);
        EXPECT_EQ(image.stride(), c.stride) << c.width;
        EXPECT_EQ(image.byteCount(), c.stride * 3);
        EXPECT_EQ(image.pixel(c.width - 1, 2), Black);
    }
    EXPECT_TRUE(Image(0, 5, Format::Colour32).empty());
    EXPECT_TRUE(Image(-3, 5, Format::Mono1).empty());
}

TEST(Image, PixelsOutsideReadWhiteAndIgnoreWrites)
{
    Image image(2, 2, Format::Colour32);
    bool ok = true;
    EXPECT_EQ(image.pixel(-1, 0, &ok), White);
    EXPECT_FALSE(ok);
    EXPECT_EQ(image.pixel(0, 2, &ok), White);
    EXPECT_FALSE(ok);
    image.setPixel(2, 0, rgb(1, 2, 3));
    image.setPixel(1, 1, rgb(1, 2, 3));
    EXPECT_EQ(image.pixel(1, 1, &ok), rgb(1, 2, 3));
    EXPECT_TRUE(ok);
    EXPECT_EQ(art::rows(image), art::rows({"##", "#?"}));
}

TEST(Image, ColourPixelsHoldEveryBitExactly)
{
    Image image(1, 1, Format::Colour32);
    // The last colour sets the top byte too, so all 32 bits must survive.
    for (Colour c : {rgb(255, 0, 0), rgb(0, 255, 0), rgb(1, 2, 3), Colour {0xFF123456}}) {
        image.setPixel(0, 0, c);
        EXPECT_EQ(image.pixel(0, 0), c);
    }
}

TEST(Image, MonoPixelsAreTheNearerOfBlackAndWhite)
{
    struct Case {
        Colour colour;
        bool white;
    };
    // rgb(128, 128, 127) and rgb(127, 128, 127) fall on either side of the black-white split. Pure
    // red snaps to black and rgb(255, 255, 0) to white.
    for (const Case& c : {Case {White, true}, Case {Black, false}, Case {rgb(128, 128, 127), true},
             Case {rgb(127, 128, 127), false}, Case {rgb(255, 0, 0), false},
             Case {rgb(255, 255, 0), true}}) {
        EXPECT_EQ(monoBitOf(c.colour), c.white) << std::hex << c.colour;
        Image image(9, 1, Format::Mono1);
        image.setPixel(8, 0, c.colour);
        EXPECT_EQ(image.pixel(8, 0), c.white ? White : Black);
        // Pixel 8 is the first bit of the second byte. 0x80 there means bits run from the most
        // significant, and 1 is white.
        EXPECT_EQ(image.row(0)[1], c.white ? 0x80 : 0x00) << "MSB first, 1 = white";
    }
}

TEST(Image, IntersectIsEmptyWhenDisjoint)
{
    const Rect a {0, 0, 10, 10};
    const Rect r = intersect(a, {5, -5, 20, 3});
    EXPECT_EQ((std::array {r.left, r.top, r.right, r.bottom}), (std::array {5, 0, 10, 3}));
    // Rectangles that share only an edge, or have zero width, intersect to empty because right and
    // bottom are exclusive.
    EXPECT_TRUE(intersect(a, {10, 0, 20, 10}).empty());
    EXPECT_TRUE(intersect(a, {3, 3, 3, 8}).empty());
}

TEST(FillRect, ExcludesRightAndBottomAndClips)
{
    Image image = art::image({"....", "....", "...."});
    fillRect(image, {1, 0, 3, 2}, rgb(255, 0, 0));
    // This fill clips to the single pixel (3, 2), and the next one, starting from -5, clips to (0,
    // 0).
    fillRect(image, {3, 2, 10, 10}, Black);
    fillRect(image, {-5, -5, 1, 1}, rgb(0, 0, 255));
    fillRect(image, {2, 2, 1, 3}, Black); // inverted: nothing
    EXPECT_EQ(art::rows(image), art::rows({"brr.", ".rr.", "...#"}));
}

TEST(FillRect, MonoSpansCrossByteBoundaries)
{
    for (int left = 0; left < 20; ++left) {
        for (int right = left; right <= 44; right += 3) {
            Image image(40, 1, Format::Mono1);
            fillRect(image, {left, 0, right, 1}, White);
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(image.pixel(x, 0), x >= left && x < right ? White : Black)
                    << left << ".." << right << " at " << x;
            // A row of 40 one-bit pixels fills bytes 0 to 4 of its 8-byte stride, so bytes 5 to 7
            // are padding.
            EXPECT_EQ(image.row(0)[5] | image.row(0)[6] | image.row(0)[7], 0)
                << "padding stays clear";
        }
    }
}
