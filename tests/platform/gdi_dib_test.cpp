/*
 * Checks the device-independent bitmap paths: reading a bitmap's rows with GetDIBits, writing rows
 * with SetDIBits, and loading BMP files with BitmapFromBmpBytes. The Dib helper keeps a 40-byte
 * BITMAPINFOHEADER, its table of 4-byte colour entries and the rows in one byte vector.
 * fourBitDib, oneBitDib and bmpFile build small inputs whose pixels the tests know in advance.
 * Cases cover palette and encoded rows, monochrome tables, headers and buffers that must be
 * refused, and when a loaded BMP becomes monochrome.
 */
#include "gdi_test_support.h"

#include "platform/gdi/bmp_loading.h"
#include "platform/resources.h"

#include <algorithm>
#include <cstring>
#include <vector>

using GdiDibs = GdiTest;

namespace {

// A DIB in one block, as the program keeps it: header, colour table, rows.
struct Dib {
    std::vector<std::uint8_t> bytes;
    // The header sits at the start of the block, so the vector's data is the BITMAPINFO itself.
    BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(bytes.data()); }
    // Rows start after the 40-byte header and tableEntries 4-byte colour entries; for example,
    // bits(16) is 40 + 64 = 104 bytes in.
    std::uint8_t* bits(std::size_t tableEntries) { return bytes.data() + 40 + 4 * tableEntries; }
};

// A 3 x 2 4-bit DIB: top row indices 1 2 3, bottom row 4 5 15; colour i is (i, 2i, 3i).
Dib fourBitDib()
{
    Dib dib;
    // Rows are padded to four bytes: three 4-bit pixels take 12 bits, so each of the two rows
    // takes 4 bytes.
    dib.bytes.assign(40 + 16 * 4 + 2 * 4, 0);
    BITMAPINFOHEADER header;
    header.biWidth = 3;
    header.biHeight = 2;
    header.biBitCount = 4;
    std::memcpy(dib.bytes.data(), &header, sizeof header);
    for (int i = 0; i < 16; ++i) {
        // Table entries are stored as blue, green, red, reserved, so colour i has red i, green 2i
        // and blue 3i.
        const std::uint8_t quad[4] = {std::uint8_t(3 * i), std::uint8_t(2 * i), std::uint8_t(i), 0};
        std::memcpy(dib.bytes.data() + 40 + 4 * i, quad, 4);
    }
    std::uint8_t* rows = dib.bits(16);
    // The high nibble is the left pixel: 0x45 gives 4 then 5, and 0xF0 gives 15 then padding.
    rows[0] = 0x45; // bottom row first
    rows[1] = 0xF0;
    rows[4] = 0x12;
    rows[5] = 0x30;
    return dib;
}

std::vector<std::uint8_t> bmpFile(const std::vector<std::uint8_t>& dib, std::size_t tableEntries)
{
    // The 14-byte file header comes before the DIB; only its 'BM' signature and the offset of the
    // rows are filled in.
    std::vector<std::uint8_t> file(14 + dib.size(), 0);
    file[0] = 'B';
    file[1] = 'M';
    // For a 16-entry table, the rows start at 14 + 40 + 64 = 118.
    const std::uint32_t offset = static_cast<std::uint32_t>(14 + 40 + 4 * tableEntries);
    std::memcpy(file.data() + 10, &offset, 4);
    std::copy(dib.begin(), dib.end(), file.begin() + 14);
    return file;
}

// A 10 x 2 1-bit DIB with the given two colours; pixel x of both rows is index x % 2.
Dib oneBitDib(std::uint32_t colour0, std::uint32_t colour1)
{
    Dib dib;
    // Ten 1-bit pixels take two bytes, padded to four per row.
    dib.bytes.assign(40 + 8 + 2 * 4, 0);
    BITMAPINFOHEADER header;
    header.biWidth = 10;
    header.biHeight = 2;
    header.biBitCount = 1;
    std::memcpy(dib.bytes.data(), &header, sizeof header);
    std::memcpy(dib.bytes.data() + 40, &colour0, 4);
    std::memcpy(dib.bytes.data() + 44, &colour1, 4);
    for (int row = 0; row < 2; ++row) {
        // 0x55 0x40 reads 0101010101 across the ten pixels, highest bit first, so even x has index
        // 0 and odd x has index 1.
        dib.bits(2)[4 * row] = 0x55;
        dib.bits(2)[4 * row + 1] = 0x40;
    }
    return dib;
}

} // namespace

