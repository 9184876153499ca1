#include "create_mode_fixture.h"

#include "app/app.h"
#include "document/document.h"
#include "resources/resource.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);

// 80 x 40: a 30 x 30 square area (x 5..34, y 5..34) framed in black, a red
// block (x 50..59), and white everywhere else.
gfx::Image SquareAndRedBlock()
{
    gfx::Image image(80, 40, gfx::Format::Colour32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            const bool frame = (x == 4 || x == 35) && y >= 4 && y <= 35;
            const bool frameRow = (y == 4 || y == 35) && x >= 4 && x <= 35;
            const bool red = x >= 50 && x < 60;
            image.setPixel(x, y, frame || frameRow ? gfx::Black : red ? Red : gfx::White);
        }
    return image;
}

using TidyNumbersTest = CreateModeTest;

TEST_F(TidyNumbersTest, MarkersInWhiteAreasMoveInOneUndoStepOthersStay)
{
    UseDrawing(SquareAndRedBlock(), {{6, 30, 1}, {4, 10, 2}, {55, 20, 3}, {90, 5, 4}, {70, 2, 5}});
    Modified = 0;
    Validated = 1;
    const Tables before = CurrentTables();
    Command(CMD_TIDY_NUMBERS);

    // The square's deepest pixels are its middle four; the tie goes to the
    // one nearest the middle, the first of them. The white around the frame
    // is deepest at its right, beyond the red block (x 60..79, 20 wide, 40 high).
    const std::vector<POINT> expected {{19, 19}, {4, 10}, {55, 20}, {90, 5}, {69, 19}};
    ASSERT_EQ(MarkerCount, 5);
    for (int i = 0; i < MarkerCount; ++i) {
        EXPECT_EQ(MarkerTable[i].x, expected[static_cast<std::size_t>(i)].x) << i;
        EXPECT_EQ(MarkerTable[i].y, expected[static_cast<std::size_t>(i)].y) << i;
    }
    EXPECT_EQ(Modified, 1);
    EXPECT_EQ(Validated, 0);

    ASSERT_TRUE(UndoAvailable());
    Command(CMD_UNDO);
    EXPECT_EQ(CurrentTables(), before);
}

// Two numbers in one area would land on its one deepest point, one over the other.
TEST_F(TidyNumbersTest, NumbersSharingAnAreaStayApart)
{
    UseDrawing(SquareAndRedBlock(), {{6, 30, 1}, {30, 6, 2}, {70, 2, 5}});
    Command(CMD_TIDY_NUMBERS);
    ASSERT_EQ(MarkerCount, 3);
    EXPECT_EQ(MarkerTable[0].x, 6);
    EXPECT_EQ(MarkerTable[0].y, 30);
    EXPECT_EQ(MarkerTable[1].x, 30);
    EXPECT_EQ(MarkerTable[1].y, 6);
    EXPECT_EQ(MarkerTable[2].x, 69) << "a number alone in its area still moves";
    EXPECT_EQ(MarkerTable[2].y, 19);
}

TEST_F(TidyNumbersTest, OnlyInCreateMode)
{
    const auto grayed = [] {
        SyncToolButtons();
        return (GetMenuState(GetMenu(MainWindow), CMD_TIDY_NUMBERS, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    EXPECT_FALSE(grayed());
    Command(CMD_CREATE_MODE);
    EXPECT_TRUE(grayed());
}

} // namespace
