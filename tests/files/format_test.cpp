/*
 * Checks the drawing layout byte by byte. A drawing is a prefix (the "PTN" tag, a marker count,
 * the markers, the palette, a font block and a thumbnail), then a BMP file header, then the DIB.
 * Drawing assembles files from the format's own builders, and ExpectPrefixFieldsAt checks each
 * field at offsets counted by hand. Further cases cover read-back, the mismatch of offsets in a
 * glued file, thumbnail placement, extension handling when reading and saving, and that every
 * fuzzer seed parses.
 */
#include "files/drawing_format.h"
#include "files/file_names.h"
#include "files/le_bytes.h"
#include "solid_dib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<std::uint8_t> Drawing(const DrawingPrefix& prefix, const std::vector<std::uint8_t>& dib)
{
    std::uint8_t thumbnail[ThumbnailBytes];
    // The 0xA5 fill lets the tests find the thumbnail's position in the file.
    std::memset(thumbnail, 0xA5, sizeof thumbnail);
    std::vector<std::uint8_t> file = BuildPrefixBytes(prefix, thumbnail);
    // Passing the prefix length makes bfOffBits count from the start of the drawing, not of the
    // BMP.
    const std::vector<std::uint8_t> header = BuildFileHeader(dib.data(), dib.size(), file.size());
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

DrawingPrefix Markers(int count)
{
    DrawingPrefix prefix;
    // Marker i sits at (i, -i) with number i % 16, so the negative y values exercise the signed
    // 16-bit fields.
    for (int i = 0; i < count; ++i)
        prefix.markers.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(-i),
            static_cast<std::int16_t>(i % 16)});
    for (std::size_t i = 0; i < PaletteEntries; ++i)
        prefix.palette[i] = 0x00010203u * static_cast<std::uint32_t>(i);
    std::strcpy(reinterpret_cast<char*>(prefix.font), "SYSTEM");
    // Bytes 102 and 103 hold 0x0190 little-endian, which is 400, as the check in
    // ExpectPrefixFieldsAt reads it.
    prefix.font[100] = 16;
    prefix.font[102] = 0x90;
    prefix.font[103] = 0x01;
    return prefix;
}

// Where each field of the prefix lies, counted from the start of the file, so
// that writer and reader cannot agree on a layout of their own.
void ExpectPrefixFieldsAt(const std::vector<std::uint8_t>& file, const DrawingPrefix& prefix)
{
    const std::size_t n = prefix.markers.size();
    EXPECT_EQ(std::string(file.begin(), file.begin() + 3), "PTN");
    // Offsets: the tag takes 3 bytes, the count 2 bytes at 3, each marker 6 bytes from 5, the
    // palette 4 bytes an entry from 5 + 6n, and the font block starts at 69 + 6n.
    EXPECT_EQ(Read16(&file[3]), n);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(Read16(&file[5 + 6 * i])), prefix.markers[i].x);
        EXPECT_EQ(static_cast<std::int16_t>(Read16(&file[7 + 6 * i])), prefix.markers[i].y);
        EXPECT_EQ(static_cast<std::int16_t>(Read16(&file[9 + 6 * i])), prefix.markers[i].number);
    }
    for (std::size_t i = 0; i < PaletteEntries; ++i)
        EXPECT_EQ(Read32(&file[5 + 6 * n + 4 * i]), prefix.palette[i]) << "palette entry " << i;
    EXPECT_EQ(std::memcmp(&file[69 + 6 * n], prefix.font, FontBlockSize), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[69 + 6 * n])), "SYSTEM");
    EXPECT_EQ(Read16(&file[69 + 6 * n + 100]), 16);
    EXPECT_EQ(Read16(&file[69 + 6 * n + 102]), 400);
}

