/*
 * Tests the line-art cleaning: otsuThreshold on chosen histograms, removeSpecksAndHoles on drawn
 * pictures, and cleanLineArt on grey, transparent, plain and coloured input in several source
 * layouts. The last test defines the expected output as one threshold for the whole picture
 * followed by speck and hole removal. It requires the same pixels from cleaning split into bands
 * for threads, and from LineArtCleaning fed a few rows at a time in place. Argb keeps a test
 * picture in packed memory and passes it to cleanLineArt as SourceRows.
 */
#include "art.h"
#include "graphics/line_art.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace gfx;

namespace {

LuminanceHistogram HistogramOf(std::initializer_list<std::pair<int, std::uint32_t>> levels)
{
    LuminanceHistogram histogram {};
    for (const auto& [level, count] : levels)
        histogram[static_cast<std::size_t>(level)] = count;
    return histogram;
}

// Grey pixels as B, G, R, A rows (alpha 255 unless given).
struct Argb {
    int width, height;
    std::vector<std::uint8_t> bytes;
    // Every byte starts at level, then each fourth byte, the alpha, is set to 255.
    Argb(int w, int h, std::uint8_t level)
        : width(w)
        , height(h)
        , bytes(static_cast<std::size_t>(w) * h * 4, level)
    {
        for (std::size_t i = 3; i < bytes.size(); i += 4)
            bytes[i] = 255;
    }
    void set(int x, int y, std::uint8_t level, std::uint8_t alpha = 255)
    {
        // Rows are packed at 4 bytes per pixel, so the offset is (y * width + x) * 4.
        std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
        p[0] = p[1] = p[2] = level;
        p[3] = alpha;
    }
    Image cleaned(SourceLayout layout = SourceLayout::Argb32) const
    {
        Image out(width, height, Format::Colour32);
        cleanLineArt(
            {bytes.data(), static_cast<std::size_t>(width) * 4, width, height, layout}, out);
        return out;
    }
};

} // namespace

TEST(LineArt, OtsuSplitsBetweenTheModesAndKeepsPlainPicturesWhole)
{
    const struct {
        const char* name;
        LuminanceHistogram histogram;
        int lowest, highest; // the threshold lies in lowest..highest
    } cases[] = {
        {"ink and paper", HistogramOf({{20, 1000}, {235, 9000}}), 21, 224},
        {"grey ink on light paper", HistogramOf({{120, 500}, {130, 500}, {250, 9000}}), 131, 224},
        // Lines drawn in light grey must still count as lines.
        {"light lines", HistogramOf({{200, 100}, {255, 10000}}), 201, 224},
        {"plain white", HistogramOf({{255, 10000}}), 0, 224},
        {"white with JPEG noise", HistogramOf({{250, 100}, {253, 300}, {255, 9600}}), 0, 224},
        {"plain light grey", HistogramOf({{240, 10000}}), 0, 240},
        {"plain black", HistogramOf({{0, 10000}}), 1, 255},
    };
    // In the plain definition pixels below the threshold turn black. So plain white and plain
    // light grey need a threshold at or below their level to stay white, plain black needs one
    // above 0, and light lines at 200 need at least 201.
    for (const auto& c : cases) {
        const int t = otsuThreshold(c.histogram);
        EXPECT_GE(t, c.lowest) << c.name;
        EXPECT_LE(t, c.highest) << c.name;
    }
}

TEST(LineArt, RemovesSpecksAndHolesButKeepsLinesAndAreas)
{
    const struct {
        const char* name;
        std::vector<std::string_view> before, after;
    } cases[] = {
        {"a speck of 4 goes, a diagonal line of 9 stays",
            {"............", ".##.#.......", ".##..#......", "......#.....", ".......#....",
                "........#...", ".........#..", "........#...", ".......#....", "......#.....",
                "............"},
            {"............", "....#.......", ".....#......", "......#.....", ".......#....",
                "........#...", ".........#..", "........#...", ".......#....", "......#.....",
                "............"}},
        {"a hole of 2 in a thick line goes, an area of 9 inside a frame stays",
            {"########.......", "###..###.#####.", "########.#...#.", ".........#...#.",
                ".........#...#.", ".........#####.", "..............."},
            {"########.......", "########.#####.", "########.#...#.", ".........#...#.",
                ".........#...#.", ".........#####.", "..............."}},
    };
    // The diagonal line keeps its 9 pixels although they touch only at corners, so diagonal
    // neighbours count as joined. A 4-pixel speck and a 2-pixel hole go, while the 3 by 3 white
    // area of 9 stays.
    for (const auto& c : cases) {
        Image picture(static_cast<int>(c.before[0].size()), static_cast<int>(c.before.size()),
            Format::Colour32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, c.before[y][x] == '#' ? Black : White);
        removeSpecksAndHoles(picture);
        std::vector<std::string> expected(c.after.begin(), c.after.end());
        EXPECT_EQ(art::rows(picture), expected) << c.name;
    }
}

