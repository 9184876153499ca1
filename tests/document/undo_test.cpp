/*
 * Tests the undo snapshot through the canvas fixture: fills, zoom, Show Completed, Clear, and the
 * grey state of the Undo menu item. It also checks that a store holds full marker and free-fill
 * tables. DuplicateBitmap must return null when it cannot copy, without leaking GDI objects.
 * UndoTest adds two helpers: one reads the Undo item's menu state, and one sends the
 * Ctrl+Backspace accelerator keys to the main window.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

namespace {

class UndoTest : public CanvasTest {
protected:
    bool UndoAvailable() const
    {
        // Undo counts as available when the CMD_UNDO item of the main menu is not greyed.
        return (GetMenuState(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }
    // Ctrl+Backspace on the main window, where the accelerators live.
    void PressUndoKeys()
    {
        // Control goes down and up around Backspace, and the Backspace messages carry MK_CONTROL.
        // Pump then lets the queued messages be handled before the test looks.
        TestKey(MainWindow, VK_CONTROL, true);
        TestKey(MainWindow, VK_BACK, true, MK_CONTROL);
        TestKey(MainWindow, VK_BACK, false, MK_CONTROL);
        TestKey(MainWindow, VK_CONTROL, false);
        Pump();
    }
};

// A copy that cannot be made is no copy: the caller must learn of it.
TEST_F(UndoTest, DuplicateBitmapGivesNullWhenItCannotCopy)
{
    const int objects = LiveGdiObjectCount();
    EXPECT_EQ(DuplicateBitmap(nullptr), nullptr);

    // A bitmap held by another context cannot be read through WorkDC.
    HDC other = CreateCompatibleDC(WorkDC);
    // held is an ordinary copy of CleanBitmap, which is then selected into the second context.
    HBITMAP held = DuplicateBitmap(CleanBitmap);
    ASSERT_NE(held, nullptr);
    HGDIOBJ previous = SelectObject(other, held);
    // While held stays selected into other, copying it must fail.
    EXPECT_EQ(DuplicateBitmap(held), nullptr);
    SelectObject(other, previous);
    DeleteDC(other);

    // Once deselected, the same bitmap copies and matches CleanBitmap.
    HBITMAP copy = DuplicateBitmap(held);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(SameImage(Pixels(copy), Pixels(CleanBitmap)));
    DeleteObject(copy);
    DeleteObject(held);
    // With every copy deleted, the live count is back at its start, so the failing calls left no
    // objects behind.
    EXPECT_EQ(LiveGdiObjectCount(), objects);
}

TEST_F(UndoTest, UndoTakesBackTheFillAndThenStandsGrey)
{
    EXPECT_FALSE(UndoAvailable()) << "nothing to undo at start";
    const gfx::Image clean = Pixels(DisplayBitmap);
    ClickPicture(FirstMarker.x, FirstMarker.y);
    ASSERT_EQ(MarkerTable[0].filled, 1);
    EXPECT_TRUE(UndoAvailable());

    // Undo restores the marker table and the picture and greys the item, so only one step can be
    // taken back.
    PressUndoKeys();
    EXPECT_EQ(MarkerTable[0].filled, 0);
    EXPECT_FALSE(UndoAvailable());
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), clean));

    // A second Undo must leave the tables exactly as the first left them.
    const Tables before = CurrentTables();
    PressUndoKeys();
    EXPECT_EQ(CurrentTables(), before) << "a second Undo does nothing";
}

TEST_F(UndoTest, TwoFillsThenUndoRemovesOnlyTheSecond)
{
    ClickPicture(FirstMarker.x, FirstMarker.y);
    const Tables afterFirst = CurrentTables();
    const gfx::Image picture = Pixels(DisplayBitmap);
    // Clicking the background makes a free fill rather than a marker fill, as FreeFillCount of 1
    // confirms.
    ClickPicture(Background.x, Background.y);
    ASSERT_EQ(FreeFillCount, 1);
    // Undo returns to the state after the first fill only, in both tables and picture.
    Command(CMD_UNDO);
    EXPECT_EQ(CurrentTables(), afterFirst);
    EXPECT_TRUE(SameImage(Pixels(DisplayBitmap), picture));
}

TEST_F(UndoTest, ZoomChangesAreUndoneWithTheFillTheyFollow)
{
    ClickPicture(FirstMarker.x, FirstMarker.y);
    // The zoom after the fill is taken back by the same single Undo as the fill, and the title's
    // percentage follows.
    Command(CMD_ZOOM_IN);
    ASSERT_EQ(ZoomPercent, 200);
    Command(CMD_UNDO);
    EXPECT_EQ(ZoomPercent, 100);
    EXPECT_EQ(MarkerTable[0].filled, 0);
    // 528 is the unzoomed width of the title drawing.
    EXPECT_EQ(PictureWidth, 528);
    char title[128];
    GetWindowText(MainWindow, title, sizeof title);
    EXPECT_STREQ(title, "Pintora - (untitled)   100%");
}

TEST_F(UndoTest, ShowCompletedPictureCanBeTakenBack)
{
    const Tables before = CurrentTables();
    // Show Completed fills the markers; marker 10, the last of the eleven, is checked.
    Command(CMD_SHOW_COMPLETED);
    ASSERT_EQ(MarkerTable[10].filled, 1);
    Command(CMD_UNDO);
    EXPECT_EQ(CurrentTables(), before);
}

TEST_F(UndoTest, ClearKeepsTheSnapshot)
{
    ClickPicture(FirstMarker.x, FirstMarker.y);
    // Clear empties the markers but leaves Undo available. Undo then returns to the snapshot from
    // before the fill, so the marker stays empty.
    Command(CMD_CLEAR);
    ASSERT_EQ(MarkerTable[0].filled, 0);
    EXPECT_TRUE(UndoAvailable());
    Command(CMD_UNDO);
    EXPECT_EQ(MarkerTable[0].filled, 0) << "the snapshot was taken before the fill";
}

// Both tables full at once: the store holds them all, and nothing is lost.
TEST_F(UndoTest, FullTablesFitTheStore)
{
    // Both tables are filled to their maxima with distinct entries, so a store that cut either
    // table short would fail the comparison.
    MarkerCount = MaxMarkers;
    FreeFillCount = MaxFreeFills;
    for (int i = 0; i < MaxMarkers; ++i)
        MarkerTable[i] = {static_cast<std::int16_t>(i), 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < MaxFreeFills; ++i)
        FreeFillTable[i] = {2, static_cast<std::int16_t>(i), 3, 1, 0, 0x0000FF, 0};
    const Tables full = CurrentTables();
    // After the snapshot, the tables are emptied so that the restore alone must bring them back.
    TakeUndoSnapshot(true);
    MarkerCount = 0;
    FreeFillCount = 0;
    RestoreUndoSnapshot();
    EXPECT_EQ(CurrentTables(), full);
}

} // namespace
