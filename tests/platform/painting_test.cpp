/*
 * Checks update-region tracking, how invalidation reaches child windows, BeginPaint clipping and
 * validation, ScrollDC, and how the drawing surface keeps its pixels when a window grows. The
 * fixture puts a 100 by 80 canvas child, painted with the application workspace colour, at the
 * origin of a 300 by 300 frame. It drains the first paints and clears the log so that each test
 * starts with nothing invalid.
 */
#include "window_test_support.h"

namespace {

class Painting : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registerClass("frame");
        registerClass("canvas", 0, SYSCOLOR_BRUSH(COLOR_APPWORKSPACE));
        HWND top = makeTopLevel("frame", WS_OVERLAPPEDWINDOW, 300, 300);
        canvas = makeChild("canvas", top, 0, 0, 100, 80);
        pumpQueued();
        log().clear();
    }
    HWND canvas = nullptr;
};

TEST_F(Painting, UpdateRegionIsTheBoundingRectangleOfWhatWasInvalidated)
{
    RECT a {10, 10, 20, 20};
    RECT b {50, 5, 60, 15};
    InvalidateRect(canvas, &a, FALSE);
    InvalidateRect(canvas, &b, FALSE);
    RECT update;
    // The two rectangles merge into one bounding box: left 10 from a, top 5 from b, right 60 from
    // b and bottom 20 from a.
    ASSERT_TRUE(GetUpdateRect(canvas, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.top, 5);
    EXPECT_EQ(update.right, 60);
    EXPECT_EQ(update.bottom, 20);

    RECT top {0, 0, 100, 12};
    // The validated strip covers the full width, so only the top edge of the box changes, from 5
    // to 12.
    ValidateRect(canvas, &top);
    GetUpdateRect(canvas, &update, FALSE);
    EXPECT_EQ(update.top, 12);
    RECT outside {200, 200, 300, 300};
    ValidateRect(canvas, nullptr);
    InvalidateRect(canvas, &outside, TRUE);
    // The canvas ends at 100 by 80, so a rectangle at 200 to 300 clips to nothing and leaves no
    // update region.
    EXPECT_FALSE(GetUpdateRect(canvas, &update, FALSE)) << "clipped to the client area";
}

// A parent that does not clip its children paints under them, so invalidating
// it invalidates the children it covers, in their own coordinates.
TEST_F(Painting, InvalidatingAParentReachesTheChildrenItDoesNotClip)
{
    for (DWORD parentStyle : {WS_CHILD | WS_VISIBLE, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN}) {
        // The bar sits at y 100 of the frame, below the canvas, so its invalidation never touches
        // the canvas.
        HWND bar = makeChild("frame", GetParent(canvas), 0, 100, 200, 40, parentStyle);
        HWND button = makeChild("canvas", bar, 50, 5, 30, 30);
        HWND beside = makeChild("canvas", bar, 150, 5, 30, 30);
        pumpQueued();
        const RECT left {0, 0, 60, 40};
        // The bar's x 0 to 60 overlaps button, which spans 50 to 80, at button's x 0 to 10. The
        // bar's full height covers all 30 rows of button. beside, at 150 to 180, is untouched.
        InvalidateRect(bar, &left, FALSE);
        RECT update;
        const bool clips = (parentStyle & WS_CLIPCHILDREN) != 0;
        EXPECT_EQ(GetUpdateRect(button, &update, FALSE) != 0, !clips);
        if (!clips) {
            EXPECT_EQ(update.left, 0);
            EXPECT_EQ(update.right, 10);
            EXPECT_EQ(update.bottom, 30);
        }
        EXPECT_FALSE(GetUpdateRect(beside, &update, FALSE)) << "outside the invalid part";
        // The bar is destroyed with its children, so the next style starts with fresh windows.
        DestroyWindow(bar);
    }
}

TEST_F(Painting, BeginPaintClipsToTheUpdateAndValidates)
{
    RECT part {4, 4, 8, 8};
    InvalidateRect(canvas, &part, TRUE);
    PAINTSTRUCT paint;
    // With erase TRUE, BeginPaint sends WM_ERASEBKGND before it returns.
    HDC dc = BeginPaint(canvas, &paint);
    ASSERT_TRUE(dc);
    EXPECT_EQ(paint.rcPaint.left, 4);
    EXPECT_EQ(paint.rcPaint.bottom, 8);
    EXPECT_EQ(logged({WM_ERASEBKGND}).size(), 1u);
    RECT all {0, 0, 100, 80};
    // The whole client area is filled, but the DC is clipped to the update area. (4,4) turns black
    // while (8,8), just past the exclusive edge, keeps the class colour.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(canvas, &paint);
    const gfx::Image surface = TestSurface(canvas);
    EXPECT_EQ(surface.pixel(4, 4), 0u);
    EXPECT_EQ(surface.pixel(8, 8), GetSysColor(COLOR_APPWORKSPACE));
    RECT update;
    EXPECT_FALSE(GetUpdateRect(canvas, &update, FALSE));
}

TEST_F(Painting, ScrollDcMovesPixelsAndReportsTheUncoveredStrip)
{
    struct Case {
        int dx, dy;
        RECT uncovered;
    };
    // Each case names the strip that the scroll leaves behind. A scroll up by 20 uncovers rows 60
    // to 80. A scroll of 200 is larger than the height, so the whole client area is uncovered.
    const Case cases[] = {
        {0, -20, {0, 60, 100, 80}},
        {0, 20, {0, 0, 100, 20}},
        {-30, 0, {70, 0, 100, 80}},
        {30, 0, {0, 0, 30, 80}},
        {0, -200, {0, 0, 100, 80}},
    };
    const RECT client {0, 0, 100, 80};
    for (const Case& c : cases) {
        HDC dc = GetDC(canvas);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // A COLORREF keeps red in its low byte, so this single red pixel is the marker whose move
        // the test follows.
        SetPixel(dc, 50, 40, 0x0000FF);
        RECT uncovered;
        ASSERT_TRUE(ScrollDC(dc, c.dx, c.dy, &client, &client, nullptr, &uncovered));
        ReleaseDC(canvas, dc);
        EXPECT_EQ(uncovered.left, c.uncovered.left) << c.dx << "," << c.dy;
        EXPECT_EQ(uncovered.top, c.uncovered.top) << c.dx << "," << c.dy;
        EXPECT_EQ(uncovered.right, c.uncovered.right) << c.dx << "," << c.dy;
        EXPECT_EQ(uncovered.bottom, c.uncovered.bottom) << c.dx << "," << c.dy;
        // After the 200-row scroll the marker has left the surface, so its position is not
        // checked.
        if (c.dy != -200) {
            EXPECT_EQ(TestSurface(canvas).pixel(50 + c.dx, 40 + c.dy), 0x0000FFu);
        }
    }
}

TEST_F(Painting, TheSurfaceKeepsItsPixelsWhenTheWindowGrows)
{
    HDC dc = GetDC(canvas);
    SetPixel(dc, 5, 5, 0x123456);
    ReleaseDC(canvas, dc);
    MoveWindow(canvas, 0, 0, 150, 120, TRUE);
    // The surface widens with the window and keeps the pixel drawn before the move.
    EXPECT_EQ(TestSurface(canvas).width(), 150);
    EXPECT_EQ(TestSurface(canvas).pixel(5, 5), 0x123456u);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(canvas, &update, FALSE));
    // The part gained by growing is invalid, so the update rectangle reaches the new right edge at
    // 150.
    EXPECT_EQ(update.right, 150) << "the new part needs painting";
}

} // namespace
