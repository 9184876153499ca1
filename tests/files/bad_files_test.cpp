/*
 * Feeds damaged and odd files to the Open path and checks what the user sees. The first test
 * starts from a saved title drawing, which is a prefix followed by a 24-bit BMP, and applies one
 * edit per case. Each case must bring exactly one error box with the expected text and leave the
 * document state as it was. The second test writes extreme marker numbers and places into the
 * prefix. It checks that the drawing opens and survives painting, filling, completing and zooming
 * in every label style.
 */
#include "files_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "files/drawing_format.h"
#include "files/le_bytes.h"
#include "resources/resource.h"

#include <cstring>
#include <functional>
#include <iterator>

namespace {

using BadFilesTest = FilesTest;

// Little-endian, low byte first; at and at + 1 must lie inside bytes.
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    // The 32-bit value goes in as two 16-bit halves, the low half at at.
    Put16(bytes, at, static_cast<std::uint16_t>(value));
    Put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// Every damaged file gets its message and leaves the drawing on screen as it
// was: picture, tables, palette, font, zoom, title and name.
TEST_F(BadFilesTest, EachGetsItsMessageAndChangesNothing)
{
    const std::vector<std::uint8_t> good = SavedTitleDrawing("good.PTN");
    // bmp is where the bitmap file starts, just past the drawing prefix. info is the start of its
    // 40-byte info header, after the 14-byte file header.
    const std::size_t bmp = PrefixSize(11); // the title drawing has 11 markers
    const std::size_t info = bmp + 14;
    // The good file is the prefix, both headers, and 225 rows of 528 pixels at 3 bytes each. 528 *
    // 3 is 1584, a multiple of four, so the rows carry no padding.
    ASSERT_EQ(good.size(), bmp + 14 + 40 + 528 * 3 * 225 + 0);
    // plain is the bitmap alone, the starting point for cases opened with the bitmap filter.
    const std::vector<std::uint8_t> plain(good.begin() + static_cast<long>(bmp), good.end());

    const std::string notDrawing = "File %s is not a PTN file!";
    const std::string badPicture = "Error attempting to read DIB";
    using Edit = std::function<void(std::vector<std::uint8_t>&)>;
    // drawing picks the filter, and fromPlain picks plain over good as the starting bytes. message
    // may hold %s, which is replaced by the path.
    const struct {
        const char* name;
        bool drawing; // opened with the drawing filter
        bool fromPlain;
        Edit edit;
        std::string message;
    } cases[] = {
        {"empty", true, false, [](auto& b) { b.clear(); }, notDrawing},
        {"empty bitmap", false, true, [](auto& b) { b.clear(); }, badPicture},
        {"two bytes", true, false, [](auto& b) { b.resize(2); }, notDrawing},
        {"magic only", true, false, [](auto& b) { b.resize(3); }, badPicture},
        {"prefix cut short", true, false, [](auto& b) { b.resize(1000); }, badPicture},
        {"image cut short", true, false, [](auto& b) { b.pop_back(); }, badPicture},
        {"plain image cut short", false, true, [](auto& b) { b.resize(b.size() - 100); },
            badPicture},
        {"wrong magic", true, false, [](auto& b) { b[2] = 'X'; }, notDrawing},
        {"lower-case magic", true, false, [](auto& b) { b[0] = 'p'; }, notDrawing},
        {"count -1", true, false, [](auto& b) { Put16(b, 3, 0xFFFF); }, notDrawing},
        {"count 301", true, false, [](auto& b) { Put16(b, 3, 301); }, notDrawing},
        {"count 32767", true, false, [](auto& b) { Put16(b, 3, 32767); }, notDrawing},
        {"count larger than the file", true, false,
            [](auto& b) {
                // A count of 300 is accepted where 301 is not, but with the file cut to 2500 bytes
                // the bitmap read fails instead.
                Put16(b, 3, 300);
                b.resize(2500);
            },
            badPicture},
        {"not BM", true, false, [&](auto& b) { b[bmp] = 'X'; }, badPicture},
        {"plain not BM", false, true, [](auto& b) { b[1] = 'A'; }, badPicture},
        {"core header", true, false, [&](auto& b) { Put32(b, info, 12); }, badPicture},
        {"header size 64", true, false, [&](auto& b) { Put32(b, info, 64); }, badPicture},
        {"zero width", true, false, [&](auto& b) { Put32(b, info + 4, 0); }, badPicture},
        {"zero height", true, false, [&](auto& b) { Put32(b, info + 8, 0); }, badPicture},
        {"negative width", true, false, [&](auto& b) { Put32(b, info + 4, 0xFFFFFFF0); },
            badPicture},
        {"huge size", true, false,
            [&](auto& b) {
                // Forty thousand pixels a side, set as both width and height.
                Put32(b, info + 4, 40000);
                Put32(b, info + 8, 40000);
            },
            badPicture},
        {"huge but within sides", true, false,
            [&](auto& b) {
                // 16384 a side is 268,435,456 pixels, far more than the bytes the file holds.
                Put32(b, info + 4, 16384);
                Put32(b, info + 8, 16384);
            },
            badPicture},
        {"12 bits per pixel", true, false, [&](auto& b) { Put16(b, info + 14, 12); }, badPicture},
        {"unknown compression", true, false, [&](auto& b) { Put32(b, info + 16, 4); }, badPicture},
        {"colour count past the end", true, false,
            [&](auto& b) {
                // An 8-bit picture whose colour-used field claims 0x7FFFFFFF entries, a table
                // reaching far past the file's end.
                Put16(b, info + 14, 8);
                Put32(b, info + 32, 0x7FFFFFFF);
            },
            badPicture},
        {"offset past the end", true, false, [&](auto& b) { Put32(b, bmp + 10, 0x7FFFFFF0); },
            badPicture},
        {"drawing opened as a bitmap", false, false, [](auto&) {}, badPicture},
        {"bitmap opened as a drawing", true, true, [](auto&) {}, notDrawing},
    };

    // The document is first given a state unlike the title drawing: a 30 by 20 picture with a
    // marker at 3,4, filled, zoomed, named, and with a changed palette entry. ExpectUnchanged can
    // then see any of these being reset.
    UseDrawing(gfx::Image(30, 20, gfx::Format::Colour32), {{3, 4, 5}});
    ClickPicture(3, 4);
    Command(CMD_ZOOM_IN);
    std::strcpy(FileName, "/somewhere/kept.PTN");
    SetViewTitle();
    Palette[2] = RGB(1, 1, 1);
    const DocumentState before = Document();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh copy, so edits never add up.
        std::vector<std::uint8_t> bytes = c.fromPlain ? plain : good;
        c.edit(bytes);
        const std::string path = Path("bad.file");
        WriteBytes(path, bytes);
        // The boxes are cleared first, so exactly one message per case is counted.
        world.boxes.clear();
        Open(path, c.drawing ? FilterDrawing : FilterBitmaps);
        ASSERT_EQ(world.boxes.size(), 1u);
        std::string expected = c.message;
        // Puts the path in place of %s, as the notDrawing text needs.
        if (const std::size_t at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, path);
        EXPECT_EQ(world.boxes[0].text, expected);
        EXPECT_EQ(world.boxes[0].caption, "Error");
        EXPECT_EQ(world.boxes[0].style, MB_OK | MB_ICONSTOP);
        ExpectUnchanged(before);
    }

