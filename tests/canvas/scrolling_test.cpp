/*
 * Tests how the canvas scrolls a picture set up by UsePicture: when the scroll bars appear, the
 * range of the ScrollX/ScrollY origin up to ScrollMaxX/ScrollMaxY, how each scroll-bar code moves
 * it, and how resizing the window pulls it back. Most checks read the screen with TestSurface and
 * compare it with PatternColour at the picture pixel that should be shown, so a wrong origin shows
 * up as a wrong colour. The last test checks ToPicture and ToDisplay directly against zoom and
 * scroll globals.
 */
#include "program_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/testing.h"

namespace {

class ScrollingTest : public ProgramTest {
protected:
    // Starts the program with a 600 x 400 canvas and records the system scroll-bar sizes, so tests
    // can size the client area to an exact height.
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        SizeCanvas(600, 400);
        barWidth = GetSystemMetrics(SM_CXVSCROLL);
        barHeight = GetSystemMetrics(SM_CYHSCROLL);
    }

    // The picture pixel shown at a canvas client point.
    COLORREF Shown(int x, int y) const { return TestSurface(CanvasWindow).pixel(x, y); }
    // The client rectangle starts at 0,0, so right and bottom are its width and height.
    RECT Client() const
    {
        RECT r;
        GetClientRect(CanvasWindow, &r);
        return r;
    }

    int barWidth = 0;
    int barHeight = 0;
};

// A 300 x 200 picture fits, so there are no bars and a zero range. A black line is drawn along x =
// 300 and y = 200, but not at their corner.
TEST_F(ScrollingTest, SmallPictureShowsNoBarsAndAnEdgeLine)
{
    UsePicture(300, 200);
    EXPECT_FALSE(TestScrollBarVisible(CanvasWindow, SB_HORZ));
    EXPECT_FALSE(TestScrollBarVisible(CanvasWindow, SB_VERT));
    EXPECT_EQ(ScrollMaxX, 0);
    EXPECT_EQ(ScrollMaxY, 0);
    EXPECT_EQ(Shown(0, 0), PatternColour(0, 0));
    EXPECT_EQ(Shown(299, 199), PatternColour(299, 199));
    EXPECT_EQ(Shown(300, 100), 0x000000u) << "right edge line";
    EXPECT_EQ(Shown(100, 200), 0x000000u) << "bottom edge line";
    EXPECT_EQ(Shown(300, 200), GetSysColor(COLOR_APPWORKSPACE))
        << "the line ends before the corner";
    EXPECT_EQ(Shown(450, 300), GetSysColor(COLOR_APPWORKSPACE));
}

// The scroll ranges leave room for the bars themselves, so the last column and
// row of the picture can always be brought into view.
TEST_F(ScrollingTest, EveryPixelCanScrollIntoView)
{
    const struct {
        int width, height;
        bool horizontal, vertical;
    } cases[] = {
        {1000, 1000, true, true}, {1000, 300, true, false}, {300, 1000, false, true},
        {610, 395, true, true}, // the horizontal bar takes the room the last rows needed
    };
    // For each size, the range is the picture size minus the client size, clamped at zero.
    // Scrolling both bars to the end must show the last picture pixel in the last visible client
    // pixel.
    for (const auto& c : cases) {
        UsePicture(c.width, c.height);
        EXPECT_EQ(TestScrollBarVisible(CanvasWindow, SB_HORZ), c.horizontal) << c.width;
        EXPECT_EQ(TestScrollBarVisible(CanvasWindow, SB_VERT), c.vertical) << c.width;
        const RECT client = Client();
        EXPECT_EQ(ScrollMaxX, std::max(0, c.width - client.right)) << c.width;
        EXPECT_EQ(ScrollMaxY, std::max(0, c.height - client.bottom)) << c.width;
        ScrollCanvas(WM_HSCROLL, SB_BOTTOM, 0);
        ScrollCanvas(WM_VSCROLL, SB_BOTTOM, 0);
        Pump();
        // The min handles pictures smaller than the client along one axis, whose last pixel sits
        // inside the client area.
        const int lastX = std::min(c.width, static_cast<int>(client.right)) - 1;
        const int lastY = std::min(c.height, static_cast<int>(client.bottom)) - 1;
        EXPECT_EQ(Shown(lastX, lastY), PatternColour(c.width - 1, c.height - 1))
            << c.width << " x " << c.height;
        // Goes back to the origin so the next case and the final checks start from zero.
        ScrollCanvas(WM_HSCROLL, SB_TOP, 0);
        ScrollCanvas(WM_VSCROLL, SB_TOP, 0);
    }
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 0);
}

