/*
 * Tests the device-independent bitmap code: header writing and reading, colour table and row
 * sizes, and 24-bit export. dibToImage decodes 1, 4, 8 and 24-bit rows, indexed through a colour
 * table, bottom-up or top-down, and run-length encoded. Damaged or unhandled headers must be
 * refused without touching the output image. Buffers are sized exactly so a sanitizer catches any
 * read past them.
 */
#include "art.h"
#include "graphics/dib.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

using namespace gfx;

namespace {

// Only width, height and bit count are set; every other field keeps DibHeader's defaults.
DibHeader headerOf(int width, int height, int bitCount)
{
    DibHeader h;
    h.width = width;
    h.height = height;
    h.bitCount = static_cast<std::uint16_t>(bitCount);
    return h;
}

// RGBQUAD entries: blue, green, red, reserved.
std::vector<std::uint8_t> table(std::initializer_list<Colour> colours)
{
    std::vector<std::uint8_t> bytes;
    for (Colour c : colours) {
        bytes.insert(bytes.end(),
            {static_cast<std::uint8_t>(blueOf(c)), static_cast<std::uint8_t>(greenOf(c)),
                static_cast<std::uint8_t>(redOf(c)), 0});
    }
    return bytes;
}

} // namespace

TEST(Dib, HeaderIsLittleEndianAndRoundTrips)
{
    DibHeader h;
    h.width = 0x01020304;
    h.height = -2;
    h.bitCount = 24;
    h.sizeImage = 0xA0B0C0D0;
    h.xPelsPerMeter = 2835;
    h.clrUsed = 16;
    h.clrImportant = 7;
    std::array<std::uint8_t, InfoHeaderSize> bytes {};
    writeDibHeader(h, bytes.data());
    const std::array<std::uint8_t, InfoHeaderSize> expected {40, 0, 0, 0, 4, 3, 2, 1, 0xFE, 0xFF,
        0xFF, 0xFF, 1, 0, 24, 0, 0, 0, 0, 0, 0xD0, 0xC0, 0xB0, 0xA0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0,
        16, 0, 0, 0, 7, 0, 0, 0};
    EXPECT_EQ(bytes, expected);
    // Size and plane count come back as 40 and 1 although the test sets neither.
    const DibHeader back = readDibHeader(bytes.data());
    EXPECT_EQ(back.size, 40u);
    EXPECT_EQ(back.width, h.width);
    EXPECT_EQ(back.height, -2);
    EXPECT_EQ(back.planes, 1);
    EXPECT_EQ(back.bitCount, 24);
    EXPECT_EQ(back.sizeImage, h.sizeImage);
    EXPECT_EQ(back.xPelsPerMeter, 2835);
    EXPECT_EQ(back.clrUsed, 16u);
    EXPECT_EQ(back.clrImportant, 7u);
}

TEST(Dib, ColourTableSize)
{
    struct Case {
        std::uint32_t headerSize;
        int bitCount;
        std::uint32_t clrUsed;
        std::size_t expected;
    };
    // Entries are 3 bytes after a 12-byte header and 4 after a 40-byte one: 2, 16 and 256 entries
    // give 6, 48, 768 and 8, 64, 1024 bytes. A non-zero clrUsed sets the count, 20 entries giving
    // 80 bytes, even at 24 bits (3 entries, 12 bytes); otherwise 16 and 24 bits have no table.
    const Case cases[] = {
        {12, 1, 0, 6},
        {12, 4, 0, 48},
        {12, 8, 0, 768},
        {12, 24, 0, 0},
        {40, 1, 0, 8},
        {40, 4, 0, 64},
        {40, 8, 0, 1024},
        {40, 24, 0, 0},
        {40, 16, 0, 0},
        {40, 8, 20, 80},
        {40, 24, 3, 12},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, InfoHeaderSize> bytes {};
        if (c.headerSize == CoreHeaderSize) {
            // The 12-byte header is built by hand; writeDibHeader writes the 40-byte form.
            bytes = {12, 0, 0, 0, 5, 0, 5, 0, 1, 0, static_cast<std::uint8_t>(c.bitCount), 0};
        } else {
            DibHeader h = headerOf(5, 5, c.bitCount);
            h.clrUsed = c.clrUsed;
            writeDibHeader(h, bytes.data());
        }
        EXPECT_EQ(colourTableSize(bytes.data()), c.expected)
            << c.headerSize << " " << c.bitCount << " " << c.clrUsed;
    }
}

