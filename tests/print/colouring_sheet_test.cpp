/*
 * Checks the printed colouring sheet: the clean picture with every label, then a key of the
 * colours used, each shown as a square in that colour beside its label. LayOutSheetKey is first
 * tested on its own. The key goes under the picture when it fits; otherwise it goes whole at the
 * top of a second page, and its squares shrink when even a page cannot hold it. The fixture prints
 * through the menu into the scripted world. Tests compare the captured page images pixel by pixel
 * against create-mode output and against labels drawn afresh with the same label code.
 */
#include "drawing_helpers.h"
#include "printing_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/testing.h"
#include "print/print.h"
#include "resources/resource.h"

#include <string>
#include <vector>

namespace {

constexpr int PageWidth = 2400; // the scripted printer's page: 8 x 10.5 inches at 300 per inch
constexpr int PageHeight = 3150;
constexpr int Dots = 300;

TEST(SheetKeyLayout, TheKeyGoesUnderThePictureOrWholeOnASecondPage)
{
    const struct {
        const char* what;
        int pageHeight;
        PrintPlacement picture;
        int entries;
        int page, top, columns, rows;
    } cases[] = {
        {"the title drawing: under it", PageHeight, {150, 300, 2100, 894}, 10, 0, 1294, 5, 2},
        {"a tall picture reaches the page's foot", PageHeight, {150, 300, 855, 2850}, 16, 1, 300, 5,
            4},
        {"just too little room below", PageHeight, {150, 300, 2100, 2301}, 16, 1, 300, 5, 4},
        {"one colour", PageHeight, {150, 300, 2100, 894}, 1, 0, 1294, 1, 1},
    };
    // In the first case the picture ends at 300 + 894 = 1194. The key starts one square (100 dots)
    // lower, at 1294, and holds ten entries in 5 columns and 2 rows. In the second case the
    // picture reaches 3150, the page's foot, so the key starts the next page at 300.
    for (const auto& c : cases) {
        const SheetKey key
            = LayOutSheetKey(PageWidth, c.pageHeight, Dots, Dots, c.picture, c.entries);
        EXPECT_EQ(key.page, c.page) << c.what;
        EXPECT_EQ(key.top, c.top) << c.what;
        EXPECT_EQ(key.columns, c.columns) << c.what;
        EXPECT_EQ(key.rows, c.rows) << c.what;
        // Squares are a third of an inch: 300 / 3 = 100 dots.
        EXPECT_EQ(key.square, Dots / 3) << c.what;
        EXPECT_LE(key.top + key.height(), c.pageHeight) << c.what;
        const RECT last = key.squareOf(c.entries - 1);
        // The last square must end inside a half-inch right margin, that is, at or before 2400 -
        // 150 = 2250.
        EXPECT_LE(last.right, PageWidth - Dots / 2) << c.what;
    }
    // A page too small for the key even on its own: it shrinks, still whole.
    const SheetKey small = LayOutSheetKey(PageWidth, 400, Dots, Dots, {150, 300, 100, 100}, 16);
    // A page 400 dots high cannot hold a full-size key even alone. The key moves to page 1 with
    // squares below 100 dots, and it still fits on that page.
    EXPECT_EQ(small.page, 1);
    EXPECT_LT(small.square, Dots / 3);
    EXPECT_LE(small.top + small.height(), 400);
}

class ColouringSheetTest : public PrintingTest {
protected:
    void PrintSheet()
    {
        // Clearing the jobs first makes each print the only job the test inspects.
        world.jobs.clear();
        PrintFromMenu(CMD_PRINT_SHEET);
    }

