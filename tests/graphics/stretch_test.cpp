/*
 * Tests stretchBlackOnWhite, which scales a source rectangle onto a destination rectangle and
 * merges each group of source pixels by AND, so black wins when shrinking. Fixed cases cover
 * enlarging, shrinking, clipping and drawing within one image. Thin lines must survive halving,
 * quartering and thumbnails placed by thumbnailRect. referenceStretch, the mapping pixel by pixel,
 * is compared with the real routine on random pictures.
 */
#include "art.h"
#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace gfx;

namespace {

// Per destination pixel: the source pixels [floor(i*s/d), max(that+1, floor((i+1)*s/d))),
// clipped, merged by AND after conversion; nothing when none of them exists.
void referenceStretch(
    Image& dest, Rect dr, const Image& source, Rect sr, const BlitColours& colours)
{
    // Worked for 3 source columns onto 5: i = 0 to 4 give [0,1), [0,1), [1,2), [1,2), [2,3), the
    // 0,0,1,1,2 of the enlarging test. The max gives each destination pixel at least one source
    // pixel, and 64-bit values keep i * s from overflowing.
    auto range = [](std::int64_t i, std::int64_t d, std::int64_t s) {
        const std::int64_t first = i * s / d;
        return std::pair {first, std::max(first + 1, (i + 1) * s / d)};
    };
    for (int j = 0; j < dr.height(); ++j) {
        for (int i = 0; i < dr.width(); ++i) {
            if (!dest.bounds().contains(dr.left + i, dr.top + j)) continue;
            const auto [x0, x1] = range(i, dr.width(), sr.width());
            const auto [y0, y1] = range(j, dr.height(), sr.height());
            bool any = false;
            // All bits are set, so the first AND leaves the first converted colour as it is.
            Colour merged = ~Colour {0};
            for (std::int64_t y = y0; y < y1; ++y) {
                for (std::int64_t x = x0; x < x1; ++x) {
                    bool ok = false;
                    const Colour s = source.pixel(
                        sr.left + static_cast<int>(x), sr.top + static_cast<int>(y), &ok);
                    if (!ok) continue;
                    any = true;
                    // A one-bit destination takes white from a one-bit source's white bit or from
                    // a colour equal to sourceBackground. A colour destination turns a one-bit
                    // source's white and black into destBackground and destText.
                    if (dest.isMono())
                        merged &= (source.isMono() ? s == White : s == colours.sourceBackground)
                            ? White
                            : Black;
                    else
                        merged &= source.isMono()
                            ? (s == White ? colours.destBackground : colours.destText)
                            : s;
                }
            }
            // With no source pixel in range, the destination pixel keeps its colour.
            if (any) dest.setPixel(dr.left + i, dr.top + j, merged);
        }
    }
}

// The thumbnail's rectangle inside 128 x 128, as the drawing file writer places it.
Rect thumbnailRect(int w, int h)
{
    // The longer side spans 128 and the other side is scaled alike, 0.0078125 being 1 / 128. For
    // 256 x 99: 99 / 2 + 0.49 = 49.99, cut to 49, so top = (128 - 49) / 2 = 39 and bottom = 88. A
    // square takes the else branch and spans all 128.
    Rect r {0, 0, 128, 128};
    if (w > h) {
        const int height = static_cast<int>(h / (w * 0.0078125) + 0.49f);
        r.top = (128 - height) / 2;
        r.bottom = r.top + height;
    } else {
        const int width = static_cast<int>(w / (h * 0.0078125) + 0.49f);
        r.left = (128 - width) / 2;
        r.right = r.left + width;
    }
    return r;
}

int blackCount(const Image& image, Rect r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += image.pixel(x, y) == Black;
    return count;
}

} // namespace

TEST(Stretch, TwoByTwoWithOneBlackShrinksToBlack)
{
    for (int corner = 0; corner < 4; ++corner) {
        for (const Format format : {Format::Colour32, Format::Mono1}) {
            Image source = art::image({"..", ".."});
            source.setPixel(corner % 2, corner / 2, Black);
            Image dest = art::image({"."}, format);
            // Shrinking 2 by 2 to 1 ANDs all four pixels, so one black corner decides the result.
            stretchBlackOnWhite(dest, {0, 0, 1, 1}, source, {0, 0, 2, 2});
            EXPECT_EQ(dest.pixel(0, 0), Black) << corner;
        }
    }
}