TEST(LineArt, GreyEdgesJoinTheLineAndTransparencyIsWhite)
{
    // A 3-pixel dark line with grey anti-aliased edges, beside a transparent
    // patch whose colour (black) must not show.
    Argb picture(20, 12, 255);
    // Levels 60, 30, 0 and 40 in columns 5 to 8 must all turn black, while 245 in column 9 stays
    // white.
    for (int y = 0; y < 12; ++y) {
        picture.set(5, y, 60);
        picture.set(6, y, 30);
        picture.set(7, y, 0);
        picture.set(8, y, 40);
        picture.set(9, y, 245);
        for (int x = 12; x < 18; ++x)
            picture.set(x, y, 0, y < 6 ? 0 : 255); // the lower half is a black bar
    }
    const Image out = picture.cleaned();
    for (int y = 0; y < 12; ++y) {
        std::string row;
        for (int x = 0; x < 20; ++x)
            row += out.pixel(x, y) == Black ? '#' : out.pixel(x, y) == White ? '.' : '?';
        EXPECT_EQ(row, y < 6 ? ".....####..........." : ".....####...######..") << "row " << y;
    }
}

TEST(LineArt, PlainPicturesStayPlainInEveryLayout)
{
    const std::vector<std::uint8_t> white(64 * 64 * 4, 255);
    const std::vector<std::uint8_t> grey(64 * 64, 238);
    const struct {
        const std::uint8_t* bytes;
        std::size_t stride;
        SourceLayout layout;
    } cases[] = {
        {white.data(), 64 * 4, SourceLayout::Rgb32},
        {white.data(), 64 * 4, SourceLayout::Argb32},
        {grey.data(), 64, SourceLayout::Grey8},
    };
    for (const auto& c : cases) {
        Image out(64, 64, Format::Colour32);
        // A black pixel placed first shows that cleanLineArt overwrites every output pixel, not
        // only those it turns black.
        out.setPixel(3, 3, Black);
        cleanLineArt({c.bytes, c.stride, 64, 64, c.layout}, out);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(out.pixel(x, y), White) << static_cast<int>(c.layout);
    }
}

// An image's own pixels cleaned where they lie: red is lighter than blue, so
// with the channels read in the right order only the blue half turns black.
TEST(LineArt, AnImagesOwnPixelsAreReadInTheirChannelOrder)
{
    Image picture(32, 16, Format::Colour32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, x < 16 ? rgb(255, 0, 0) : rgb(0, 0, 255));
    // Source and output are the same bytes, so the image is cleaned where it lies.
    cleanLineArt({picture.bytes(), picture.stride(), 32, 16, SourceLayout::Colour32}, picture);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(picture.pixel(3, y), White) << y;
        EXPECT_EQ(picture.pixel(28, y), Black) << y;
    }
}

// The cleaning split among threads, or taken a few rows at a time in place
// (as a decoder hands them over), against the plain definition: one
// threshold for the whole picture, then specks and holes removed. The ink
// darkens halfway down, so the threshold guessed from the first rows is not
// the picture's; rings and noise cross every band's edge.
TEST(LineArt, ThreadsAndRowsTakenInPiecesGiveThePlainResult)
{
    const int width = 203;
    const int height = 157;
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(width) * height, 250);
    std::uint32_t seed = 11;
    const auto random = [&seed](std::uint32_t below) {
        // A fixed linear congruential generator gives the same picture on every run.
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % below;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = x % 50 - 25;
            const int dy = y % 40 - 20;
            const int ring = dx * dx + dy * dy;
            std::uint8_t& level = levels[static_cast<std::size_t>(y) * width + x];
            // Rings of ink around points every 50 columns and 40 rows, at 170 in the top half and
            // 20 in the bottom half, on paper at 250.
            if (ring >= 150 && ring < 260) level = y < height / 2 ? 170 : 20;
            // About one pixel in twenty takes a random level, scattering specks and holes over
            // every band edge.
            if (random(20) == 0) level = static_cast<std::uint8_t>(random(256));
        }
    Argb picture(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.set(x, y, levels[static_cast<std::size_t>(y) * width + x]);

    // The reference threshold uses only pixels where x and y share parity, a checkerboard half of
    // the picture. The expected rows require cleanLineArt to arrive at this same threshold.
    LuminanceHistogram checkerboard {};
    for (int y = 0; y < height; ++y)
        for (int x = y & 1; x < width; x += 2)
            ++checkerboard[levels[static_cast<std::size_t>(y) * width + x]];
    const int threshold = otsuThreshold(checkerboard);
    Image plain(width, height, Format::Colour32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            plain.setPixel(
                x, y, levels[static_cast<std::size_t>(y) * width + x] < threshold ? Black : White);
    removeSpecksAndHoles(plain);
    const std::vector<std::string> expected = art::rows(plain);

    const SourceRows rows {picture.bytes.data(), static_cast<std::size_t>(width) * 4, width, height,
        SourceLayout::Argb32};
    // height + 5 asks for more bands than there are rows.
    for (const int bands : {1, 2, 3, 7, height + 5}) {
        Image out(width, height, Format::Colour32);
        cleanLineArt(rows, out, bands);
        EXPECT_EQ(art::rows(out), expected) << bands << " bands";
    }
    for (const int piece : {1, 5, 64}) {
        Image out(width, height, Format::Colour32);
        // out begins as a copy of the source bytes and is also read as the source, so each piece
        // is overwritten where it was read.
        std::memcpy(out.bytes(), picture.bytes.data(), picture.bytes.size());
        const SourceRows own {out.bytes(), out.stride(), width, height, SourceLayout::Argb32};
        LineArtCleaning cleaning(out);
        while (cleaning.rowsTaken() < height)
            cleaning.takeRows(own, cleaning.rowsTaken() + piece);
        cleaning.finish();
        EXPECT_EQ(art::rows(out), expected) << "rows taken " << piece << " at a time";
    }
}
