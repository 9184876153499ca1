/*
 * Drives the selector with the mouse and the space bar. A click selects the cell whose click area
 * holds the point and invalidates that area together with the old selection's redraw area. A
 * double click opens the cell under it, or the current selection when it lands on no cell. Space
 * clicks at the pointer's screen position. The Prev, Next, OK and Cancel buttons work by mouse and
 * leave the keyboard focus on the selector.
 */
#include "selector_fixture.h"

#include "bars/bars.h"
#include "document/document.h"
#include "platform/testing.h"
#include "selector/selector_parts.h"

#include <vector>

TEST_F(SelectorTest, AClickSelectsTheCellWhoseClickAreaHoldsIt)
{
    WriteDrawings(5); // cell 5 is empty
    OpenSelector();
    const int tmH = Selector.textHeight;
    // Vertical distance between the two rows of cells, used to reach cells 3 to 5.
    const int rowPitch = 2 * (tmH + 67);
    // Each case starts from a selection other than the cell a wrong click
    // area would pick, so a miss and a hit never look alike.
    struct Case {
        int x, y, before, after;
    };
    // Cell 0's click area ends just above this row; it runs from x = 9 to x = 146, and each
    // further column lies 159 pixels to the right.
    const int cell0Bottom = tmH - 1 + tmH + 136;
    // The last two cases pin the second row's top: y = rowPitch + tmH - 1 hits cell 3, and one
    // pixel higher is the gap between the rows.
    const std::vector<Case> cases {
        {159 + 9, tmH - 1, 0, 1}, // the click area's top-left corner
        {147 - 1, cell0Bottom - 1, 1, 0}, // its bottom-right pixel
        {147, tmH + 10, 2, 2}, // just right of cell 0: nothing
        {60, cell0Bottom, 2, 2}, // just below cell 0
        {159 + 9 - 1, tmH + 10, 0, 0}, // just left of cell 1
        {159 + 60, tmH - 2, 0, 0}, // just above cell 1
        {2 * 159 + 60, rowPitch + tmH + 60, 1, 1}, // the empty cell 5
        {2, 2, 1, 1}, // the window's empty border
        {159 + 60, rowPitch + tmH + 60, 0, 4}, {10, rowPitch + tmH - 1, 0, 3},
        {10, rowPitch + tmH - 2, 4, 4}, // between the rows: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Set directly so each case starts from its own selection whatever earlier clicks did.
        Selector.selection = c.before;
        ClickSelector(c.x, c.y);
        EXPECT_EQ(Selector.selection, c.after);
    }
}

TEST_F(SelectorTest, AClickRepaintsTheNewClickAreaAndTheOldSelection)
{
    WriteDrawings(6);
    OpenSelector();
    const int tmH = Selector.textHeight;
    // Sent without a pump, so the update area is still pending when it is read below.
    SendMessage(Selector.window, WM_LBUTTONDOWN, 0, MAKELPARAM(159 + 60, tmH + 60));
    RECT update {};
    GetUpdateRect(Selector.window, &update, FALSE);
    // Redraw area of cell 0 (left 8, top tmH - 2) joined with the click area of cell 1.
    EXPECT_EQ(update.left, 8);
    EXPECT_EQ(update.top, tmH - 2);
    // Cell 1's click area ends at 159 + 147, and it stops one pixel higher than cell 0's redraw
    // area, so the bottom comes from cell 0.
    EXPECT_EQ(update.right, 159 + 147);
    EXPECT_EQ(update.bottom, tmH - 2 + tmH + 138);
}

TEST_F(SelectorTest, ADoubleClickOnTheEmptyPartOpensTheSelection)
{
    WriteDrawings(3);
    OpenSelector();
    Key(VK_RIGHT);
    // (3, 3) is in the border outside every cell, so the double click opens the selection, drawing
    // 01.
    TestMouse(Selector.window, WM_LBUTTONDOWN, 3, 3);
    TestMouse(Selector.window, WM_LBUTTONUP, 3, 3);
    TestMouse(Selector.window, WM_LBUTTONDBLCLK, 3, 3);
    TestMouse(Selector.window, WM_LBUTTONUP, 3, 3);
    Pump();
    EXPECT_EQ(Selector.window, nullptr);
    EXPECT_STREQ(FileName, "01.PTN");
}