    // What the key's entry i must show: its square in the colour, its label beside it.
    void ExpectKeyEntry(const gfx::Image& page, const SheetKey& key, int i, int colour)
    {
        SCOPED_TRACE("key entry for colour " + std::to_string(colour));
        // The square's centre must be in the colour, and its left edge must be black.
        const RECT square = key.squareOf(i);
        EXPECT_EQ(page.pixel((square.left + square.right) / 2, (square.top + square.bottom) / 2),
            Palette[colour]);
        EXPECT_EQ(page.pixel(square.left, (square.top + square.bottom) / 2), gfx::Black);

        // The label is the one the Options menu shows, as the label code draws it.
        const POINT at = key.labelOf(i);
        // The label area spans one square either side of labelOf's x and is one square tall. The
        // expected label is drawn into a scratch image of the same size, so the two masks line up.
        const gfx::Rect area {at.x - key.square, at.y, at.x + key.square, at.y + key.square};
        Scratch expected(2 * key.square, key.square);
        HFONT font = CreateFont(
            key.square, 0, 0, 0, LabelFont.weight, 0, 0, 0, 0, 0, 0, 0, 0, LabelFont.face);
        PrepareLabelText(expected.dc(), font);
        DrawLabel(expected.dc(), key.square, 0, colour, key.square);
        // The stock font is selected back in before the created font is deleted, so the deleted
        // font is no longer in use.
        SelectObject(expected.dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        // Both areas are reduced to masks of black pixels and compared. A mask with no '#' would
        // mean the label drew nothing.
        const std::string shown = ColourMask(page, area, gfx::Black);
        EXPECT_EQ(
            shown, ColourMask(expected.image(), {0, 0, 2 * key.square, key.square}, gfx::Black));
        EXPECT_NE(shown.find('#'), std::string::npos) << "no label";
    }
};

TEST_F(ColouringSheetTest, TheCleanPictureWithEveryLabelAndAKeyOfTheColoursUsed)
{
    // A fill made on screen does not reach the sheet.
    ClickPicture(FirstMarker.x, FirstMarker.y);
    // This fill is made on screen only; the checks below show that it leaves the sheet clean.
    ASSERT_EQ(MarkerTable[0].filled, 1);
    // The count is taken before printing, so any font, brush or context the sheet fails to free
    // shows up as a difference.
    const int gdiObjects = LiveGdiObjectCount();
    PrintSheet();
    EXPECT_EQ(LiveGdiObjectCount(), gdiObjects) << "the sheet left fonts, brushes or contexts";
    ASSERT_EQ(world.jobs.size(), 1u);
    const ScriptedWorld::Job& job = world.jobs[0];
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 1u);
    const gfx::Image sheet = job.pages[0];
    EXPECT_EQ(job.title, "Pintora - (untitled)   100%");
    EXPECT_EQ(job.printer.name, "Laser");

    // The picture part is what create mode prints for the drawing with no fills:
    // the clean picture, every label on its marker.
    const PrintPlacement place = FitPictureToPage(PageWidth, PageHeight, Dots, Dots, 528, 225);
    // The reference page comes from printing the cleared drawing in create mode.
    Command(CMD_CLEAR);
    Command(CMD_CREATE_MODE);
    world.jobs.clear();
    ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_PRINT));
    Pump();
    ASSERT_EQ(world.jobs.size(), 1u);
    const gfx::Image created = world.jobs[0].page;
    // Back to colouring, so that closing asks nothing about create-mode work.
    Command(CMD_CREATE_MODE);
    // The comparison covers the full width, from the page top down to the picture's bottom edge.
    const gfx::Rect picture {0, 0, PageWidth, place.y + place.height};
    EXPECT_TRUE(InkBox(sheet, picture, [&](int x, int y) {
        return sheet.pixel(x, y) != created.pixel(x, y);
    }).empty());
    // A point 20 dots right of the first marker must be white, so the screen fill did not print.
    // The same width ratio scales both coordinates.
    EXPECT_EQ(sheet.pixel(place.x + FirstMarker.x * place.width / 528 + 20,
                  place.y + FirstMarker.y * place.width / 528),
        gfx::White);

    // The key: the ten colours the title drawing's markers use, in palette order.
    const std::vector<int> used {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const SheetKey key = LayOutSheetKey(PageWidth, PageHeight, Dots, Dots, place, 10);
    ASSERT_EQ(key.page, 0);
    for (std::size_t i = 0; i < used.size(); ++i)
        ExpectKeyEntry(sheet, key, static_cast<int>(i), used[i]);
    // Nothing more is printed below the key.
    const gfx::Rect below {0, key.top + key.height(), PageWidth, PageHeight};
    // Everything below the key must be white.
    EXPECT_TRUE(InkBox(sheet, below, [&](int x, int y) {
        return sheet.pixel(x, y) != gfx::White;
    }).empty());
}

