/*
 * Tests a feature that, once a colour is chosen, briefly tints on screen the picture areas still
 * waiting for that colour's number, then blinks the tint off, on and off. The fixture clicks
 * colour buttons with synthetic mouse messages, pumps messages to let each timer step arrive, and
 * compares canvas captures pixel by pixel. The tests check the tint's colour and extent, that only
 * the screen changes, that clicks, keys, menus and zoom end the blinking, the cases where nothing
 * blinks, and WaitingAreaMask on a small hand-made picture.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "bars/bars.h"
#include "canvas/canvas.h"
#include "canvas/show_where.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Adds helpers for choosing colours, stepping the blink timer and comparing captures to the canvas
// fixture.
class ShowWhereTest : public CanvasTest {
protected:
    static void ChooseColour(int colour)
    {
        // A down and then an up at client point (8, 8) of the colour's button make one whole
        // click.
        TestMouse(ColourButtons[colour], WM_LBUTTONDOWN, 8, 8);
        TestMouse(ColourButtons[colour], WM_LBUTTONUP, 8, 8);
    }
    // Lets the next blinking step come (timers follow each other at once here).
    void NextStep()
    {
        // WaitMessage blocks until the next timer message is queued, and Pump then dispatches it.
        // Without the wait, Pump could return before the timer fires, and the check would still
        // see the previous step.
        WaitMessage();
        Pump();
    }
    // Captures what the canvas window shows, tint included, unlike Pixels(DisplayBitmap), which
    // reads the bitmap behind it.
    static gfx::Image Screen() { return TestSurface(CanvasWindow); }

    // The canvas pixels that differ between two views of it.
    static int Differences(const gfx::Image& a, const gfx::Image& b)
    {
        // Walks a's size only, so both captures must be at least that large; two captures of the
        // same window are.
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    }

    // Inside the title drawing's area of number 3, below its label.
    static constexpr POINT AreaThree {265, 56};
};

gfx::Colour HalfWay(gfx::Colour a, gfx::Colour b)
{
    // Each channel is averaged with integer division, so 255 and 0 give 127; this is the half-way
    // tint the tests expect.
    return gfx::rgb((gfx::redOf(a) + gfx::redOf(b)) / 2, (gfx::greenOf(a) + gfx::greenOf(b)) / 2,
        (gfx::blueOf(a) + gfx::blueOf(b)) / 2);
}

TEST_F(ShowWhereTest, ChosenColourBlinksTwiceOverItsAreasThenThePictureIsAsBefore)
{
    // Everything is recorded before the colour is chosen so that the end state can be compared
    // exactly: screen, both bitmaps, tables and the count of GDI objects.
    const gfx::Image before = Screen();
    const Tables tables = CurrentTables();
    const gfx::Image clean = Pixels(CleanBitmap);
    const gfx::Image display = Pixels(DisplayBitmap);
    const COLORREF three = Palette[3];
    const int gdiObjects = LiveGdiObjectCount();

    // The tint appears as soon as the click is handled; no timer step is needed before the first
    // check.
    ChooseColour(3);
    Pump();
    ASSERT_EQ(CurrentColour, 3);
    ASSERT_TRUE(ShowWhereRunning());
    const gfx::Image on = Screen();
    // Inside area 3 (away from its label) white turned into half of colour 3.
    EXPECT_EQ(on.pixel(AreaThree.x, AreaThree.y), HalfWay(gfx::White, three));
    // The background and the other numbered areas are untouched.
    EXPECT_EQ(on.pixel(Background.x, Background.y), before.pixel(Background.x, Background.y));
    // A point 8 pixels right of and below the first marker.
    EXPECT_EQ(on.pixel(FirstMarker.x + 8, FirstMarker.y + 8),
        before.pixel(FirstMarker.x + 8, FirstMarker.y + 8));
    // Every changed pixel lies over an area of number 3 and is the half-way colour.
    const std::vector<std::uint8_t> mask = WaitingAreaMask(clean, 3);
    // The mask holds one byte per pixel, row by row; the product is widened to size_t before
    // indexing.
    for (int y = 0; y < clean.height(); ++y)
        for (int x = 0; x < clean.width(); ++x)
            if (on.pixel(x, y) != before.pixel(x, y)) {
                ASSERT_TRUE(mask[static_cast<std::size_t>(y) * clean.width() + x]) << x << "," << y;
                ASSERT_EQ(on.pixel(x, y), HalfWay(before.pixel(x, y), three)) << x << "," << y;
            }

    // Off, on again, then over: the screen ends exactly as it began.
    const struct {
        bool tinted;
    } steps[] = {{false}, {true}, {false}};
    for (const auto& step : steps) {
        NextStep();
        EXPECT_EQ(Differences(Screen(), before) != 0, step.tinted);
    }
    // The feature stops by itself after the third step.
    EXPECT_FALSE(ShowWhereRunning());
    EXPECT_EQ(Differences(Screen(), before), 0);
    // Equal counts show that whatever drew the tint was released when the blinking ended.
    EXPECT_EQ(LiveGdiObjectCount(), gdiObjects) << "the tint outlived the blinking";
    // Only the screen blinked: the pictures, the tables and undo are as they were.
    EXPECT_TRUE(SameImage(Pixels(CleanBitmap), clean));
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), display));
    EXPECT_EQ(CurrentTables(), tables);
    // Undo stays grayed, so the blinking added no undo step.
    EXPECT_TRUE(GetMenuState(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(ShowWhereTest, AClickDuringTheBlinkingEndsItAndFillsAsUsual)
{
    ChooseColour(3);
    Pump();
    ASSERT_TRUE(ShowWhereRunning());
    // The click ends the blinking and is then handled as an ordinary fill of area 3.
    ClickPicture(AreaThree.x, AreaThree.y);
    EXPECT_FALSE(ShowWhereRunning());
    EXPECT_EQ(MarkerTable[3].filled, 1);
    EXPECT_EQ(MarkerTable[3].fillColour, Palette[3]);
    // The screen shows the filled picture, with no tint left anywhere.
    const gfx::Image display = Pixels(DisplayBitmap);
    const gfx::Image screen = Screen();
    // The pure palette colour, not the half-way one, proves no tint was left.
    EXPECT_EQ(screen.pixel(AreaThree.x, AreaThree.y), Palette[3]);
    EXPECT_EQ(screen.pixel(Background.x, Background.y), display.pixel(Background.x, Background.y));
}

TEST_F(ShowWhereTest, AKeyOrAClickElsewhereEndsTheBlinking)
{
    // std::function lets each case run its own action inside the same check loop.
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"an arrow key",
            [] {
                TestKey(MainWindow, VK_LEFT, true);
                TestKey(MainWindow, VK_LEFT, false);
            }},
        {"a menu chosen from the menu bar",
            [] { ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_ACTUAL_SIZE)); }},
    };
    // A single capture serves both cases, because each case must bring the screen back to it
    // exactly.
    const gfx::Image before = Screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseColour(3);
        Pump();
        ASSERT_TRUE(ShowWhereRunning());
        c.act();
        Pump();
        EXPECT_FALSE(ShowWhereRunning());
        EXPECT_EQ(Differences(Screen(), before), 0);
    }
}

TEST_F(ShowWhereTest, NothingBlinksWhenThereIsNothingToShow)
{
    const auto none = [] {};
    // A command that toggles an option is sent twice, once in prepare and once in restore, so each
    // case starts from the default settings.
    const struct {
        const char* what;
        std::function<void()> prepare, restore;
        int colour;
    } cases[] = {
        {"option off", [this] { Command(CMD_SHOW_WHERE); }, [this] { Command(CMD_SHOW_WHERE); }, 3},
        {"create mode", [this] { Command(CMD_CREATE_MODE); }, [this] { Command(CMD_CREATE_MODE); },
            3},
        {"no area of that number", none, none, 11},
        {"its only area already filled",
            [this] {
                // This case fills area 3 and is last, so leaving the fill in place affects no
                // other case.
                ChooseColour(3);
                ClickPicture(AreaThree.x, AreaThree.y);
            },
            none, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Pump();
        const gfx::Image before = Screen();
        ChooseColour(c.colour);
        Pump();
        // The colour is still chosen even when there is nothing to show.
        EXPECT_EQ(CurrentColour, c.colour);
        EXPECT_FALSE(ShowWhereRunning());
        EXPECT_EQ(Differences(Screen(), before), 0);
        c.restore();
    }
}

TEST_F(ShowWhereTest, TheTintFollowsTheZoom)
{
    // At 200% the canvas shows the picture doubled. ToDisplay maps picture coordinates to canvas
    // coordinates under the current zoom and scroll.
    Command(CMD_ZOOM_IN);
    Pump();
    ASSERT_EQ(ZoomPercent, 200);
    ScrollTowards(AreaThree.x - 40, AreaThree.y - 40);
    const gfx::Image before = Screen();
    ChooseColour(3);
    Pump();
    const POINT inside = ToDisplay({AreaThree.x, AreaThree.y});
    EXPECT_EQ(Screen().pixel(inside.x, inside.y), HalfWay(gfx::White, Palette[3]));
    // A point in the same column, near the top of the picture, that is not part of area 3.
    const POINT outside = ToDisplay({AreaThree.x, 5});
    EXPECT_EQ(Screen().pixel(outside.x, outside.y), before.pixel(outside.x, outside.y));

    // A menu command that rebuilds the picture ends the blinking: its tint is out of date.
    Command(CMD_ZOOM_OUT);
    EXPECT_FALSE(ShowWhereRunning());
    EXPECT_EQ(Screen().pixel(Background.x, Background.y), gfx::White);
}

// Two areas of white and one of grey, split by black lines; a table of markers
// says which areas wait for colour 2.
TEST(WaitingAreaMask, TheFirstUnfilledMarkerOfAnAreaDecides)
{
    // Columns 0-1 and 6-8 are white, 3-4 are grey and 2 and 5 are black, identical on every row,
    // so the first row of the mask stands for all of them.
    gfx::Image clean(9, 3, gfx::Format::Colour32);
    const char* rows[] = {"WW#GG#WWW", "WW#GG#WWW", "WW#GG#WWW"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            clean.setPixel(x, y,
                rows[y][x] == 'W'       ? gfx::White
                    : rows[y][x] == 'G' ? gfx::rgb(128, 128, 128)
                                        : gfx::Black);
    struct M {
        int x, y, number, filled;
    };
    // In the other-number case the number-4 marker comes first and claims the left area, and the
    // right area has no marker, so nothing is set.
    const struct {
        const char* what;
        std::vector<M> markers;
        const char* expected; // the mask's first row
    } cases[] = {
        {"both white areas", {{0, 0, 2, 0}, {7, 1, 2, 0}}, "110000111"},
        {"the grey area", {{3, 2, 2, 0}}, "000110000"},
        {"a filled one is left out", {{0, 0, 2, 1}, {7, 1, 2, 0}}, "000000111"},
        {"an earlier marker of another number owns the area", {{1, 1, 4, 0}, {0, 0, 2, 0}},
            "000000000"},
        {"a marker on a line finds nothing", {{2, 1, 2, 0}}, "000000000"},
    };
    // Four slots are enough for at most two markers per case. The global table is swapped for this
    // local one and restored at the end.
    AreaMarker table[4] = {};
    AreaMarker* savedTable = MarkerTable;
    const std::int16_t savedCount = MarkerCount;
    MarkerTable = table;
    for (const auto& c : cases) {
        MarkerCount = 0;
        for (const M& m : c.markers) {
            AreaMarker& record = table[MarkerCount++];
            // Clearing the record first drops any fields left over from the previous case.
            record = {};
            record.x = static_cast<std::int16_t>(m.x);
            record.y = static_cast<std::int16_t>(m.y);
            record.number = static_cast<std::int16_t>(m.number);
            record.filled = static_cast<std::int16_t>(m.filled);
        }
        // Indexes 0 to 8 of the row-major mask are the first row.
        const std::vector<std::uint8_t> mask = WaitingAreaMask(clean, 2);
        std::string firstRow;
        for (int x = 0; x < 9; ++x)
            firstRow += mask[x] ? '1' : '0';
        EXPECT_EQ(firstRow, c.expected) << c.what;
    }
    MarkerTable = savedTable;
    MarkerCount = savedCount;
}

} // namespace
