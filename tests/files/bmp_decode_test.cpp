#include "files/drawing_format.h"
#include "files/le_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// A picture with `colours` distinct colours in blocks, odd width so rows need padding.
std::vector<Rgb> SourcePixels(int width, int height, int colours)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int c = ((x / 3) + (y / 2) * 5) % colours;
            pixels.push_back({static_cast<std::uint8_t>(c * 37 % 256),
                static_cast<std::uint8_t>(255 - c * 11), static_cast<std::uint8_t>(c * 90 % 256)});
        }
    return pixels;
}

std::vector<std::uint8_t> PixelBytes(const DecodedPicture& picture)
{
    return {picture.pixels.begin(), picture.pixels.end()};
}

void ExpectPixels(const DecodedPicture& picture, const std::vector<Rgb>& expected, int width)
{
    ASSERT_EQ(picture.pixels.size(), expected.size() * 4);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::uint8_t* p = &picture.pixels[4 * i];
        ASSERT_TRUE(
            p[0] == expected[i].b && p[1] == expected[i].g && p[2] == expected[i].r && p[3] == 0)
            << "pixel " << i % width << "," << i / width;
    }
}

class ImageMagickBmp : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pintora-bmp-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes the pixels as a PPM and has ImageMagick convert it with `arguments`.
    std::vector<std::uint8_t> Convert(
        const std::vector<Rgb>& pixels, int width, int height, const std::string& arguments)
    {
        const std::string source = folder + "/source.ppm";
        const std::string target = folder + "/made.bmp";
        {
            std::ofstream ppm(source, std::ios::binary);
            ppm << "P6\n" << width << " " << height << "\n255\n";
            for (const Rgb& p : pixels)
                ppm.put(static_cast<char>(p.r))
                    .put(static_cast<char>(p.g))
                    .put(static_cast<char>(p.b));
        }
        // The arguments end with the output format, e.g. "BMP3:", which prefixes the name.
        const std::string run = "convert '" + source + "' " + arguments + "'" + target + "'";
        if (std::system(run.c_str()) != 0) ADD_FAILURE() << run;
        std::ifstream in(target, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string folder;
};

TEST_F(ImageMagickBmp, PicturesOfEveryKindOpenWithTheirPixels)
{
    constexpr int Width = 37, Height = 23;
    const struct {
        const char* arguments;
        int colours;
        std::uint32_t headerSize;
        int bitCount;
        std::uint32_t compression;
    } cases[] = {
        {"-type TrueColor BMP3:", 200, 40, 24, 0},
        {"-type TrueColor BMP:", 200, 124, 24, 0},
        {"-type TrueColorAlpha BMP:", 200, 124, 32, 3},
        {"-type Palette -compress None BMP3:", 40, 40, 8, 0},
        {"-type Palette BMP3:", 12, 40, 4, 0},
        {"-type Palette BMP:", 12, 124, 4, 0},
        {"-type Bilevel BMP3:", 2, 40, 1, 0},
        {"-type Palette -compress RLE BMP3:", 40, 40, 8, 1},
        {"-type Palette -compress RLE BMP:", 40, 124, 8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arguments) + " colours " + std::to_string(c.colours));
        auto source = SourcePixels(Width, Height, c.colours);
        if (c.colours == 2)
            for (Rgb& p : source)
                p = (p.r + p.g) % 2 ? Rgb {0, 0, 0} : Rgb {255, 255, 255};
        const auto file = Convert(source, Width, Height, c.arguments);
        ASSERT_GT(file.size(), 54u);
        // The test checks what it claims: the kind of file ImageMagick made.
        ASSERT_EQ(Read32(&file[14]), c.headerSize);
        ASSERT_EQ(Read16(&file[28]), c.bitCount);
        ASSERT_EQ(Read32(&file[30]), c.compression);
        DecodedPicture picture;
        ASSERT_EQ(DecodeBmp(file.data(), file.size(), 0, picture, {}), ReadFault::None);
        EXPECT_EQ(picture.width, Width);
        EXPECT_EQ(picture.height, Height);
        ExpectPixels(picture, source, Width);
    }
}