TEST_F(SelectorTest, ADoubleClickOnACellOpensThatCell)
{
    WriteDrawings(3);
    OpenSelector();
    const POINT at = Centre(CellFrame(2, Selector.textHeight));
    TestMouse(Selector.window, WM_LBUTTONDOWN, at.x, at.y);
    TestMouse(Selector.window, WM_LBUTTONUP, at.x, at.y);
    TestMouse(Selector.window, WM_LBUTTONDBLCLK, at.x, at.y);
    TestMouse(Selector.window, WM_LBUTTONUP, at.x, at.y);
    Pump();
    EXPECT_STREQ(FileName, "02.PTN");
}

TEST_F(SelectorTest, SpaceClicksWhereThePointerIs)
{
    WriteDrawings(6);
    OpenSelector();
    POINT cell4 = Centre(CellFrame(4, Selector.textHeight));
    // The pointer is held in screen coordinates, so the client point is converted before Space is
    // pressed.
    ClientToScreen(Selector.window, &cell4);
    world.pointer = cell4;
    Key(VK_SPACE);
    EXPECT_EQ(Selector.selection, 4);
    POINT empty {3, 3};
    ClientToScreen(Selector.window, &empty);
    world.pointer = empty;
    // Space over the border selects nothing and leaves cell 4 selected.
    Key(VK_SPACE);
    EXPECT_EQ(Selector.selection, 4);
}

TEST_F(SelectorTest, NextByMouseThenRightStillMoves)
{
    WriteDrawings(9);
    OpenSelector();
    RECT next {};
    GetClientRect(Selector.nextButton, &next);
    const POINT at = Centre(next);
    TestMouse(Selector.nextButton, WM_LBUTTONDOWN, at.x, at.y);
    TestMouse(Selector.nextButton, WM_LBUTTONUP, at.x, at.y);
    Pump();
    EXPECT_EQ(Selector.first, 6);
    // Clicking Next must hand the focus back to the selector, or the Right below would go to the
    // button.
    EXPECT_EQ(GetFocus(), Selector.window);
    Key(VK_RIGHT);
    EXPECT_EQ(Selector.selection, 1);

    RECT prev {};
    GetClientRect(Selector.prevButton, &prev);
    TestMouse(Selector.prevButton, WM_LBUTTONDOWN, 5, 5);
    TestMouse(Selector.prevButton, WM_LBUTTONUP, 5, 5);
    Pump();
    EXPECT_EQ(Selector.first, 0);
    // Turning the page back resets the selection to the first cell, and on page 0 Prev is
    // disabled.
    EXPECT_EQ(Selector.selection, 0);
    EXPECT_FALSE(IsWindowEnabled(Selector.prevButton));
}

TEST_F(SelectorTest, TheButtonsAreOkAndCancel)
{
    WriteDrawings(2);
    OpenSelector();
    EXPECT_EQ(TestChildTexts(Selector.window),
        (std::vector<std::string> {"&Prev", "&Next", "OK", "Cancel"}));
    TestMouse(Selector.cancelButton, WM_LBUTTONDOWN, 5, 5);
    TestMouse(Selector.cancelButton, WM_LBUTTONUP, 5, 5);
    Pump();
    EXPECT_EQ(Selector.window, nullptr);
    EXPECT_STREQ(FileName, "");

    OpenSelector();
    Key(VK_RIGHT);
    TestMouse(Selector.okButton, WM_LBUTTONDOWN, 5, 5);
    TestMouse(Selector.okButton, WM_LBUTTONUP, 5, 5);
    Pump();
    EXPECT_EQ(Selector.window, nullptr);
    // OK opens the cell that Right selected.
    EXPECT_STREQ(FileName, "01.PTN");
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
}

TEST_F(SelectorTest, TheFirstToolButtonOpensTheSelectorInColouringMode)
{
    WriteDrawings(2);
    HWND button = GetDlgItem(ToolBarWindow, ToolButtonId(ToolSelectDrawing));
    TestMouse(button, WM_LBUTTONDOWN, 5, 5);
    TestMouse(button, WM_LBUTTONUP, 5, 5);
    Pump();
    ASSERT_NE(Selector.window, nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(Selector.window, nullptr);
}