TEST(Stretch, EnlargingRepeatsAndShrinkingMergesEachAxis)
{
    const Image source = art::image({"r.#", "gby"});
    struct Case {
        Rect dest;
        std::initializer_list<std::string_view> expected;
    };
    // Worked for 2 rows onto 3: j = 0, 1, 2 take source rows 0, 0, 1, giving the last case. Onto 2
    // columns from 3, column 1 merges source columns 1 and 2.
    const Case cases[] = {
        {{0, 0, 6, 4}, {"rr..##", "rr..##", "ggbbyy", "ggbbyy"}},
        {{0, 0, 5, 2}, {"rr..#", "ggbby"}}, // 3 -> 5 takes 0,0,1,1,2
        {{0, 0, 1, 2}, {"#", "#"}},
        {{0, 0, 2, 1}, {"##"}}, // red AND green, and the rest, are black
        {{0, 0, 3, 3}, {"r.#", "r.#", "gby"}},
    };
    for (const Case& c : cases) {
        Image dest(c.dest.width(), c.dest.height(), Format::Colour32);
        stretchBlackOnWhite(dest, c.dest, source, source.bounds());
        EXPECT_EQ(art::rows(dest), art::rows(c.expected))
            << c.dest.width() << "x" << c.dest.height();
    }
}

TEST(Stretch, OnePixelLinesSurviveHalfAndQuarter)
{
    const int size = 64;
    for (const int scale : {2, 4}) {
        // A line at offset must land exactly on offset / scale; for example, offset 7 at a quarter
        // lands on 1.
        const int target = size / scale;
        for (int offset = 0; offset < size; ++offset) {
            for (const bool vertical : {false, true}) {
                Image picture(size, size, Format::Colour32);
                fillRect(picture, picture.bounds(), White);
                fillRect(picture,
                    vertical ? Rect {offset, 0, offset + 1, size}
                             : Rect {0, offset, size, offset + 1},
                    Black);
                for (const Format format : {Format::Colour32, Format::Mono1}) {
                    Image dest(target, target, format);
                    stretchBlackOnWhite(dest, dest.bounds(), picture, picture.bounds());
                    Image expected(target, target, format);
                    fillRect(expected, expected.bounds(), White);
                    const int line = offset / scale;
                    fillRect(expected,
                        vertical ? Rect {line, 0, line + 1, target}
                                 : Rect {0, line, target, line + 1},
                        Black);
                    ASSERT_EQ(art::rows(dest), art::rows(expected))
                        << "1/" << scale << " offset " << offset
                        << (vertical ? " vertical" : " horizontal");
                }
            }
        }
    }
}

