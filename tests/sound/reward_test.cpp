#include "canvas_fixture.h"
#include "sound_expectations.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "graphics/raster.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What a test sees and does while the ribbon is on its way: a one-shot timer
// of the whole program, which the animation's message pump dispatches.
struct DuringReward {
    bool ran = false;
    BOOL mainEnabled = TRUE;
    HCURSOR cursor = nullptr;
    gfx::Image canvas;
    void (*act)() = nullptr;
};
DuringReward during;

void LookDuringReward(HWND, UINT, UINT id, DWORD)
{
    KillTimer(nullptr, id);
    during.ran = true;
    during.mainEnabled = IsWindowEnabled(MainWindow);
    during.cursor = TestCurrentCursor();
    during.canvas = TestSurface(CanvasWindow);
    if (during.act) during.act();
}

void LookDuringRewardAfter(UINT milliseconds, void (*act)() = nullptr)
{
    during = {};
    during.act = act;
    SetTimer(nullptr, 0, milliseconds, LookDuringReward);
}

int Count(const gfx::Image& image, gfx::Colour colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

class RewardTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        BeepOnWrong = 1;
    }

    int RewardsPlayed() const
    {
        const Played played = PlayedSounds(world);
        return static_cast<int>(std::count(
            played.begin(), played.end(), std::pair {BesideProgram("WIN.WAV"), PlayAsync}));
    }

    // A white picture the size of the canvas, ruled by black lines every 10
    // pixels, with one numbered cell: varied enough that any strip restored in
    // the wrong place shows.
    void UseRuledDrawing(int width, int height)
    {
        gfx::Image picture(width, height, gfx::Format::Colour32);
        gfx::fillRect(picture, picture.bounds(), gfx::White);
        for (int x = 0; x < width; x += 10)
            gfx::fillRect(picture, {x, 0, x + 1, height}, gfx::Black);
        for (int y = 0; y < height; y += 10)
            gfx::fillRect(picture, {0, y, width, y + 1}, gfx::Black);
        UseDrawing(picture, {{15, 15, 1}});
    }
};

TEST_F(RewardTest, CompletingTheTitleDrawingCorrectlyRewardsOnceOnly)
{
    SizeCanvas(300, 250); // a short path keeps the animation short
    for (int i = 0; i < MarkerCount; ++i) {
        EXPECT_EQ(RewardsPlayed(), 0) << "before marker " << i;
        CurrentColour = MarkerTable[i].number;
        ScrollTowards(MarkerTable[i].x, MarkerTable[i].y);
        ClickPicture(MarkerTable[i].x, MarkerTable[i].y);
        ASSERT_EQ(MarkerTable[i].filled, 1);
    }
    EXPECT_EQ(RewardsPlayed(), 1);
    EXPECT_EQ(RewardBlocked, 1);
    EXPECT_TRUE(IsWindowEnabled(MainWindow));

    // Colouring a finished drawing again is no second win.
    CurrentColour = MarkerTable[0].number;
    ScrollTowards(MarkerTable[0].x, MarkerTable[0].y);
    ClickPicture(MarkerTable[0].x, MarkerTable[0].y);
    EXPECT_EQ(RewardsPlayed(), 1);
}

TEST_F(RewardTest, TheRibbonCrossesTheCanvasWhileInputIsShutOutAndLeavesThePictureAsItWas)
{
    SizeCanvas(200, 250);
    UseRuledDrawing(200, 250);
    const POINT outline {10, 10};
    Click(outline.x, outline.y); // refused: sets the canvas cursor, fills nothing
    const HCURSOR cursorBefore = TestCurrentCursor();
    world.sounds.clear();

    // Were input let through, the click and the space bar would each be
    // refused with a cue (an area without a number), or fill with the wrong colour.
    // The menu bar is shut too: Clear would wipe the fills under the ribbon.
    static bool menuOpened;
    menuOpened = true;
    LookDuringRewardAfter(450, [] {
        TestMouse(CanvasWindow, WM_LBUTTONDOWN, 55, 55);
        TestMouse(CanvasWindow, WM_LBUTTONUP, 55, 55);
        TestKey(CanvasWindow, VK_SPACE, true);
        TestKey(CanvasWindow, VK_SPACE, false);
        menuOpened = TestChooseMenu(MainWindow, CMD_CLEAR);
    });
    const long long clockStart = TestTimerClock();
    CurrentColour = 1;
    Click(15, 15);
    const long long elapsed = TestTimerClock() - clockStart;

    ASSERT_TRUE(during.ran);
    EXPECT_FALSE(during.mainEnabled);
    EXPECT_FALSE(menuOpened);
    EXPECT_EQ(during.cursor, LoadCursor(nullptr, IDC_WAIT));
    EXPECT_GT(Count(during.canvas, gfx::rgb(255, 255, 0)), 500) << "the yellow rosette shows";

    EXPECT_EQ(PlayedSounds(world), (Played {StopSound, {BesideProgram("WIN.WAV"), PlayAsync}}));
    EXPECT_EQ(FreeFillCount, 0);
    EXPECT_EQ(RewardBlocked, 1);
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    EXPECT_EQ(TestCurrentCursor(), cursorBefore);

    // The main client area is 240 wide: 25 steps of 100 ms from x = -131.
    EXPECT_EQ(elapsed, 2500);

    // Strip by strip, the picture was put back exactly as a repaint shows it.
    const gfx::Image afterwards = TestSurface(CanvasWindow);
    EXPECT_EQ(Count(afterwards, gfx::rgb(255, 255, 0)), 0);
    InvalidateRect(CanvasWindow, nullptr, FALSE);
    UpdateWindow(CanvasWindow);
    EXPECT_TRUE(SameImage(afterwards, TestSurface(CanvasWindow)));
}

TEST_F(RewardTest, ClosingTheProgramDuringTheRewardEndsBoth)
{
    SizeCanvas(200, 250);
    UseRuledDrawing(200, 250);
    // What a termination signal does: ask the main window to close.
    LookDuringRewardAfter(250, [] { PostMessage(MainWindow, WM_CLOSE, 0, 0); });
    const long long clockStart = TestTimerClock();
    CurrentColour = 1;
    Click(15, 15);
    const long long elapsed = TestTimerClock() - clockStart;

    ASSERT_TRUE(during.ran);
    EXPECT_TRUE(closed) << "the quit request reached the main loop";
    EXPECT_EQ(MainWindow, nullptr);
    EXPECT_LT(elapsed, 400) << "the animation stopped with its canvas";
    if (closed) EndProgram();
}

} // namespace