TEST_F(GdiDibs, ColourBitmapsRoundTripThrough24BitRows)
{
    Canvas source = makeCanvas(3, 2, false);
    const COLORREF colours[] = {Red, Green, Blue, 0x010203, gfx::Black, 0xFEFDFC};
    for (int i = 0; i < 6; ++i)
        SetPixel(source.dc, i % 3, i / 3, colours[i]);
    // GetDIBits is called on a bitmap that no context holds, as the saving code does.
    SelectObject(source.dc, source.initial); // as when saving: not selected anywhere

    Dib dib;
    dib.bytes.assign(40, 0);
    BITMAPINFOHEADER header;
    header.biWidth = 3;
    header.biHeight = 2;
    header.biBitCount = 32; // what GetObject reports; the rows come back as 24 bits
    std::memcpy(dib.bytes.data(), &header, sizeof header);
    // With null bits, the call only completes the header. It reports 24 bits and 2 rows of 12
    // bytes, because three 3-byte pixels are padded from 9 to 12.
    EXPECT_EQ(GetDIBits(source.dc, source.bitmap, 0, 2, nullptr, dib.info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(dib.info()->bmiHeader.biBitCount, 24);
    EXPECT_EQ(dib.info()->bmiHeader.biSizeImage, 2u * 12u);
    // Room for the rows is made only after the header says how much is needed.
    dib.bytes.resize(40 + dib.info()->bmiHeader.biSizeImage);
    EXPECT_EQ(
        GetDIBits(source.dc, source.bitmap, 0, 2, dib.bits(0), dib.info(), DIB_RGB_COLORS), 2);
    // The first stored pixel is colours[3], COLORREF 0x010203, whose blue part is 0x01.
    EXPECT_EQ(dib.bits(0)[0], 0x01) << "bottom row first, blue byte first";

    Canvas copy = makeCanvas(3, 2, false);
    EXPECT_EQ(SetDIBits(copy.dc, copy.bitmap, 0, 2, dib.bits(0), dib.info(), DIB_RGB_COLORS), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(copy.image().pixel(i % 3, i / 3), colours[i]) << i;
    SelectObject(source.dc, source.bitmap);
    release(source);
    release(copy);
}

TEST_F(GdiDibs, PaletteRowsDecodeThroughTheirColourTable)
{
    Dib dib = fourBitDib();
    Canvas canvas = makeCanvas(3, 2, false);
    EXPECT_EQ(
        SetDIBits(canvas.dc, canvas.bitmap, 0, 2, dib.bits(16), dib.info(), DIB_RGB_COLORS), 2);
    const int indices[] = {1, 2, 3, 4, 5, 15};
    for (int i = 0; i < 6; ++i) {
        const int k = indices[i];
        // Pixel i holds index k in the rows, which the table decodes to RGB(k, 2k, 3k).
        EXPECT_EQ(canvas.image().pixel(i % 3, i / 3), RGB(k, 2 * k, 3 * k)) << i;
    }
    release(canvas);
}

TEST_F(GdiDibs, MonochromeBitmapsGiveOneBitRowsWithABlackAndWhiteTable)
{
    Canvas mono = makeCanvas(10, 2, true);
    for (int x = 0; x < 10; x += 2)
        SetPixel(mono.dc, x, 1, gfx::Black);
    Dib dib;
    // The block starts filled with 0xAA, so any byte the call failed to write would show in the
    // comparisons below.
    dib.bytes.assign(40 + 8 + 8, 0xAA);
    BITMAPINFOHEADER header;
    header.biWidth = 10;
    header.biHeight = 2;
    header.biBitCount = 1;
    std::memcpy(dib.bytes.data(), &header, sizeof header);
    // The call writes the rows after the two-entry table and fills in that table too.
    EXPECT_EQ(GetDIBits(mono.dc, mono.bitmap, 0, 2, dib.bits(2), dib.info(), DIB_RGB_COLORS), 2);
    const std::vector<std::uint8_t> table(dib.bytes.begin() + 40, dib.bytes.begin() + 48);
    // Index 0 is black and index 1 is white.
    EXPECT_EQ(table, (std::vector<std::uint8_t> {0, 0, 0, 0, 255, 255, 255, 0}));
    const std::vector<std::uint8_t> rows(dib.bytes.begin() + 48, dib.bytes.end());
    // The bottom row comes first: black on even x gives 0x55 0x40, and the all-white top row gives
    // 0xFF 0xC0. The padding bytes come back as zero.
    EXPECT_EQ(rows, (std::vector<std::uint8_t> {0x55, 0x40, 0, 0, 0xFF, 0xC0, 0, 0}));
    release(mono);
}

TEST_F(GdiDibs, HostileHeadersAreRefused)
{
    struct Case {
        const char* what;
        LONG width;
        LONG height;
        WORD bitCount;
        DWORD compression;
        DWORD size;
    };
    const Case cases[] = {
        {"negative width", -3, 2, 24, 0, 40},
        {"zero height", 3, 0, 24, 0, 40},
        {"absurd width", 1 << 30, 2, 24, 0, 40},
        {"absurd height", 3, -(1 << 30), 24, 0, 40},
        {"odd depth", 3, 2, 7, 0, 40},
        {"32 bits", 3, 2, 32, 0, 40},
        {"encoded without its size", 3, 2, 8, 1, 40},
        {"bit fields", 3, 2, 8, 3, 40},
        {"core header", 3, 2, 24, 0, 12},
        {"huge header", 3, 2, 24, 0, 100000},
    };
    // Zeroed once, so every case has a zero colour table and zero bits at offset 2048; each case
    // overwrites only the header.
    std::vector<std::uint8_t> bytes(4096, 0);
    Canvas canvas = makeCanvas(3, 2, false, Red);
    for (const Case& c : cases) {
        BITMAPINFOHEADER header;
        header.biSize = c.size;
        header.biWidth = c.width;
        header.biHeight = c.height;
        header.biBitCount = c.bitCount;
        header.biCompression = c.compression;
        std::memcpy(bytes.data(), &header, sizeof header);
        const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data());
        // Every case must transfer 0 lines, and the check after the loop confirms that the red
        // canvas was never touched.
        EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, bytes.data() + 2048, info, 0), 0)
            << c.what;
    }
    EXPECT_EQ(picture(canvas.image()), (std::vector<std::string> {"rrr", "rrr"}));
    release(canvas);
}