TEST(Dib, RowBytesArePaddedToFour)
{
    struct Case {
        int width, bitCount;
        std::size_t expected;
    };
    // Rows round up to four bytes: 100 pixels at 4 bits is 50 bytes, padded to 52; 33 at 1 bit
    // needs 5 bytes, padded to 8; 528 at 24 bits is 1584, already a multiple of four.
    for (const Case& c :
        {Case {100, 4, 52}, Case {1, 1, 4}, Case {32, 1, 4}, Case {33, 1, 8}, Case {3, 8, 4},
            Case {5, 8, 8}, Case {3, 24, 12}, Case {528, 24, 1584}, Case {0, 24, 0}})
        EXPECT_EQ(dibRowBytes(c.width, c.bitCount), c.expected) << c.width << "x" << c.bitCount;
}

TEST(Dib, TwentyFourBitRowsAreBottomUpBgrAndPadded)
{
    const Image image = art::image({"r.", "gb"});
    // Filled with 0xAA so the test sees the two padding bytes of each 8-byte row written as zero.
    std::vector<std::uint8_t> bytes(dibRowBytes(2, 24) * 2, 0xAA);
    imageToDib24(image, bytes.data());
    const std::vector<std::uint8_t> expected {0, 255, 0, 255, 0, 0, 0, 0, // bottom row: green, blue
        0, 0, 255, 255, 255, 255, 0, 0}; // top row: red, white
    EXPECT_EQ(bytes, expected);
}

TEST(Dib, TwentyFourBitRoundTrip)
{
    std::mt19937 rng(1);
    for (int width = 1; width <= 6; ++width) {
        Image image(width, 3, Format::Colour32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, rng() & 0xFFFFFF);
        std::vector<std::uint8_t> bytes(dibRowBytes(width, 24) * 3);
        imageToDib24(image, bytes.data());
        Image back;
        // A 24-bit header needs no colour table, hence the null table and zero count.
        ASSERT_TRUE(
            dibToImage(headerOf(width, 3, 24), nullptr, 0, bytes.data(), bytes.size(), back));
        EXPECT_EQ(back.width(), width);
        EXPECT_EQ(back.height(), 3);
        // Compares the stored bytes, not the decoded colours, so any bits lost in either direction
        // fail.
        EXPECT_TRUE(std::equal(back.bytes(), back.bytes() + back.byteCount(), image.bytes()))
            << width;
    }
    const Image mono = art::image({".#", "#."}, Format::Mono1);
    std::vector<std::uint8_t> bytes(dibRowBytes(2, 24) * 2);
    // A mono image exports as 24-bit white and black and reads back the same.
    imageToDib24(mono, bytes.data());
    Image back;
    ASSERT_TRUE(dibToImage(headerOf(2, 2, 24), nullptr, 0, bytes.data(), bytes.size(), back));
    EXPECT_EQ(art::rows(back), art::rows({".#", "#."}));
}

TEST(Dib, DecodesIndexedRowsThroughTheColourTable)
{
    const auto colours = table({rgb(255, 0, 0), White, Black, rgb(0, 0, 255), rgb(255, 255, 0)});
    struct Case {
        int bitCount, width, height;
        std::vector<std::uint8_t> bits;
        std::initializer_list<std::string_view> expected;
    };
    const Case cases[] = {
        // 1 bit, MSB first; bottom row first.
        {1, 10, 2, {0b0100'0000, 0b1100'0000, 0, 0, 0b1000'0000, 0b0100'0000, 0, 0},
            {".rrrrrrrr.", "r.rrrrrr.."}},
        // 4 bits, high nibble first; index 9 lies past the table and reads black.
        {4, 3, 1, {0x14, 0x90, 0, 0}, {".y#"}},
        {8, 5, 2, {3, 3, 3, 3, 3, 0, 0, 0, 0, 1, 2, 3, 4, 200, 0, 0}, {"r.#by", "bbbbb"}},
        // A negative height stores the top row first.
        {8, 2, -2, {0, 1, 0, 0, 2, 3, 0, 0}, {"r.", "#b"}},
    };
    for (const Case& c : cases) {
        Image out;
        // The table's byte size divided by 4 gives the number of entries, 5 here.
        ASSERT_TRUE(dibToImage(headerOf(c.width, c.height, c.bitCount), colours.data(),
            colours.size() / 4, c.bits.data(), c.bits.size(), out))
            << c.bitCount;
        EXPECT_EQ(art::rows(out), art::rows(c.expected)) << c.bitCount;
    }
}

