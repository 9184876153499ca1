/*
 * Tests how the canvas window handles keyboard and mouse input. They cover a double-click after a
 * click, Enter and Space filling on release, held arrow keys that speed up and stop at the canvas
 * edge, Page, Home, End and Ctrl+arrow scrolling, F1 asking for help on release, and the cursor
 * chosen for each edit mode and position. The fixture adds Key and Press on top of CanvasTest.
 * Each test first places the pointer with PointAt, because keyboard actions happen at the pointer.
 */
#include "canvas_fixture.h"

#include "app/app.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

namespace {

class CanvasInputTest : public CanvasTest {
protected:
    // Sends one key-down or key-up, with optional modifier flags in keys, then pumps messages so
    // the handler has run before the test reads any state.
    void Key(int key, bool down, WPARAM keys = 0)
    {
        TestKey(CanvasWindow, key, down, keys);
        Pump();
    }
    // A full press sends down then up with the same flags. In these tests the release is what
    // triggers fills and help.
    void Press(int key, WPARAM keys = 0)
    {
        Key(key, true, keys);
        Key(key, false, keys);
    }
};

// Background is an unnumbered area, so a fill there adds one free fill. The WM_LBUTTONDBLCLK after
// a complete click must not add a second one.
TEST_F(CanvasInputTest, ADoubleClickFillsOnce)
{
    const POINT shown = ToDisplay(Background);
    PointAt(shown.x, shown.y);
    TestMouse(CanvasWindow, WM_LBUTTONDOWN, shown.x, shown.y);
    TestMouse(CanvasWindow, WM_LBUTTONUP, shown.x, shown.y);
    TestMouse(CanvasWindow, WM_LBUTTONDBLCLK, shown.x, shown.y);
    TestMouse(CanvasWindow, WM_LBUTTONUP, shown.x, shown.y);
    Pump();
    EXPECT_EQ(FreeFillCount, 1);
}

TEST_F(CanvasInputTest, EnterAndSpaceFillLikeAClick)
{
    for (int key : {VK_RETURN, VK_SPACE}) {
        // Clearing before each key leaves marker 0 empty, so the fill checks below apply to that
        // key alone.
        Command(CMD_CLEAR);
        const POINT shown = ToDisplay(FirstMarker);
        PointAt(shown.x, shown.y);
        Key(key, true);
        Key(key, true); // auto-repeat
        EXPECT_EQ(MarkerTable[0].filled, 0) << "nothing happens before the release";
        Key(key, false);
        EXPECT_EQ(MarkerTable[0].filled, 1) << key;
        EXPECT_EQ(FreeFillCount, 0) << key;
        // The display bitmap is checked at picture coordinates, and the fill is expected in
        // Palette[1].
        EXPECT_EQ(Pixels(DisplayBitmap).pixel(FirstMarker.x, FirstMarker.y), Palette[1]);
    }
}

// The keyboard acts wherever the pointer is, also beside the canvas.
TEST_F(CanvasInputTest, EnterBesideThePictureFillsNothing)
{
    UsePicture(300, 200);
    // Each point lies just outside a 300 by 200 picture: left, above, at x = 300 (one past the
    // last column) and at y = 200 (one past the last row).
    for (const POINT point : {POINT {-5, 10}, POINT {10, -5}, POINT {300, 10}, POINT {10, 200}}) {
        PointAt(point.x, point.y);
        Press(VK_RETURN);
        EXPECT_EQ(FreeFillCount, 0) << point.x << ", " << point.y;
    }
}

TEST_F(CanvasInputTest, HeldArrowKeysSpeedUpAndStopAtTheCanvasEdge)
{
    PointAt(100, 100);
    for (int i = 0; i < 3; ++i)
        Key(VK_RIGHT, true);
    // Each repeat of a held key moves one pixel further than the one before, so three downs from x
    // = 100 reach 100 + 1 + 2 + 3 = 106.
    EXPECT_EQ(PointerInCanvas().x, 106) << "1 + 2 + 3 pixels";
    Key(VK_RIGHT, false);
    Press(VK_DOWN);
    EXPECT_EQ(PointerInCanvas().y, 101) << "a release starts again at 1";

    RECT client;
    // The client rectangle's right and bottom are exclusive, so client.right - 1 and client.bottom
    // - 1 are the last column and row.
    GetClientRect(CanvasWindow, &client);
    const struct {
        int key;
        POINT from, to;
    } edges[] = {
        {VK_LEFT, {0, 50}, {0, 50}}, {VK_UP, {50, 0}, {50, 0}},
        {VK_RIGHT, {client.right - 1, 50}, {client.right - 1, 50}},
        {VK_DOWN, {50, client.bottom - 1}, {50, client.bottom - 1}},
        {VK_LEFT, {-30, -40}, {0, 0}}, // a pointer outside the canvas is brought in
    };
    // Each case starts at an edge and holds the key toward it five times. The pointer must stay
    // where it is, or be clamped from outside to the nearest corner.
    for (const auto& edge : edges) {
        PointAt(edge.from.x, edge.from.y);
        for (int i = 0; i < 5; ++i)
            Key(edge.key, true);
        Key(edge.key, false);
        EXPECT_EQ(PointerInCanvas().x, edge.to.x) << edge.key;
        EXPECT_EQ(PointerInCanvas().y, edge.to.y) << edge.key;
    }
}

TEST_F(CanvasInputTest, PageAndArrowKeysScroll)
{
    // The picture is larger than the window, so both scroll bars have room on either side of 500.
    UsePicture(2000, 2000);
    RECT client;
    GetClientRect(CanvasWindow, &client);
    const int halfWidth = client.right / 2;
    const int halfHeight = client.bottom / 2;
    // Ctrl+PageUp and Ctrl+PageDown scroll horizontally by half the client width, while the plain
    // keys scroll vertically by half its height. Ctrl+arrow scrolls by ScrollLine. Home goes from
    // 500 to the top (delta -500), and Ctrl+End goes to ScrollMaxX.
    const struct {
        int key;
        WPARAM keys;
        int dx, dy;
    } cases[] = {
        {VK_PRIOR, MK_CONTROL, -halfWidth, 0},
        {VK_PRIOR, 0, 0, -halfHeight},
        {VK_NEXT, MK_CONTROL, halfWidth, 0},
        {VK_NEXT, 0, 0, halfHeight},
        {VK_LEFT, MK_CONTROL, -ScrollLine, 0},
        {VK_DOWN, MK_CONTROL, 0, ScrollLine},
        {VK_HOME, 0, 0, -500},
        {VK_END, MK_CONTROL, ScrollMaxX - 500, 0},
    };
    for (const auto& c : cases) {
        // Every case starts from scroll position 500,500, so each expected delta is relative to
        // that.
        ScrollCanvas(WM_HSCROLL, SB_THUMBPOSITION, 500);
        ScrollCanvas(WM_VSCROLL, SB_THUMBPOSITION, 500);
        PointAt(10, 10);
        Press(c.key, c.keys);
        EXPECT_EQ(ScrollX, 500 + c.dx) << c.key << (c.keys ? " with Ctrl" : "");
        EXPECT_EQ(ScrollY, 500 + c.dy) << c.key << (c.keys ? " with Ctrl" : "");
        EXPECT_EQ(PointerInCanvas().x, 10) << "Ctrl+arrow does not move the cursor";
    }
}

TEST_F(CanvasInputTest, F1AsksForHelpOnRelease)
{
    // Processes pending Qt events and dispatches canvas messages. It then removes a WM_COMMAND
    // with CMD_HELP_CONTENTS and lParam 0 from the main window's queue, if one is there, so each
    // call sees only the request made since the last call.
    const auto helpRequested = [] {
        TestProcessQtEvents();
        MSG msg;
        while (PeekMessage(&msg, CanvasWindow, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        const bool posted = PeekMessage(&msg, MainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE)
            && msg.wParam == CMD_HELP_CONTENTS && msg.lParam == 0;
        return posted;
    };
    TestKey(CanvasWindow, VK_F1, true);
    // Help must not be requested on key-down, only after the release.
    EXPECT_FALSE(helpRequested());
    TestKey(CanvasWindow, VK_F1, false);
    EXPECT_TRUE(helpRequested());
}

TEST_F(CanvasInputTest, TheCursorShowsTheToolOverThePicture)
{
    UsePicture(300, 200);
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    // Colouring mode shows the paint pot over the picture even while the right button is held, and
    // an arrow at x = 300 or y = 200, just past the picture. Pencil mode shows the pencil up to
    // the last pixel 299,199. A held right button shows the arrow in pencil and number-placing
    // modes.
    const struct {
        int mode, x, y;
        bool rightHeld;
        HCURSOR expected;
    } cases[] = {
        {ModeColouring, 10, 10, false, LoadCursor(AppInstance, CUR_PAINT_POT)},
        {ModeColouring, 10, 10, true, LoadCursor(AppInstance, CUR_PAINT_POT)},
        {ModeColouring, 300, 10, false, arrow},
        {ModeColouring, 10, 200, false, arrow},
        {ModePencil, 299, 199, false, LoadCursor(AppInstance, CUR_PENCIL)},
        {ModePencil, 10, 10, true, arrow},
        {ModePlacingNumbers, 10, 10, false, LoadCursor(AppInstance, CUR_NUMBER_FIRST + 1)},
        {ModePlacingNumbers, 10, 10, true, arrow},
    };
    for (const auto& c : cases) {
        EditMode = static_cast<std::int16_t>(c.mode);
        // The right button goes down at the same point first, so the following move carries
        // MK_RBUTTON as a real drag would.
        if (c.rightHeld) {
            PointAt(c.x, c.y);
            TestMouse(CanvasWindow, WM_RBUTTONDOWN, c.x, c.y);
        }
        PointAt(c.x, c.y);
        TestMouse(CanvasWindow, WM_MOUSEMOVE, c.x, c.y, c.rightHeld ? MK_RBUTTON : 0);
        Pump();
        EXPECT_EQ(TestCurrentCursor(), c.expected) << "mode " << c.mode << " at " << c.x;
        if (c.rightHeld) {
            EditMode = ModePencil; // released without a fill
            TestMouse(CanvasWindow, WM_RBUTTONUP, c.x, c.y);
            Pump();
        }
    }
    // Colouring mode is restored for the tests that follow.
    EditMode = ModeColouring;
}

TEST_F(CanvasInputTest, TheCentredHotSpotOptionSwapsThePaintPot)
{
    // The option must start off. The second CMD_CENTRE_HOT_SPOT at the end toggles it back for
    // later tests.
    ASSERT_EQ(CentreHotSpot, 0);
    Command(CMD_CENTRE_HOT_SPOT);
    PointAt(10, 10);
    TestMouse(CanvasWindow, WM_MOUSEMOVE, 10, 10);
    Pump();
    EXPECT_EQ(TestCurrentCursor(), LoadCursor(AppInstance, CUR_PAINT_POT_CENTRED));
    Command(CMD_CENTRE_HOT_SPOT);
}

} // namespace