TEST(Stretch, ThumbnailKeepsLinesAndWhite)
{
    struct Case {
        int w, h;
        Rect expected;
    };
    const Case cases[] = {
        {256, 128, {0, 32, 128, 96}},
        {100, 300, {42, 0, 85, 128}},
        {128, 127, {0, 0, 128, 127}},
        {256, 99, {0, 39, 128, 88}},
        {300, 300, {0, 0, 128, 128}},
        {100, 100, {0, 0, 128, 128}},
    };
    for (const Case& c : cases) {
        const Rect rect = thumbnailRect(c.w, c.h);
        ASSERT_EQ((std::array {rect.left, rect.top, rect.right, rect.bottom}),
            (std::array {c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << c.w << "x" << c.h;
        for (const bool vertical : {false, true}) {
            for (const int offset : {0, 1, 37, vertical ? c.w - 1 : c.h - 1}) {
                Image picture(c.w, c.h, Format::Colour32);
                fillRect(picture, picture.bounds(), White);
                fillRect(picture,
                    vertical ? Rect {offset, 0, offset + 1, c.h}
                             : Rect {0, offset, c.w, offset + 1},
                    Black);
                Image thumbnail(128, 128, Format::Mono1);
                // Starting white means any black found came from the stretch.
                fillRect(thumbnail, thumbnail.bounds(), White);
                stretchBlackOnWhite(thumbnail, rect, picture, picture.bounds());

                // The line crosses the whole rectangle: one pixel thick when shrunk, at
                // most two when enlarged; everything else stays white.
                const int along = vertical ? rect.height() : rect.width();
                // Enlarging happens only when the picture's size across the line is under 128,
                // where one source pixel may cover two thumbnail pixels.
                const int thickest = (vertical ? c.w : c.h) < 128 ? 2 : 1;
                int total = 0;
                for (int k = 0; k < along; ++k) {
                    // Each strip is one thumbnail row or column inside rect, crossing the line
                    // once.
                    const Rect strip = vertical ? Rect {0, rect.top + k, 128, rect.top + k + 1}
                                                : Rect {rect.left + k, 0, rect.left + k + 1, 128};
                    const int black = blackCount(thumbnail, strip);
                    ASSERT_TRUE(black >= 1 && black <= thickest)
                        << c.w << "x" << c.h << (vertical ? " vertical " : " horizontal ")
                        << offset;
                    total += black;
                }
                EXPECT_EQ(blackCount(thumbnail, rect), total)
                    << "nothing black outside the rectangle";
                EXPECT_EQ(blackCount(thumbnail, thumbnail.bounds()), total);
            }
        }
    }
}

TEST(Stretch, NonWhiteAreasTurnBlackInMono)
{
    const Image picture = art::image({"..rr", "..ry", "....", "...."});
    Image thumbnail(2, 2, Format::Mono1);
    stretchBlackOnWhite(thumbnail, thumbnail.bounds(), picture, picture.bounds());
    // Each 2 x 2 block merges into one pixel. Only the top-right block has non-white pixels, so
    // only that pixel turns black.
    EXPECT_EQ(art::rows(thumbnail), art::rows({".#", ".."}));
}

TEST(Stretch, ClipsWhileKeepingTheMapping)
{
    const Image source = art::image({"rgby"});
    Image dest = art::image({"...."});
    // Eight destination columns from four double each source column, starting at -2. Red falls
    // outside, and green and blue fill 0 to 3.
    stretchBlackOnWhite(dest, {-2, 0, 6, 1}, source, source.bounds());
    EXPECT_EQ(art::rows(dest), art::rows({"ggbb"})) << "destination partly outside";

    dest = art::image({"...."});
    // The source starts two columns before the image. With no pixels there, destination pixels 0
    // and 1 keep their white.
    stretchBlackOnWhite(dest, dest.bounds(), source, {-2, 0, 2, 1});
    EXPECT_EQ(art::rows(dest), art::rows({"..rg"})) << "source partly outside";

    dest = art::image({"...."});
    stretchBlackOnWhite(dest, {0, 0, 4, -1}, source, source.bounds());
    // Right below left here, like bottom above top just before, draws nothing.
    stretchBlackOnWhite(dest, {0, 0, 4, 1}, source, {4, 0, 0, 1});
    EXPECT_EQ(art::rows(dest), art::rows({"...."})) << "negative sizes do nothing";
}

TEST(Stretch, MatchesPixelByPixelReference)
{
    std::mt19937 rng(3);
    const std::vector<Colour> palette {White, White, Black, rgb(255, 0, 0), rgb(0x0F, 0xF0, 0x3C)};
    const Format formats[] = {Format::Colour32, Format::Mono1};
    for (int round = 0; round < 500; ++round) {
        const Format sourceFormat = formats[rng() % 2];
        const Format destFormat = formats[rng() % 2];
        auto size = [&](unsigned limit) { return 1 + static_cast<int>(rng() % limit); };
        auto origin = [&]() { return static_cast<int>(rng() % 12) - 4; };
        const Image source = art::random(rng, size(20), size(20), sourceFormat, palette);
        Image ours = art::random(rng, size(20), size(20), destFormat, palette);
        const Rect sr {origin(), origin(), 0, 0};
        const Rect sourceRect {sr.left, sr.top, sr.left + size(25), sr.top + size(25)};
        const Rect destRect {origin(), origin(), 0, 0};
        const Rect dr {
            destRect.left, destRect.top, destRect.left + size(25), destRect.top + size(25)};
        const BlitColours colours {round % 3 ? White : Black, rgb(1, 2, 3), rgb(0xF0, 0xF0, 0x0F)};
        Image expected = ours;
        referenceStretch(expected, dr, source, sourceRect, colours);
        stretchBlackOnWhite(ours, dr, source, sourceRect, colours);
        ASSERT_EQ(art::rows(ours), art::rows(expected)) << "round " << round;
    }
}

TEST(Stretch, WithinOneImage)
{
    Image image = art::image({"rg..", "by.."});
    // The source row rg is stretched onto the same image. Writing left to right while reading
    // would already have turned g at (1, 0) into r, so rrgg shows the source is read as it stood
    // before the call.
    stretchBlackOnWhite(image, {0, 0, 4, 2}, image, {0, 0, 2, 1});
    EXPECT_EQ(art::rows(image), art::rows({"rrgg", "rrgg"}));
}