// Each case first sets ScrollY to its start with SB_THUMBPOSITION. A line is 20 pixels (0 to 20,
// and 30 to 10) and a page is half the client height. Moves are clamped to 0 and ScrollMaxY,
// SB_THUMBTRACK leaves the origin alone, and SB_ENDSCROLL does nothing.
TEST_F(ScrollingTest, ScrollBarCodesMoveTheOriginWithinItsRange)
{
    UsePicture(2000, 2000);
    const RECT client = Client();
    const struct {
        int code, position, from, to;
    } cases[] = {
        {SB_LINEDOWN, 0, 0, 20},
        {SB_LINEUP, 0, 0, 0},
        {SB_LINEUP, 0, 30, 10},
        {SB_LINEDOWN, 0, ScrollMaxY - 10, ScrollMaxY},
        {SB_PAGEDOWN, 0, 0, client.bottom / 2},
        {SB_PAGEUP, 0, 400, 400 - client.bottom / 2},
        {SB_THUMBTRACK, 300, 0, 0},
        {SB_THUMBPOSITION, 300, 0, 300},
        {SB_THUMBPOSITION, 5000, 0, ScrollMaxY},
        {SB_TOP, 0, 500, 0},
        {SB_BOTTOM, 0, 0, ScrollMaxY},
        {SB_ENDSCROLL, 0, 100, 100},
    };
    for (const auto& c : cases) {
        ScrollCanvas(WM_VSCROLL, SB_THUMBPOSITION, c.from);
        ASSERT_EQ(ScrollY, c.from);
        ScrollCanvas(WM_VSCROLL, c.code, c.position);
        Pump();
        EXPECT_EQ(ScrollY, c.to) << "code " << c.code << " from " << c.from;
        EXPECT_EQ(GetScrollPos(CanvasWindow, SB_VERT), c.to);
        // The client row 7 must show picture row to + 7, so the screen was scrolled as well as the
        // variable.
        EXPECT_EQ(Shown(5, 7), PatternColour(5, c.to + 7)) << "code " << c.code;
    }
}

// Tracking the thumb leaves ScrollX at 0; the final position moves it to 250, and one line step
// then gives 270, where client column 3 shows picture column 273.
TEST_F(ScrollingTest, ThumbDragScrollsOnlyWhenReleased)
{
    UsePicture(2000, 2000);
    TestScrollBar(CanvasWindow, SB_HORZ, SB_THUMBTRACK, 250);
    Pump();
    EXPECT_EQ(ScrollX, 0);
    TestScrollBar(CanvasWindow, SB_HORZ, SB_THUMBPOSITION, 250);
    Pump();
    EXPECT_EQ(ScrollX, 250);
    EXPECT_EQ(Shown(0, 0), PatternColour(250, 0));
    TestScrollBar(CanvasWindow, SB_HORZ, SB_LINEDOWN);
    Pump();
    EXPECT_EQ(ScrollX, 270);
    EXPECT_EQ(Shown(3, 4), PatternColour(273, 4));
}

// The 1000-wide picture needs a horizontal bar, so adding barHeight leaves a client height of
// exactly 301, then 1. The page is 301 / 2 = 150, and 1 / 2 = 0 is raised to 1, giving 151.
TEST_F(ScrollingTest, PageStepIsHalfTheClientButAtLeastOnePixel)
{
    UsePicture(1000, 2000);
    SizeCanvas(600, 301 + barHeight);
    ScrollCanvas(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(ScrollY, 150);
    SizeCanvas(600, 1 + barHeight);
    ScrollCanvas(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(ScrollY, 151);
}

// Growing the window shrinks the range, and the origin is pulled back to the new maximum; once the
// window is larger than the picture it returns to 0,0.
TEST_F(ScrollingTest, ShrinkingTheWindowPullsTheOriginBack)
{
    UsePicture(1000, 1000);
    ScrollCanvas(WM_HSCROLL, SB_BOTTOM, 0);
    ScrollCanvas(WM_VSCROLL, SB_BOTTOM, 0);
    SizeCanvas(800, 700);
    EXPECT_EQ(ScrollX, ScrollMaxX);
    EXPECT_EQ(ScrollY, ScrollMaxY);
    EXPECT_EQ(ScrollMaxX, 1000 - Client().right);
    SizeCanvas(300, 200);
    EXPECT_EQ(ScrollMaxX, 1000 - Client().right);
    SizeCanvas(1200, 1100);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 0);
    EXPECT_EQ(Shown(0, 0), PatternColour(0, 0));
}

// ToPicture maps (client + scroll) by 100 / zoom: at 200 % with scroll 100,40, client 50,60 gives
// 150 / 2 = 75 and 100 / 2 = 50. ToDisplay reverses it: 75 * 2 - 100 = 50.
TEST(Coordinates, ConvertThroughZoomAndScrollOrigin)
{
    const struct {
        int zoom, scrollX, scrollY;
        POINT client, picture;
    } cases[] = {
        {200, 100, 40, {50, 60}, {75, 50}},
        {25, 0, 0, {3, 3}, {12, 12}},
        {100, 7, 9, {0, 0}, {7, 9}},
        {50, 0, 0, {1, 0}, {2, 0}},
        // Enlarged, a point belongs to the picture pixel shown there: 0.5 and
        // 1.25 truncate; reduced, the nearest pixel is taken as before.
        {400, 0, 0, {2, 5}, {0, 1}},
        {200, 1, 3, {0, 0}, {0, 1}},
        {50, 0, 0, {3, 3}, {6, 6}},
    };
    for (const auto& c : cases) {
        ZoomPercent = static_cast<std::int16_t>(c.zoom);
        ScrollX = c.scrollX;
        ScrollY = c.scrollY;
        const POINT picture = ToPicture(c.client);
        EXPECT_EQ(picture.x, c.picture.x) << c.zoom;
        EXPECT_EQ(picture.y, c.picture.y) << c.zoom;
    }
    // These are shared globals and this test has no fixture, so it restores 100 % and a zero
    // origin when done.
    ZoomPercent = 200;
    ScrollX = 100;
    ScrollY = 40;
    const POINT back = ToDisplay({75, 50});
    EXPECT_EQ(back.x, 50);
    EXPECT_EQ(back.y, 60);
    ZoomPercent = 100;
    ScrollX = ScrollY = 0;
}

} // namespace