// Sixteen boxes in a row, each with a marker of its own colour.
gfx::Image SixteenBoxes(int width, int height)
{
    // Black grid lines every width / 16 columns, plus a border, make sixteen white cells.
    // UseDrawing then puts a marker of colour i at the middle of cell i, 10 pixels down.
    gfx::Image picture(width, height, gfx::Format::Colour32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool line = y == 0 || y == height - 1 || x % (width / 16) == 0 || x == width - 1;
            picture.setPixel(x, y, line ? gfx::Black : gfx::White);
        }
    return picture;
}

TEST_F(ColouringSheetTest, AllSixteenColoursFitTheKeyUnderThePictureOrOnAPageOfItsOwn)
{
    // At 320 by 100 the scaled picture leaves room for the key under it. At 320 by 600 it does
    // not, so the key moves to page 2.
    const struct {
        const char* what;
        int width, height;
        std::size_t pages;
    } cases[] = {
        {"wide picture: one page", 320, 100, 1},
        {"tall picture: the key on page 2", 320, 600, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int cell = c.width / 16;
        UseDrawing(SixteenBoxes(c.width, c.height),
            {{cell / 2, 10, 0}, {cell * 3 / 2, 10, 1}, {cell * 5 / 2, 10, 2}, {cell * 7 / 2, 10, 3},
                {cell * 9 / 2, 10, 4}, {cell * 11 / 2, 10, 5}, {cell * 13 / 2, 10, 6},
                {cell * 15 / 2, 10, 7}, {cell * 17 / 2, 10, 8}, {cell * 19 / 2, 10, 9},
                {cell * 21 / 2, 10, 10}, {cell * 23 / 2, 10, 11}, {cell * 25 / 2, 10, 12},
                {cell * 27 / 2, 10, 13}, {cell * 29 / 2, 10, 14}, {cell * 31 / 2, 10, 15}});
        PrintSheet();
        ASSERT_EQ(world.jobs.size(), 1u);
        ASSERT_TRUE(world.jobs[0].ended);
        ASSERT_EQ(world.jobs[0].pages.size(), c.pages);
        const PrintPlacement place
            = FitPictureToPage(PageWidth, PageHeight, Dots, Dots, c.width, c.height);
        const SheetKey key = LayOutSheetKey(PageWidth, PageHeight, Dots, Dots, place, 16);
        // The key's zero-based page plus one must equal the number of printed pages.
        ASSERT_EQ(static_cast<std::size_t>(key.page) + 1, c.pages);
        const gfx::Image& page = world.jobs[0].pages.back();
        for (int colour = 0; colour < 16; ++colour)
            ExpectKeyEntry(page, key, colour, colour);
        if (c.pages == 2) {
            // The first page holds the picture alone; the second the key alone.
            const gfx::Image& first = world.jobs[0].pages[0];
            // The first page is inked at the picture's top-left grid line. The second page is
            // white at the picture's mid-height, so it holds the key alone.
            EXPECT_NE(first.pixel(place.x, place.y), gfx::White);
            EXPECT_EQ(page.pixel(place.x, place.y + place.height / 2), gfx::White);
        }
    }
}

TEST_F(ColouringSheetTest, TheSheetGoesToThePrinterChosenInPrintSetup)
{
    // The setup dialog's answer is queued in the scripted world, which CMD_PRINT_SETUP consumes.
    // The sheet then goes to the printer chosen there.
    PrinterSettings chosen;
    chosen.name = "Inkjet";
    world.setupChoices.push_back(chosen);
    Command(CMD_PRINT_SETUP);
    PrintSheet();
    ASSERT_EQ(world.jobs.size(), 1u);
    EXPECT_EQ(world.jobs[0].printer.name, "Inkjet");
    EXPECT_TRUE(world.jobs[0].ended);
}

} // namespace