TEST(DrawingLayout, PrefixLengthsAndFileHeaderOffsets)
{
    const auto dib = SolidDib(3, 2, 0x80); // rows of 12 bytes, no colour table
    for (int count : {0, 11, 300}) {
        SCOPED_TRACE(count);
        const auto file = Drawing(Markers(count), dib);
        // The thumbnail starts at 173 + 6n, and 2221 - 173 leaves 2048 thumbnail bytes. For 11
        // markers this gives 2221 + 66 = 2287, the PrefixSize checked below.
        const std::size_t at = 2221 + 6 * static_cast<std::size_t>(count);
        ASSERT_EQ(file.size(), at + 14 + dib.size());
        EXPECT_EQ(file[at], 'B');
        EXPECT_EQ(file[at + 1], 'M');
        EXPECT_EQ(Read32(&file[at + 2]), 14 + dib.size()); // the prefix is not counted
        EXPECT_EQ(Read32(&file[at + 6]), 0u);
        // The 40 is the DIB's info header; SolidDib adds no colour table, so the pixels follow it
        // directly.
        EXPECT_EQ(Read32(&file[at + 10]), at + 14 + 40); // but it is counted here
        EXPECT_EQ(file[173 + 6 * count], 0xA5); // the thumbnail's first byte
        if (count == 11) ExpectPrefixFieldsAt(file, Markers(count));
    }
    EXPECT_EQ(PrefixSize(11), 2287u);
}

TEST(DrawingLayout, PrefixAndPictureReadBack)
{
    const DrawingPrefix prefix = Markers(300);
    const auto file = Drawing(prefix, SolidDib(5, 3, 0x40));
    ParsedDrawing parsed;
    // true asks for a drawing, so the prefix is parsed before the BMP.
    ASSERT_EQ(ParseDrawingBytes(file.data(), file.size(), true, parsed), ReadFault::None);
    ASSERT_EQ(parsed.prefix.markers.size(), 300u);
    EXPECT_EQ(parsed.prefix.markers[299].y, -299);
    EXPECT_EQ(std::memcmp(parsed.prefix.palette, prefix.palette, PaletteBytes), 0);
    EXPECT_EQ(std::memcmp(parsed.prefix.font, prefix.font, FontBlockSize), 0);
    EXPECT_EQ(parsed.picture.width, 5);
    EXPECT_EQ(parsed.picture.height, 3);
    // Each pixel takes four bytes: the fourth is zero and the other three hold the fill value.
    for (std::size_t i = 0; i < parsed.picture.pixels.size(); ++i)
        ASSERT_EQ(parsed.picture.pixels[i], i % 4 == 3 ? 0 : 0x40) << i;

    std::uint8_t thumbnail[ThumbnailBytes];
    // The thumbnail reader needs the whole prefix: exactly PrefixSize bytes suffice, and one byte
    // fewer is refused.
    ASSERT_TRUE(ParseThumbnailBytes(file.data(), PrefixSize(300), thumbnail));
    EXPECT_EQ(thumbnail[0], 0xA5);
    EXPECT_FALSE(ParseThumbnailBytes(file.data(), PrefixSize(300) - 1, thumbnail));
}

// A prefix glued to an unchanged BMP keeps bfOffBits relative to the BMP, so
// the reader, which counts from the start of the drawing, finds other bytes.
TEST(DrawingLayout, OffsetsCountFromTheStartOfTheDrawing)
{
    auto dib = SolidDib(2, 1, 0x11);
    // With a prefix length of 0 the header's bfOffBits is 54. The reader applies that to the glued
    // file, so it lands inside the prefix.
    const auto plainHeader = BuildFileHeader(dib.data(), dib.size(), 0);
    std::uint8_t thumbnail[ThumbnailBytes] = {};
    auto glued = BuildPrefixBytes(Markers(0), thumbnail);
    glued.insert(glued.end(), plainHeader.begin(), plainHeader.end());
    glued.insert(glued.end(), dib.begin(), dib.end());
    ParsedDrawing parsed;
    ASSERT_EQ(ParseDrawingBytes(glued.data(), glued.size(), true, parsed), ReadFault::None);
    EXPECT_NE(parsed.picture.pixels[0], 0x11); // read from inside the prefix
}

