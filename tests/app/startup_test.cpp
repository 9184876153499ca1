/*
 * Starts the program fresh and checks its opening state: the title, the document tables, palette,
 * label font and bitmaps, the window's show state, the fixed layout of the tool bar, colour bar
 * and canvas, and what closing frees.
 */
#include "program_fixture.h"

#include "app/app.h"
#include "document/document.h"
#include "platform/testing.h"

#include <string>

namespace {

std::string Title(HWND window)
{
    // Titles longer than 255 characters come back cut short.
    char text[256];
    GetWindowText(window, text, sizeof text);
    return text;
}

TEST_F(ProgramTest, StartsWithTheTitleDrawingReadyToColour)
{
    Start();
    EXPECT_EQ(Title(MainWindow), "Pintora - (untitled)   100%");
    EXPECT_EQ(MarkerCount, 11);
    for (int i = 0; i < MarkerCount; ++i)
        EXPECT_EQ(MarkerTable[i].filled, 0) << "marker " << i;
    EXPECT_EQ(FreeFillCount, 0);
    EXPECT_EQ(ZoomPercent, 100);
    EXPECT_STREQ(FileName, "");
    EXPECT_EQ(CurrentColour, 1);
    EXPECT_EQ(LabelStyle, LabelsNumbers);
    EXPECT_EQ(EditMode, ModeColouring);
    EXPECT_EQ(ShowColours, 1);
    EXPECT_STREQ(LabelFont.face, "SYSTEM");
    EXPECT_EQ(LabelFont.height, 16);
    EXPECT_EQ(LabelFont.weight, 400);
    for (int i = 0; i < PaletteSize; ++i)
        EXPECT_EQ(Palette[i], DefaultPalette[i]);
    EXPECT_EQ(PictureWidth, 528);
    EXPECT_EQ(PictureHeight, 225);
    EXPECT_NE(CleanBitmap, DisplayBitmap);
    EXPECT_EQ(FullSizeBitmap, nullptr);
}

TEST_F(ProgramTest, OrdinaryStartFillsTheScreenAndAnIconStaysAnIcon)
{
    // An ordinary show command still maximises the window; only a minimised start keeps it as an
    // icon.
    Start(SW_SHOWNORMAL);
    EXPECT_TRUE(TestIsMaximized(MainWindow));
    EXPECT_FALSE(IsIconic(MainWindow));
    Close();
    TestResetPlatform();

    // Close set closed, so it is cleared before starting again.
    closed = false;
    Start(SW_SHOWMINIMIZED);
    EXPECT_TRUE(IsIconic(MainWindow));
    EXPECT_FALSE(TestIsMaximized(MainWindow));
}

TEST_F(ProgramTest, ChildrenTakeTheirFixedPlaces)
{
    Start();
    // With a 600 x 400 canvas, the tool bar is 40 wide and as tall as the canvas. The colour bar
    // spans 600 + 40 = 640 and is 40 tall, and the canvas begins right of the tool bar.
    SizeCanvas(600, 400);
    RECT bar;
    GetClientRect(ToolBarWindow, &bar);
    EXPECT_EQ(bar.right, 40);
    EXPECT_EQ(bar.bottom, 400);
    GetClientRect(ColourBarWindow, &bar);
    EXPECT_EQ(bar.right, 640);
    EXPECT_EQ(bar.bottom, 40);
    EXPECT_EQ(CanvasRect.left, 40);
    EXPECT_EQ(CanvasRect.top, 0);
}

TEST_F(ProgramTest, ClosingEndsTheLoopAndFreesTheDocument)
{
    Start();
    Close();
    EXPECT_TRUE(closed);
    EXPECT_EQ(MainWindow, nullptr);
    EXPECT_EQ(CanvasWindow, nullptr);
    EXPECT_EQ(WorkDC, nullptr);
    EXPECT_EQ(MarkerTable, nullptr);
    // The last thing heard of the program is a stop of any sound still playing.
    ASSERT_FALSE(world.sounds.empty());
    EXPECT_EQ(world.sounds.back().path, "");
}

} // namespace
