/*
 * Saves drawings in the drawing format, replaces the document's tables, palette, font and pixels
 * with something else, then reopens the file and compares it against the saved state. Writing the
 * reopened drawing again must give the same bytes, thumbnail included. The thumbnail is checked
 * twice: bit by bit inside the file, and as the bitmap LoadThumbnail returns. LoadThumbnail must
 * reject files that are not drawings with one error box each.
 */
#include "files_fixture.h"

#include "document/document.h"
#include "files/files.h"
#include "resources/resource.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using RoundTripTest = FilesTest;

// Deterministic, so every save of the same size sees the same pixels; pixels where x + y is a
// multiple of 7 are white, and the rest take colours from their coordinates.
gfx::Image Pattern(int width, int height)
{
    gfx::Image picture(width, height, gfx::Format::Colour32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, (x + y) % 7 == 0 ? gfx::White : gfx::rgb(x, y, (x * y) >> 3));
    return picture;
}

// Odd widths cover every row padding (3, 6, 9 and 12 bytes of pixels).
TEST_F(RoundTripTest, EveryDrawingWrittenReadsBackIdentically)
{
    Command(CMD_CREATE_MODE);
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 5}, {5, 4}, {528, 225}, {2000, 1500}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const gfx::Image picture = Pattern(size.width, size.height);
        // The last marker lies far outside the picture, so the tables must carry positions that no
        // pixel has.
        UseDrawing(picture, {{0, 0, 3}, {size.width - 1, size.height - 1, 15}, {-5, 7000, 0}});
        Palette[5] = RGB(1, 2, 3);
        // Zeroing the whole font first makes unused bytes of the face and any padding equal in
        // both states, so the byte comparison of fonts is exact.
        std::memset(&LabelFont, 0, sizeof LabelFont);
        std::strcpy(LabelFont.face, "DejaVu Serif");
        LabelFont.height = -20;
        LabelFont.weight = 700;
        const DocumentState saved = Document();
        Validated = 1; // the markers are the file's test, not validation's
        SaveAs(Path("first.PTN"), FilterDrawing);

        // Something else in between: the title drawing's tables, palette and font.
        UseDrawing(Pattern(7, 7), {{1, 1, 1}});
        // Default palette and another face in between: a reader that skipped either would leave
        // these values and fail the comparisons below.
        std::memcpy(Palette, DefaultPalette, sizeof Palette);
        std::strcpy(LabelFont.face, "SYSTEM");
        Open(Path("first.PTN"), FilterDrawing);

        const DocumentState read = Document();
        EXPECT_EQ(read.tables, saved.tables);
        EXPECT_EQ(read.palette, saved.palette);
        EXPECT_EQ(read.font, saved.font);
        EXPECT_TRUE(SameImage(read.clean, picture));
        EXPECT_EQ(read.fileName, Path("first.PTN"));
        // Written again, the drawing is the same file byte for byte, thumbnail included.
        Validated = 1;
        SaveAs(Path("second.PTN"), FilterDrawing);
        // Byte-for-byte equality shows that nothing read back differs from what was written, down
        // to the thumbnail bits.
        EXPECT_EQ(Bytes(Path("second.PTN")), Bytes(Path("first.PTN")));
        EXPECT_TRUE(world.boxes.empty());
    }
}

TEST_F(RoundTripTest, ThumbnailKeepsThinLinesAndTurnsColoursBlack)
{
    // 256 x 128: the thumbnail is 128 x 64 at y 32. A one-pixel line and a red block.
    gfx::Image picture(256, 128, gfx::Format::Colour32);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x)
            picture.setPixel(x, y,
                x == 101 ? gfx::Black : (x >= 200 && y < 40 ? gfx::rgb(255, 0, 0) : gfx::White));
    // The thumbnail halves the picture: the line at x 101 lands at x 50, and the red block (x from
    // 200, y below 40) covers x 100 on and rows 32 to 51.
    UseDrawing(picture, {});
    EditMode = ModePlacingNumbers;
    SaveAs(Path("t.PTN"), FilterDrawing);
    const auto bytes = Bytes(Path("t.PTN"));
    ASSERT_GE(bytes.size(), PrefixSize(0));
    // The thumbnail is read as one bit a pixel, 16 bytes a row (128 pixels), leftmost pixel in the
    // most significant bit, with 1 for white.
    const auto white = [&](int x, int y) {
        return (bytes[173 + static_cast<std::size_t>(y) * 16 + static_cast<std::size_t>(x) / 8]
                   >> (7 - x % 8))
            & 1;
    };
    // Rows above 32 and from 96 down lie outside the halved picture.
    EXPECT_TRUE(white(0, 0)) << "outside the picture the thumbnail is white";
    EXPECT_TRUE(white(0, 100));
    for (int y = 32; y < 96; ++y)
        EXPECT_FALSE(white(50, y)) << "the line at y " << y;
    // A colour that is not white turns black in the thumbnail, so the red block shows as black.
    EXPECT_FALSE(white(110, 40)); // inside the red block
    EXPECT_TRUE(white(110, 60)); // below it
    EXPECT_TRUE(white(20, 60));

    // The returned bitmap belongs to the caller, hence the DeleteObject at the end.
    HBITMAP thumbnail = LoadThumbnail(Path("t.PTN").c_str());
    ASSERT_NE(thumbnail, nullptr);
    const gfx::Image loaded = Pixels(thumbnail);
    EXPECT_TRUE(loaded.isMono());
    EXPECT_EQ(loaded.width(), 128);
    EXPECT_EQ(loaded.pixel(50, 60), gfx::Black);
    EXPECT_EQ(loaded.pixel(20, 60), gfx::White);
    DeleteObject(thumbnail);
}

TEST_F(RoundTripTest, ThumbnailsOfFilesThatAreNotDrawings)
{
    WriteBytes(Path("plain.bmp"), {'B', 'M', 0, 0});
    // Sized first and then written: growing a five-byte list trips a false
    // array-bounds warning in GCC 12 at -O3.
    std::vector<std::uint8_t> tooMany(PrefixSize(301), 0);
    const std::uint8_t head[] = {'P', 'T', 'N', 0x2D, 0x01}; // 301 markers
    std::copy(std::begin(head), std::end(head), tooMany.begin());
    WriteBytes(Path("many.PTN"), tooMany);
    EXPECT_EQ(LoadThumbnail(Path("plain.bmp").c_str()), nullptr);
    EXPECT_EQ(LoadThumbnail(Path("many.PTN").c_str()), nullptr);
    EXPECT_EQ(LoadThumbnail(Path("missing.PTN").c_str()), nullptr);
    // Each failed load shows one box, in the order of the calls.
    ASSERT_EQ(world.boxes.size(), 3u);
    EXPECT_EQ(world.boxes[0].text, "File " + Path("plain.bmp") + " is not a PTN file!");
    EXPECT_EQ(world.boxes[1].text, "File " + Path("many.PTN") + " is not a PTN file!");
    EXPECT_EQ(world.boxes[2].text, "Can't open file '" + Path("missing.PTN") + "'");
    for (const auto& box : world.boxes) {
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.style, MB_OK | MB_ICONSTOP);
    }
}

} // namespace