    // A file that cannot be opened at all; the extension rule adds ".ptn".
    world.boxes.clear();
    // The name absent has no extension, so the name tried and reported ends in .ptn.
    Open(Path("absent"), FilterDrawing);
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Can't open file '" + Path("absent.ptn") + "'");
    ExpectUnchanged(before);
}

} // namespace

namespace {

// Marker numbers and places are the file's to choose: strange ones open and
// are painted, coloured and completed in every label style without harm.
TEST_F(BadFilesTest, StrangeMarkersOpenAndPaint)
{
    std::vector<std::uint8_t> bytes = SavedTitleDrawing("strange.PTN");
    // Each row holds one marker's three 16-bit fields, written over the first four markers. The
    // first two fields are a place, clicked below at 47,52 and 155,66. The third is the number, so
    // marker 2 reads back 32767.
    const std::int16_t strange[][3]
        = {{-32768, 32767, -1}, {47, 52, 16}, {155, 66, 32767}, {265, 41, -32768}};
    // Marker i's field f lies at 5 + 6 * i + 2 * f: after the 3-byte magic and the 2-byte count,
    // each marker takes 6 bytes.
    for (std::size_t i = 0; i < std::size(strange); ++i)
        for (int field = 0; field < 3; ++field)
            Put16(bytes, 5 + 6 * i + 2 * static_cast<std::size_t>(field),
                static_cast<std::uint16_t>(strange[i][field]));
    WriteBytes(Path("strange.PTN"), bytes);
    Open(Path("strange.PTN"), FilterDrawing);
    ASSERT_TRUE(world.boxes.empty());
    ASSERT_EQ(MarkerTable[2].number, 32767);
    // Each label style is chosen and the canvas repainted at once, so every style draws the
    // strange numbers.
    for (int style : {CMD_LETTERS, CMD_SHAPES, CMD_NUMBERS}) {
        Command(style);
        InvalidateRect(CanvasWindow, nullptr, TRUE);
        Pump();
    }
    ClickPicture(47, 52);
    ClickPicture(155, 66);
    Command(CMD_SHOW_COMPLETED);
    Command(CMD_ZOOM_OUT);
    // After all of this the marker count is still eleven.
    EXPECT_EQ(MarkerCount, 11);
}

} // namespace