// Version 4 headers and top-down rows: made from ImageMagick's files by the test.
TEST_F(ImageMagickBmp, VersionFourHeadersAndTopDownRows)
{
    constexpr int Width = 37, Height = 23;
    const auto source = SourcePixels(Width, Height, 200);

    // A version 5 header cut to version 4: 16 bytes fewer before the pixels.
    auto v5 = Convert(source, Width, Height, "-type TrueColorAlpha BMP:");
    std::vector<std::uint8_t> v4(v5.begin(), v5.begin() + 14 + 108);
    v4.insert(v4.end(), v5.begin() + 14 + 124, v5.end());
    v4[14] = 108;
    const std::uint32_t offBits = Read32(&v5[10]) - 16;
    std::memcpy(&v4[10], &offBits, 4);
    DecodedPicture picture;
    ASSERT_EQ(DecodeBmp(v4.data(), v4.size(), 0, picture, {}), ReadFault::None);
    ExpectPixels(picture, source, Width);

    // Rows reversed and the height negated.
    auto file = Convert(source, Width, Height, "-type TrueColor BMP3:");
    const std::size_t row = (Width * 3 + 3) / 4 * 4;
    const std::size_t bits = Read32(&file[10]);
    std::vector<std::uint8_t> flipped(file.begin(), file.begin() + static_cast<long>(bits));
    for (int r = Height - 1; r >= 0; --r)
        flipped.insert(flipped.end(), file.begin() + static_cast<long>(bits + r * row),
            file.begin() + static_cast<long>(bits + (r + 1) * row));
    const std::int32_t negative = -Height;
    std::memcpy(&flipped[22], &negative, 4);
    ASSERT_EQ(DecodeBmp(flipped.data(), flipped.size(), 0, picture, {}), ReadFault::None);
    ExpectPixels(picture, source, Width);

    // The old core header is refused.
    const auto core = Convert(source, Width, Height, "BMP2:");
    ASSERT_EQ(Read32(&core[14]), 12u);
    EXPECT_EQ(DecodeBmp(core.data(), core.size(), 0, picture, {}), ReadFault::BadPicture);
}

// A BMP built by hand: header of `infoSize` bytes, then `extra` (masks or table), then rows.
std::vector<std::uint8_t> HandMade(int width, int height, int bitCount, std::uint32_t compression,
    const std::vector<std::uint8_t>& extra, const std::vector<std::uint8_t>& rows,
    std::uint32_t clrUsed = 0)
{
    std::vector<std::uint8_t> file = {'B', 'M'};
    Append32(file, 0);
    Append32(file, 0);
    Append32(file, static_cast<std::uint32_t>(14 + 40 + extra.size()));
    Append32(file, 40);
    Append32(file, static_cast<std::uint32_t>(width));
    Append32(file, static_cast<std::uint32_t>(height));
    Append16(file, 1);
    Append16(file, static_cast<std::uint32_t>(bitCount));
    Append32(file, compression);
    Append32(
        file, static_cast<std::uint32_t>(compression == 1 || compression == 2 ? rows.size() : 0));
    Append32(file, 0);
    Append32(file, 0);
    Append32(file, clrUsed);
    Append32(file, 0);
    file.insert(file.end(), extra.begin(), extra.end());
    file.insert(file.end(), rows.begin(), rows.end());
    return file;
}

std::vector<std::uint8_t> GreyTable(int entries)
{
    std::vector<std::uint8_t> table;
    for (int i = 0; i < entries; ++i)
        table.insert(table.end(),
            {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(i * 16),
                static_cast<std::uint8_t>(i * 16), 0});
    return table;
}

// Indices 0..15 as greys (index * 16), one row a string, top row first.
void ExpectGreys(const DecodedPicture& picture, const std::vector<std::string>& rows)
{
    ASSERT_EQ(picture.height, static_cast<int>(rows.size()));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const int index = c <= '9' ? c - '0' : c - 'a' + 10;
            EXPECT_EQ(
                picture.pixels[4 * (static_cast<std::size_t>(y) * picture.width + x)], index * 16)
                << x << "," << y;
        }
}