// The picture is scaled by the smaller of 128/width and 128/height, up or down, and centred in 128
// by 128. For example, 100x300 scales to 43 wide, and (128 - 43) / 2 truncates to x = 42. 128x127
// stays as it is, while 77x77 grows to fill the square.
TEST(DrawingLayout, ThumbnailRectangles)
{
    const struct {
        int width, height;
        ThumbnailPlace place;
    } cases[] = {
        {256, 128, {0, 32, 128, 64}},
        {100, 300, {42, 0, 43, 128}},
        {128, 127, {0, 0, 128, 127}},
        {256, 99, {0, 39, 128, 49}}, // 49.5 + 0.49 truncates to 49
        {77, 77, {0, 0, 128, 128}},
        {1, 1, {0, 0, 128, 128}},
        {4000, 3000, {0, 16, 128, 96}},
    };
    for (const auto& c : cases) {
        const ThumbnailPlace p = ThumbnailRect(c.width, c.height);
        EXPECT_EQ(p.x, c.place.x) << c.width << "x" << c.height;
        EXPECT_EQ(p.y, c.place.y) << c.width << "x" << c.height;
        EXPECT_EQ(p.width, c.place.width) << c.width << "x" << c.height;
        EXPECT_EQ(p.height, c.place.height) << c.width << "x" << c.height;
    }
}

TEST(FileNames, ExtensionsLiveInTheLastComponentAndIgnoreCase)
{
    const struct {
        const char* path;
        const char* read; // drawing expected
        const char* readBitmap;
        const char* saveDrawing;
        const char* saveBitmap;
    } cases[] = {
        {"PICTURE", "PICTURE.ptn", "PICTURE.bmp", "PICTURE", "PICTURE"},
        {"/home/ann/my.pictures/cat.bmp", "/home/ann/my.pictures/cat.bmp",
            "/home/ann/my.pictures/cat.bmp", "/home/ann/my.pictures/cat.PTN",
            "/home/ann/my.pictures/cat.bmp"},
        {"/dir.x/PICTURE", "/dir.x/PICTURE.ptn", "/dir.x/PICTURE.bmp", "/dir.x/PICTURE",
            "/dir.x/PICTURE"},
        {"cat.v2.bmp", "cat.v2.bmp", "cat.v2.bmp", "cat.v2.PTN", "cat.v2.bmp"},
        {"cat.ptn", "cat.ptn", "cat.ptn", "cat.ptn", "cat.BMP"},
        {"CAT.PTN", "CAT.PTN", "CAT.PTN", "CAT.PTN", "CAT.BMP"},
        {"Cat.Dib", "Cat.Dib", "Cat.Dib", "Cat.PTN", "Cat.BMP"},
        {"", "", "", "", ""},
    };
    // Reading adds a lower-case extension only when the last component has none. Saving replaces
    // an extension of the other kind: bitmap extensions become .PTN for a drawing, and .ptn or
    // .dib become .BMP for a bitmap. A name with no extension or with one of the right kind is
    // left as it is, and an empty name stays empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(NameToRead(c.path, true), c.read);
        EXPECT_EQ(NameToRead(c.path, false), c.readBitmap);
        EXPECT_EQ(NameToSave(c.path, true), c.saveDrawing);
        EXPECT_EQ(NameToSave(c.path, false), c.saveBitmap);
    }
}

} // namespace

namespace {

// The fuzzer's seeds stay meaningful: each is a file the reader takes.
TEST(FuzzSeeds, EverySeedIsReadable)
{
    int seeds = 0;
    // FUZZ_SEEDS names the seed folder. Only .ptn files are parsed as drawings; the rest are
    // parsed as plain bitmaps.
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_SEEDS)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes {std::istreambuf_iterator<char>(in), {}};
        ParsedDrawing parsed;
        const bool drawing = entry.path().extension() == ".ptn";
        EXPECT_EQ(ParseDrawingBytes(bytes.data(), bytes.size(), drawing, parsed), ReadFault::None);
        ++seeds;
    }
    // Requiring at least one seed makes an empty or misplaced folder fail instead of passing
    // without checking anything.
    EXPECT_GT(seeds, 0);
}

} // namespace