// The bits hold biSizeImage bytes when the header says so: rows past them are
// not read (the sanitizer sees any byte read past the buffer).
TEST_F(GdiDibs, RowsTheBufferDoesNotHoldAreNotTransferred)
{
    const struct {
        const char* what;
        LONG width, height;
        DWORD sizeImage;
        int transferred;
        std::vector<std::string> picture;
    } cases[] = {
        {"a 64 x 64 header declaring 16 bytes", 64, 64, 16, 0, {"rrr", "rrr"}},
        {"one row of two", 3, 2, 4, 1, {"rrr", "bbb"}},
        {"two rows of two", 3, 2, 8, 2, {"bbb", "bbb"}},
        {"top-down, one row of two", 3, -2, 4, 1, {"bbb", "rrr"}},
    };
    for (const auto& c : cases) {
        Canvas canvas = makeCanvas(3, 2, false, Red);
        // Each 8-bit row of three pixels takes 4 bytes, so 4 bytes hold one row and 8 hold two,
        // while 16 bytes hold none of a 64-pixel row.
        std::vector<std::uint8_t> header(40 + 2 * 4, 0);
        BITMAPINFOHEADER h;
        h.biWidth = c.width;
        h.biHeight = c.height;
        h.biBitCount = 8;
        h.biSizeImage = c.sizeImage;
        h.biClrUsed = 2;
        std::memcpy(header.data(), &h, sizeof h);
        // Byte 44 is the blue part of table entry 1; entry 0 stays black.
        header[44] = 255; // colour 1 is blue; the bits are all 1
        const std::vector<std::uint8_t> bits(c.sizeImage, 1);
        const auto* info = reinterpret_cast<const BITMAPINFO*>(header.data());
        // Bottom-up rows fill from the bottom, so a single row turns the lower line blue; a
        // negative height makes the first row the top one.
        EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, bits.data(), info, 0), c.transferred)
            << c.what;
        EXPECT_EQ(picture(canvas.image()), c.picture) << c.what;
        release(canvas);
    }
}