TEST(HandMadeBmp, RunLengthRowsWithRunsAbsoluteRunsAndDeltas)
{
    // RLE8, 5 x 3, bottom row first: a run, an absolute run, a delta, end of picture.
    const std::vector<std::uint8_t> rle8 = {
        3, 1, 0, 3, 2, 3, 4, 0, // row 0: 1 1 1, then absolute 2 3 4 (padded)
        0, 0, // end of line
        0, 2, 2, 1, // delta: 2 right, 1 up (row 2, x 2)
        2, 9, 0, 1, // 9 9, end of picture
    };
    DecodedPicture picture;
    auto file = HandMade(5, 3, 8, 1, GreyTable(16), rle8, 16);
    ASSERT_EQ(DecodeBmp(file.data(), file.size(), 0, picture, {}), ReadFault::None);
    ExpectGreys(picture, {"00990", "00000", "11123"});

    // RLE4, 6 x 2: nibble runs alternate, absolute runs pad to 16 bits.
    const std::vector<std::uint8_t> rle4 = {
        5, 0x12, 0, 0, // row 0: 1 2 1 2 1, end of line
        0, 3, 0xab, 0xc0, 3, 0x77, 0, 1, // row 1: absolute a b c, then 7 7 7
    };
    file = HandMade(6, 2, 4, 2, GreyTable(16), rle4, 16);
    ASSERT_EQ(DecodeBmp(file.data(), file.size(), 0, picture, {}), ReadFault::None);
    ExpectGreys(picture, {"abc777", "121210"});

    // Runs that overflow their row are cut off, and hostile deltas go nowhere.
    const std::vector<std::uint8_t> wild = {255, 5, 0, 2, 255, 255, 255, 6, 0, 1};
    file = HandMade(4, 2, 8, 1, GreyTable(16), wild, 16);
    ASSERT_EQ(DecodeBmp(file.data(), file.size(), 0, picture, {}), ReadFault::None);
    ExpectGreys(picture, {"0000", "5555"});
}

TEST(HandMadeBmp, SixteenBitAndBitFields)
{
    // 16 bits, 5-5-5 by default: one white, one pure red pixel.
    std::vector<std::uint8_t> rows = {0xFF, 0x7F, 0x00, 0x7C};
    auto file = HandMade(2, 1, 16, 0, {}, rows);
    DecodedPicture picture;
    ASSERT_EQ(DecodeBmp(file.data(), file.size(), 0, picture, {}), ReadFault::None);
    EXPECT_EQ(PixelBytes(picture), (std::vector<std::uint8_t> {255, 255, 255, 0, 0, 0, 255, 0}));

    // 5-6-5 bit fields after a 40-byte header: pure green.
    std::vector<std::uint8_t> masks;
    Append32(masks, 0xF800);
    Append32(masks, 0x07E0);
    Append32(masks, 0x001F);
    rows = {0xE0, 0x07, 0, 0};
    file = HandMade(1, 1, 16, 3, masks, rows);
    ASSERT_EQ(DecodeBmp(file.data(), file.size(), 0, picture, {}), ReadFault::None);
    EXPECT_EQ(PixelBytes(picture), (std::vector<std::uint8_t> {0, 255, 0, 0}));
}

TEST(HandMadeBmp, IndicesPastTheColourTableAreBlack)
{
    auto file = HandMade(2, 1, 8, 0, GreyTable(2), {1, 200, 0, 0}, 2);
    DecodedPicture picture;
    ASSERT_EQ(DecodeBmp(file.data(), file.size(), 0, picture, {}), ReadFault::None);
    EXPECT_EQ(PixelBytes(picture), (std::vector<std::uint8_t> {16, 16, 16, 0, 0, 0, 0, 0}));
}

} // namespace

namespace {

// A few bytes of run-length data may claim a picture of half a gigabyte; when
// the memory is not there the picture is refused, never the program ended.
TEST(HandMadeBmp, APictureTooLargeForTheMemoryIsRefused)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    const auto file = HandMade(16384, 8192, 8, 1, GreyTable(16), {0, 1}, 16);
    const pid_t child = fork();
    if (child == 0) {
        rlimit limit {256 << 20, 256 << 20};
        setrlimit(RLIMIT_AS, &limit);
        try {
            DecodedPicture picture;
            _exit(DecodeBmp(file.data(), file.size(), 0, picture, {}) == ReadFault::BadPicture ? 0
                                                                                               : 1);
        } catch (...) {
            _exit(2); // what would have ended the program
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the decoder ended the process";
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

} // namespace
