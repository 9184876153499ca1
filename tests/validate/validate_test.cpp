/*
 * Tests validation of a drawing in create mode. Markers sharing a white area are cut to the
 * earliest, and markers on a line or outside the picture are removed. Each kind of problem gets
 * one exclamation box, and success gets an information box and sets Validated. The cases run at
 * several zooms and always give marker positions in 100 % picture coordinates. The last test ties
 * validation's areas to what the colouring probe fills.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "bars/bars.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "validate/validate.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);

// '.' white, '#' black, 'r' red.
gfx::Image Picture(std::initializer_list<std::string_view> rows)
{
    // The width comes from the first row, and every row must be at least that long. Any character
    // other than '.' or 'r' paints black.
    gfx::Image image(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()),
        gfx::Format::Colour32);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, row[x] == '.' ? gfx::White : row[x] == 'r' ? Red : gfx::Black);
        ++y;
    }
    return image;
}

// 60 x 20: three areas, A (x 0..19), B (x 21..39) and C (x 41..59), between
// lines at x 20 and 40.
gfx::Image ThreeAreas()
{
    // Columns 20 and 40 are black for the full height, so no white path joins two areas.
    gfx::Image image(60, 20, gfx::Format::Colour32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            image.setPixel(x, y, x == 20 || x == 40 ? gfx::Black : gfx::White);
    return image;
}

std::string Crowded(int areas)
{
    // The text must match the program's message exactly. For example, Crowded(2) reads "ERROR - 2
    // areas have two or more numbers - removing #'s in these areas!!".
    return "ERROR - " + std::to_string(areas)
        + " areas have two or more numbers - removing #'s in these areas!!";
}

std::string Unreachable(int numbers)
{
    return std::to_string(numbers)
        + " numbers are on a line or outside the picture - removing them!!";
}

class ValidateTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        Command(CMD_CREATE_MODE);
    }
    void ZoomTo(int zoom)
    {
        // Zoom changes one command step at a time, so zoom must be a value the steps reach, as 25,
        // 50, 200 and 400 are here.
        while (ZoomPercent != zoom)
            RescaleView(ZoomPercent < zoom ? CMD_ZOOM_IN : CMD_ZOOM_OUT);
        Pump();
    }
    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (int i = 0; i < MarkerCount; ++i)
            numbers.push_back(MarkerTable[i].number);
        return numbers;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : world.boxes)
            texts.push_back(box.text);
        return texts;
    }
    bool UndoAvailable() const
    {
        return (GetMenuState(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }
};

TEST_F(ValidateTest, MarkersAreThinnedToOneAnArea)
{
    // Positions are in 100 % picture coordinates. In "three and two", 1, 3 and 5 share A while 2
    // and 4 share B, giving Crowded(2) and keeping 1 and 2. {60, 5} and {5, 20} lie one past the
    // edges, and {40, 0} is on the B/C line. At 400 %, {59, 19} and {41, 0} are both in C, so 2
    // goes.
    const struct {
        const char* name;
        std::initializer_list<Marker> markers; // the number says which to expect kept
        int zoom;
        std::vector<std::string> messages;
        std::vector<int> kept;
    } cases[] = {
        {"no markers", {}, 100, {}, {}},
        {"one in each area", {{5, 5, 1}, {25, 5, 2}, {45, 5, 3}}, 100, {}, {1, 2, 3}},
        {"two in one area: the later goes", {{5, 5, 1}, {15, 15, 2}}, 100, {Crowded(1)}, {1}},
        {"three and two in two areas", {{5, 5, 1}, {25, 5, 2}, {6, 6, 3}, {26, 6, 4}, {7, 7, 5}},
            100, {Crowded(2)}, {1, 2}},
        {"two on the same point", {{5, 5, 1}, {5, 5, 2}}, 100, {Crowded(1)}, {1}},
        {"a marker on a line is never counted", {{5, 5, 1}, {20, 5, 2}, {25, 5, 3}}, 100,
            {Unreachable(1)}, {1, 3}},
        {"right of, below and before the picture",
            {{5, 5, 1}, {60, 5, 2}, {5, 20, 3}, {-1, 5, 4}, {25, 5, 5}}, 100, {Unreachable(3)},
            {1, 5}},
        {"both kinds at once", {{5, 5, 1}, {6, 5, 2}, {40, 0, 3}}, 100,
            {Crowded(1), Unreachable(1)}, {1}},
        {"at 50 % the full-size picture", {{5, 5, 1}, {25, 5, 2}, {6, 6, 3}, {26, 6, 4}}, 50,
            {Crowded(2)}, {1, 2}},
        {"at 25 %", {{5, 5, 1}, {25, 5, 2}, {6, 6, 3}}, 25, {Crowded(1)}, {1, 2}},
        {"at 200 % the enlarged picture", {{19, 5, 1}, {21, 5, 2}, {19, 19, 3}}, 200, {Crowded(1)},
            {1, 2}},
        {"at 400 %", {{59, 19, 1}, {41, 0, 2}, {39, 19, 3}}, 400, {Crowded(1)}, {1, 3}},
    };
    for (const auto& c : cases) {
        UseDrawing(ThreeAreas(), c.markers);
        ZoomTo(c.zoom);
        world.boxes.clear();
        // Expected result is 1 when nothing had to be removed and 0 otherwise. The boxes were
        // cleared just before, so only validation's own messages are compared.
        const int result = ValidateDrawing();
        EXPECT_EQ(result, c.messages.empty() ? 1 : 0) << c.name;
        EXPECT_EQ(Messages(), c.messages) << c.name;
        EXPECT_EQ(Numbers(), c.kept) << c.name;
        for (const auto& box : world.boxes) {
            EXPECT_EQ(box.caption, "Pintora") << c.name;
            EXPECT_EQ(box.style & 0xF0, MB_ICONEXCLAMATION) << c.name;
        }
        // Validation must leave the zoom as it found it.
        EXPECT_EQ(ZoomPercent, c.zoom) << c.name;
    }
}

// A coloured area is no longer white: its markers are not counted, just as a
// child could not colour it again.
TEST_F(ValidateTest, AnAreaColouredBeforeIsNotExamined)
{
    UseDrawing(ThreeAreas(), {{5, 5, 1}, {15, 15, 2}, {25, 5, 3}, {26, 5, 4}});
    Command(CMD_CREATE_MODE); // colouring
    // In colouring mode, clicking (10, 10) fills area A, which sets marker 1 filled. Back in
    // create mode, markers 1 and 2 both survive in coloured A, while 4 goes as the later of B's
    // two.
    ClickPicture(10, 10);
    ASSERT_EQ(MarkerTable[0].filled, 1);
    Command(CMD_CREATE_MODE);
    world.boxes.clear();
    EXPECT_EQ(ValidateDrawing(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string> {Crowded(1)}) << "only area B counts";
    EXPECT_EQ(Numbers(), (std::vector<int> {1, 2, 3}));
}

TEST_F(ValidateTest, ThePictureTitleAndZoomStayAndUndoIsGone)
{
    UseDrawing(ThreeAreas(), {{5, 5, 1}, {6, 6, 2}});
    ZoomTo(200);
    Command(CMD_CREATE_MODE);
    ClickPicture(25, 5); // a free fill, so the picture has colour in it
    Command(CMD_CREATE_MODE);
    ASSERT_TRUE(UndoAvailable());
    char title[256];
    GetWindowText(MainWindow, title, sizeof title);
    const std::string before = title;
    // The title, pixels, tables and cursor are captured before validating, so that only the undo
    // state may differ afterwards.
    const gfx::Image picture = Pixels(DisplayBitmap);
    const Tables tables = CurrentTables();
    const HCURSOR cursor = TestCurrentCursor();

    Command(CMD_VALIDATE);
    GetWindowText(MainWindow, title, sizeof title);
    EXPECT_EQ(title, before);
    EXPECT_EQ(TestCurrentCursor(), cursor) << "the wait cursor is gone again";
    EXPECT_EQ(ZoomPercent, 200);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), picture));
    EXPECT_FALSE(UndoAvailable());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(ToolBarWindow, ToolButtonId(ToolUndo))))
        << "the Undo button follows";
    EXPECT_EQ(CurrentTables().freeFills, tables.freeFills);
    // (5, 5) and (6, 6) share area A, so only marker 1 should remain.
    ASSERT_EQ(MarkerCount, 1);
    EXPECT_EQ(MarkerTable[0].filled, 0) << "no scratch state is left behind";
}

TEST_F(ValidateTest, TheCommandSaysLooksGoodOnlyOnSuccess)
{
    // Markers where their labels have room, so no advice comes with the praise.
    UseDrawing(ThreeAreas(), {{10, 10, 1}, {30, 10, 2}});
    // Validated is cleared by hand, so a 1 afterwards can only come from this command.
    Validated = 0;
    world.boxes.clear();
    Command(CMD_VALIDATE);
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "Looks good to me!");
    EXPECT_EQ(world.boxes[0].caption, "Pintora");
    EXPECT_EQ(world.boxes[0].style & 0xF0, MB_ICONINFORMATION);
    EXPECT_EQ(Validated, 1);

    // Failing, then passing once the extra numbers are gone.
    UseDrawing(ThreeAreas(), {{10, 10, 1}, {11, 10, 2}});
    Validated = 0;
    world.boxes.clear();
    Command(CMD_VALIDATE);
    EXPECT_EQ(Messages(), std::vector<std::string> {Crowded(1)});
    EXPECT_EQ(Validated, 0);
    world.boxes.clear();
    // The failed run already removed marker 2, so the same drawing now passes.
    Command(CMD_VALIDATE);
    EXPECT_EQ(Messages(), std::vector<std::string> {"Looks good to me!"});
    EXPECT_EQ(Validated, 1);
}

// A label needs room: a number in a corridor 10 pixels high is hard to read
// (its 16-pixel label crosses the lines), one in the open is not. Both are valid.
TEST_F(ValidateTest, NumbersInCrampedAreasAreAdvisedAbout)
{
    gfx::Image picture(100, 60, gfx::Format::Colour32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            // The lines at y 20 and 31 and the column at x 49 enclose white rows 21 to 30, with
            // the picture edge on the left. The marker at (20, 25) sits inside; (80, 45) is in the
            // open part.
            const bool corridor = (y == 20 || y == 31) && x < 50;
            picture.setPixel(
                x, y, corridor || (x == 49 && y > 20 && y < 31) ? gfx::Black : gfx::White);
        }
    const struct {
        std::initializer_list<Marker> markers;
        std::string message;
    } cases[] = {
        {{{80, 45, 1}}, "Looks good to me!"},
        {{{80, 45, 1}, {20, 25, 2}},
            "Looks good to me! But 1 numbers are in areas too small to read them."},
    };
    for (const auto& c : cases) {
        UseDrawing(picture, c.markers);
        Validated = 0;
        world.boxes.clear();
        Command(CMD_VALIDATE);
        ASSERT_EQ(world.boxes.size(), 1u);
        EXPECT_EQ(world.boxes[0].text, c.message);
        EXPECT_EQ(world.boxes[0].style & 0xF0, MB_ICONINFORMATION);
        EXPECT_EQ(Validated, 1);
        // Advice removes nothing, so every marker stays.
        EXPECT_EQ(MarkerCount, static_cast<int>(c.markers.size()));
    }
}

// Valid as it comes; two of its bold numbers stand too near an outline to
// have room, which Tidy Numbers puts right.
TEST_F(ValidateTest, TheTitleDrawingIsValid)
{
    world.boxes.clear();
    Command(CMD_VALIDATE);
    EXPECT_EQ(Messages(),
        std::vector<std::string> {
            "Looks good to me! But 2 numbers are in areas too small to read them."});
    // All 11 title markers are valid, both before and after Tidy Numbers; only the advice changes.
    EXPECT_EQ(MarkerCount, 11);
    EXPECT_EQ(Validated, 1);

    Command(CMD_TIDY_NUMBERS);
    world.boxes.clear();
    Command(CMD_VALIDATE);
    EXPECT_EQ(Messages(), std::vector<std::string> {"Looks good to me!"});
    EXPECT_EQ(MarkerCount, 11);
}

// Validation must call two points one area exactly when a child's click on
// one colours the other: the probe of the colouring fill decides here.
TEST_F(ValidateTest, ItsAreasAreTheAreasAClickColours)
{
    const struct {
        const char* name;
        std::initializer_list<std::string_view> rows;
        POINT first, second;
    } cases[] = {
        {"diagonal gap of one pixel", {"..#", "..#", "##."}, {0, 0}, {2, 2}},
        {"a one-pixel corridor", {".#...", ".#.#.", "...#."}, {0, 0}, {4, 0}},
        {"a corridor closed by one pixel", {".#...", ".#.#.", ".#.#."}, {0, 0}, {4, 0}},
        {"areas at opposite edges", {"...", "###", "..."}, {0, 0}, {2, 2}},
        {"around an island", {".....", ".#.#.", "....."}, {0, 0}, {4, 2}},
        {"one pixel picture", {"."}, {0, 0}, {0, 0}},
        {"red bounds too", {"..r..", "..r.."}, {0, 0}, {4, 1}},
    };
    for (const auto& c : cases) {
        UseDrawing(Picture(c.rows), {{c.first.x, c.first.y, 1}, {c.second.x, c.second.y, 2}});
        // The probe reports the first marker in the area under a point.
        const bool oneArea = ProbeArea(c.second.x, c.second.y) == 0;
        world.boxes.clear();
        EXPECT_EQ(ValidateDrawing(), oneArea ? 0 : 1) << c.name;
        EXPECT_EQ(MarkerCount, oneArea ? 1 : 2) << c.name;
    }
}

} // namespace