// Run-length encoded rows, 8 and 4-bit, decode through their colour table.
TEST_F(GdiDibs, EncodedRowsAreDecoded)
{
    const struct {
        const char* what;
        WORD bitCount;
        DWORD compression;
        std::vector<std::uint8_t> data;
    } cases[] = {
        {"8-bit", 8, 1, {3, 1, 0, 0, 0, 3, 2, 1, 2, 0, 0, 1}},
        {"4-bit", 4, 2, {3, 0x11, 0, 0, 0, 3, 0x21, 0x20, 0, 1}},
    };
    for (const auto& c : cases) {
        Canvas canvas = makeCanvas(3, 2, false, Red);
        std::vector<std::uint8_t> header(40 + 3 * 4, 0);
        BITMAPINFOHEADER h;
        h.biWidth = 3;
        h.biHeight = 2;
        h.biBitCount = c.bitCount;
        h.biCompression = c.compression;
        // The encoded size is given because the case "encoded without its size" shows that a
        // header lacking it is refused.
        h.biSizeImage = static_cast<DWORD>(c.data.size());
        h.biClrUsed = 3;
        std::memcpy(header.data(), &h, sizeof h);
        // Entry 1 gets its blue byte and entry 2 its green byte, while entry 0 stays black.
        header[40 + 4 + 0] = 255; // colour 1 blue
        header[40 + 8 + 1] = 255; // colour 2 green
        const std::vector<std::uint8_t> bits(c.data);
        const auto* info = reinterpret_cast<const BITMAPINFO*>(header.data());
        EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, bits.data(), info, 0), 2) << c.what;
        // Encoded lines are laid out bottom-up like plain rows, so the first decoded line appears
        // last in the picture.
        EXPECT_EQ(picture(canvas.image()), (std::vector<std::string> {"gbg", "bbb"})) << c.what;
        release(canvas);
    }
}

// Masks are 1-bit black-and-white BMPs and must load monochrome; other BMPs load in colour.
TEST_F(GdiDibs, BmpFilesLoadMonochromeOnlyWhenBlackAndWhite)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        int bitsPixel;
        std::string topRow;
    };
    // With the table reversed, the same bits show the opposite picture, so the monochrome bitmap
    // keeps the file's colours rather than its indices.
    const Case cases[] = {
        {"black and white", bmpFile(oneBitDib(0x000000, 0xFFFFFF).bytes, 2), 1, "#.#.#.#.#."},
        {"white and black", bmpFile(oneBitDib(0xFFFFFF, 0x000000).bytes, 2), 1, ".#.#.#.#.#"},
        {"red and white", bmpFile(oneBitDib(0xFF0000, 0xFFFFFF).bytes, 2), 32, "r.r.r.r.r."},
        {"four bits", bmpFile(fourBitDib().bytes, 16), 32, "???"},
    };
    for (const Case& c : cases) {
        HBITMAP bitmap = BitmapFromBmpBytes(c.file.data(), c.file.size());
        ASSERT_NE(bitmap, nullptr) << c.what;
        BITMAP description;
        GetObject(bitmap, sizeof description, &description);
        // Both black-and-white files load with 1 bit per pixel, while the red-and-white and 4-bit
        // files load with 32.
        EXPECT_EQ(description.bmBitsPixel, c.bitsPixel) << c.what;
        EXPECT_EQ(picture(*TestBitmapImage(bitmap))[0], c.topRow) << c.what;
        DeleteObject(bitmap);
    }
    const std::vector<std::uint8_t> file = bmpFile(fourBitDib().bytes, 16);
    // A file one byte short of its rows is refused, and so is one of 30 bytes, which is shorter
    // than the 14-byte file header plus the 40-byte info header.
    EXPECT_EQ(BitmapFromBmpBytes(file.data(), file.size() - 1), nullptr) << "truncated rows";
    EXPECT_EQ(BitmapFromBmpBytes(file.data(), 30), nullptr) << "truncated header";
    EXPECT_EQ(LoadBitmap(nullptr, 31999), nullptr) << "no such resource";
}