TEST(Dib, RefusesDamagedOrUnhandledInput)
{
    struct Case {
        const char* name;
        DibHeader header;
        std::size_t bitsLength;
    };
    // Compression 3 is bit fields, which the decoder does not handle.
    DibHeader bitfields = headerOf(4, 4, 8);
    bitfields.compression = 3;
    DibHeader rle8OnFourBits = headerOf(4, 4, 4);
    rle8OnFourBits.compression = RleEight;
    DibHeader topDownRle = headerOf(4, -4, 8);
    topDownRle.compression = RleEight;
    const Case cases[] = {
        {"one byte short", headerOf(3, 2, 24), 2 * 12 - 1},
        {"short 1-bit rows", headerOf(33, 4, 1), 4 * 8 - 1},
        {"zero width", headerOf(0, 2, 24), 64},
        {"negative width", headerOf(-5, 2, 24), 64},
        {"zero height", headerOf(2, 0, 24), 64},
        {"most negative height", headerOf(2, INT_MIN, 24), 64},
        {"absurd size", headerOf(INT_MAX, INT_MAX, 24), 64},
        {"just over the pixel limit", headerOf(1 << 14, (1 << 14) + 1, 1), 64},
        {"16 bits per pixel", headerOf(2, 2, 16), 64},
        {"0 bits per pixel", headerOf(2, 2, 0), 64},
        {"bit fields", bitfields, 64},
        {"8-bit encoding of 4-bit rows", rle8OnFourBits, 64},
        {"top-down encoded rows", topDownRle, 64},
    };
    const auto colours = table({White, Black});
    for (const Case& c : cases) {
        // Exactly bitsLength bytes, so that the sanitizer sees any read past them.
        const std::vector<std::uint8_t> bits(c.bitsLength, 0x55);
        // The output starts 1 by 1 so any change made by a failed call shows.
        Image out(1, 1, Format::Colour32);
        EXPECT_FALSE(dibToImage(c.header, colours.data(), 2, bits.data(), bits.size(), out))
            << c.name;
        EXPECT_EQ(out.width(), 1) << c.name << ": the output stays as it was";
    }
    // Three 24-bit pixels take 9 bytes, padded to 12, exactly the buffer given.
    const std::vector<std::uint8_t> bits(12, 0);
    Image out;
    EXPECT_TRUE(dibToImage(headerOf(3, 1, 24), nullptr, 0, bits.data(), bits.size(), out))
        << "bytes after are fine";
}

// Run-length encoded rows: each case is a 4 x 3 picture of 8-bit indices
// (or 4-bit for RLE4), written top row first as the colours' letters.
TEST(Dib, RunLengthEncodedRowsDecode)
{
    const auto colours = table({White, rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)});
    struct Case {
        const char* name;
        std::uint32_t compression;
        std::vector<std::uint8_t> data;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"runs and row ends", RleEight, {2, 1, 2, 2, 0, 0, 4, 3, 0, 0, 1, 1, 0, 1},
            {"r...", "bbbb", "rrgg"}},
        {"written-out pixels, padded", RleEight, {0, 3, 1, 2, 3, 0, 1, 1, 0, 1},
            {"....", "....", "rgbr"}},
        {"a move right and up", RleEight, {1, 1, 0, 2, 2, 1, 1, 3, 0, 1}, {"....", "...b", "r..."}},
        {"a run past the row's end is cut", RleEight, {9, 2, 0, 0, 1, 1}, {"....", "r...", "gggg"}},
        {"data that ends early", RleEight, {2, 1, 0}, {"....", "....", "rr.."}},
        {"a written-out run past the data", RleEight, {0, 4, 1, 2}, {"....", "....", "...."}},
        {"rows past the top are dropped", RleEight, {0, 2, 0, 9, 1, 1}, {"....", "....", "...."}},
        {"4-bit runs alternate nibbles", RleFour, {4, 0x12, 0, 0, 3, 0x30, 0, 1},
            {"....", "b.b.", "rgrg"}},
        {"4-bit written-out pixels", RleFour, {0, 3, 0x12, 0x30, 0, 1}, {"....", "....", "rgb."}},
    };
    for (const Case& c : cases) {
        // RLE4 rows carry 4-bit indices and RLE8 rows 8-bit ones, so the bit count follows the
        // compression.
        DibHeader header = headerOf(4, 3, c.compression == RleFour ? 4 : 8);
        header.compression = c.compression;
        Image out;
        // Exactly the data, so that the sanitizer sees any read past it.
        const std::vector<std::uint8_t> data(c.data);
        // Four table entries: white, red, green and blue, written as '.', 'r', 'g' and 'b'.
        ASSERT_TRUE(dibToImage(header, colours.data(), 4, data.data(), data.size(), out)) << c.name;
        EXPECT_EQ(art::rows(out), c.expected) << c.name;
    }
}
