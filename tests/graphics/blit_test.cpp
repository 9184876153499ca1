/*
 * Tests blit, the raster copy with Copy, And and Paint operators between 32-bit colour and 1-bit
 * mono images. A pixel-by-pixel reference spells out the expected rules: clipping to both images,
 * mono conversion through BlitColours, bitwise operators on stored colours. Hundreds of random
 * blits must match it exactly. Fixed cases pin the operators and the meaning of the three
 * BlitColours.
 */
#include "art.h"
#include "graphics/raster.h"

#include <gtest/gtest.h>

using namespace gfx;

namespace {

const Colour Red = rgb(255, 0, 0);

// Pixel-by-pixel blit from an untouched copy of the source.
void referenceBlit(Image& dest, int dx, int dy, int w, int h, const Image& sourceImage, int sx,
    int sy, RasterOp op, const BlitColours& colours)
{
    // Copying the source first lets the reference take the same image as source and destination
    // and still read the pixels as they were before the blit.
    const Image source = sourceImage;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool inSource = false, inDest = false;
            const Colour s = source.pixel(sx + x, sy + y, &inSource);
            const Colour d = dest.pixel(dx + x, dy + y, &inDest);
            // Pixels outside either image are skipped: this is the clipping blit must match.
            if (!inSource || !inDest) continue;
            if (dest.isMono()) {
                // For a mono destination, a mono source is white where it is white, and a colour
                // source is white only where it equals sourceBackground; And and Paint then act as
                // boolean and/or on white.
                const bool sb = source.isMono() ? s == White : s == colours.sourceBackground;
                const bool db = d == White;
                const bool r = op == RasterOp::Copy ? sb
                    : op == RasterOp::And           ? (sb && db)
                                                    : (sb || db);
                dest.setPixel(dx + x, dy + y, r ? White : Black);
            } else {
                // A mono source on a colour destination maps white to destBackground and black to
                // destText.
                const Colour sc = source.isMono()
                    ? (s == White ? colours.destBackground : colours.destText)
                    : s;
                // Colour And and Paint work bit by bit on the stored values, not on channels.
                const Colour r = op == RasterOp::Copy ? sc
                    : op == RasterOp::And             ? (sc & d)
                                                      : (sc | d);
                dest.setPixel(dx + x, dy + y, r);
            }
        }
    }
}

} // namespace

TEST(Blit, OperatorsWorkOnStoredBits)
{
    struct Case {
        RasterOp op;
        Colour source, dest, result;
    };
    // Worked numbers: And gives F0&3C = 30, 0F&3C = 0C, FF&00 = 00; Paint gives F0|0C = FC, 0F|30
    // = 3F, 00|01 = 01.
    for (const Case& c : {Case {RasterOp::Copy, rgb(1, 2, 3), White, rgb(1, 2, 3)},
             Case {RasterOp::And, rgb(0xF0, 0x0F, 0xFF), rgb(0x3C, 0x3C, 0x00),
                 rgb(0x30, 0x0C, 0x00)},
             Case {RasterOp::Paint, rgb(0xF0, 0x0F, 0x00), rgb(0x0C, 0x30, 0x01),
                 rgb(0xFC, 0x3F, 0x01)}}) {
        Image source(1, 1, Format::Colour32), dest(1, 1, Format::Colour32);
        source.setPixel(0, 0, c.source);
        dest.setPixel(0, 0, c.dest);
        blit(dest, 0, 0, 1, 1, source, 0, 0, c.op);
        EXPECT_EQ(dest.pixel(0, 0), c.result) << static_cast<int>(c.op);
    }
}

TEST(Blit, ConvertsBetweenColourAndMono)
{
    const Image colour = art::image({".#r", "yb."});
    Image mono(3, 2, Format::Mono1);
    // With default colours only white pixels become white; red, yellow and blue all turn black.
    blit(mono, 0, 0, 3, 2, colour, 0, 0);
    EXPECT_EQ(art::rows(mono), art::rows({".##", "##."})) << "only the background colour is white";

    blit(mono, 0, 0, 3, 2, colour, 0, 0, RasterOp::Copy, {Red, White, Black});
    EXPECT_EQ(art::rows(mono), art::rows({"##.", "###"})) << "a red background makes red white";

    Image back(3, 2, Format::Colour32);
    // The colours are sourceBackground, destBackground and destText in that order; the mono
    // source's white becomes blue and its black yellow.
    blit(back, 0, 0, 3, 2, mono, 0, 0, RasterOp::Copy, {White, rgb(0, 0, 255), rgb(255, 255, 0)});
    EXPECT_EQ(art::rows(back), art::rows({"yyb", "yyy"}))
        << "1 is the destination background, 0 its text";
}

TEST(Blit, MatchesPixelByPixelReferenceWhenClipped)
{
    std::mt19937 rng(11);
    const std::vector<Colour> palette {White, Black, Red, rgb(0x12, 0x34, 0x56)};
    const Format formats[] = {Format::Colour32, Format::Mono1};
    for (int round = 0; round < 600; ++round) {
        const Format sourceFormat = formats[rng() % 2];
        const Format destFormat = formats[rng() % 2];
        Image source = art::random(rng, 1 + static_cast<int>(rng() % 45),
            1 + static_cast<int>(rng() % 6), sourceFormat, palette);
        Image ours = art::random(rng, 1 + static_cast<int>(rng() % 45),
            1 + static_cast<int>(rng() % 6), destFormat, palette);
        auto coordinate
            = [&](int span) { return static_cast<int>(rng() % static_cast<unsigned>(span)) - 8; };
        const int dx = coordinate(50), dy = coordinate(12), sx = coordinate(50),
                  sy = coordinate(12);
        const int w = coordinate(60), h = coordinate(20);
        const auto op = static_cast<RasterOp>(rng() % 3);
        // Alternates the source background between white and red across rounds.
        const BlitColours colours {round % 2 ? White : Red, rgb(0, 0, 255), rgb(255, 255, 0)};
        Image expected = ours;
        referenceBlit(expected, dx, dy, w, h, source, sx, sy, op, colours);
        blit(ours, dx, dy, w, h, source, sx, sy, op, colours);
        // ASSERT stops at the first round that differs, naming it.
        ASSERT_EQ(art::rows(ours), art::rows(expected)) << "round " << round;
    }
}

TEST(Blit, OverlappingBlitWithinOneImageReadsTheOriginal)
{
    std::mt19937 rng(5);
    const std::vector<Colour> palette {White, Black, Red};
    const std::pair<int, int> shifts[]
        = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {3, 2}, {-2, -3}, {9, -1}};
    for (const Format format : {Format::Colour32, Format::Mono1}) {
        for (const auto& [shiftX, shiftY] : shifts) {
            for (const RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Paint}) {
                Image ours = art::random(rng, 20, 8, format, palette);
                Image expected = ours;
                // Passing expected as both source and destination works because the reference
                // copies the source first; shifts in every direction catch copying rows or pixels
                // in the wrong order.
                referenceBlit(expected, 2 + shiftX, 2 + shiftY, 12, 5, expected, 2, 2, op, {});
                blit(ours, 2 + shiftX, 2 + shiftY, 12, 5, ours, 2, 2, op);
                EXPECT_EQ(art::rows(ours), art::rows(expected)) << shiftX << "," << shiftY;
            }
        }
    }
}
