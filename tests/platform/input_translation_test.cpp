/*
 * Checks how Qt mouse, key and palette events become old-style window messages. The fixture
 * registers a class that asks for double clicks and two that do not, shows a top-level window, and
 * clears the log so that each test sees only its own messages. Each test feeds input through
 * TestMouse, TestKey or Qt events, drains the queue with pumpQueued, and then reads back only the
 * message kinds it names with logged().
 */
#include "window_test_support.h"

#include "platform/window/input_translation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

namespace {

class InputTranslation : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registerClass("frame");
        // Only "doubles" carries CS_DBLCLKS, and that difference is all the double-click test
        // compares.
        registerClass("doubles", CS_DBLCLKS);
        registerClass("singles");
        top = makeTopLevel("frame");
        ShowWindow(top, SW_SHOW);
        // Creating and showing the window logs messages of its own, and none of them may count
        // toward a test's results.
        log().clear();
    }
    HWND top = nullptr;
};

TEST_F(InputTranslation, DoubleClicksReachOnlyClassesThatAskForThem)
{
    struct Case {
        const char* className;
        UINT expected;
    };
    // The same press, release, press, release sequence is expected to reach "doubles" with
    // WM_LBUTTONDBLCLK as its third message, and "singles" with a plain second WM_LBUTTONDOWN.
    for (const Case c : {Case {"doubles", WM_LBUTTONDBLCLK}, Case {"singles", WM_LBUTTONDOWN}}) {
        HWND pane = makeChild(c.className, top, 0, 0, 100, 100);
        // Creating the child logs messages of its own, so the log is cleared again inside the
        // loop.
        log().clear();
        for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
            TestMouse(pane, m, 4, 5);
        pumpQueued();
        const auto clicks = logged({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK});
        // Both classes get four messages. ASSERT stops the test before clicks[2] could be read out
        // of range.
        ASSERT_EQ(clicks.size(), 4u) << c.className;
        EXPECT_EQ(clicks[2].message, c.expected) << c.className;
        // lParam packs the client x into its low word and the client y into its high word, so (4,
        // 5) is expected.
        EXPECT_EQ(clicks[2].lParam, MAKELPARAM(4, 5));
    }
}

TEST_F(InputTranslation, MouseMessagesCarryHeldButtonsAndKeys)
{
    HWND pane = makeChild("singles", top, 0, 0, 100, 100);
    log().clear();
    TestMouse(pane, WM_LBUTTONDOWN, 1, 2, MK_SHIFT);
    TestMouse(pane, WM_MOUSEMOVE, 3, 4, MK_CONTROL);
    TestMouse(pane, WM_RBUTTONDOWN, 3, 4);
    TestMouse(pane, WM_LBUTTONUP, 3, 4);
    TestMouse(pane, WM_RBUTTONUP, 3, 4);
    pumpQueued();
    // Both buttons have been released, so the left button's state is expected back to up.
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    const auto mouse
        = logged({WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONUP});
    ASSERT_EQ(mouse.size(), 5u);
    // wParam holds the buttons down after the event plus the held keys. The trace is: left press
    // with Shift gives LBUTTON|SHIFT, the move with Control keeps LBUTTON, the right press adds
    // RBUTTON, the left release leaves RBUTTON only, and the right release leaves 0.
    EXPECT_EQ(mouse[0].wParam, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(mouse[1].wParam, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(mouse[2].wParam, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(mouse[3].wParam, MK_RBUTTON) << "a release no longer counts its own button";
    EXPECT_EQ(mouse[4].wParam, 0u);
}

TEST_F(InputTranslation, CaptureSendsTheMouseToItsWindowInItsCoordinates)
{
    HWND left = makeChild("singles", top, 0, 0, 50, 50);
    HWND right = makeChild("singles", top, 60, 0, 50, 50);
    SetCapture(right);
    log().clear();
    // The pointer is at x 5 in left's client area, which is x 5 in the parent. right starts at x
    // 60, so in right's coordinates the point is 5 - 60 = -55.
    TestMouse(left, WM_MOUSEMOVE, 5, 7);
    pumpQueued();
    auto moves = logged({WM_MOUSEMOVE});
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].window, right);
    // GET_X_LPARAM sign-extends the low word, so a point left of the window comes out negative.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), -55) << "signed client coordinates";
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), 7);
    // Once the capture is released, the move is expected to go to the window under the pointer
    // again.
    ReleaseCapture();
    log().clear();
    TestMouse(left, WM_MOUSEMOVE, 5, 7);
    pumpQueued();
    moves = logged({WM_MOUSEMOVE});
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].window, left);
}

// Qt gives a drag's release to the widget that got the press; the old
// platform gives it to the window under the pointer unless one holds the capture.
TEST_F(InputTranslation, AReleaseGoesToTheWindowUnderThePointerUnlessCaptured)
{
    HWND left = makeChild("singles", top, 0, 0, 50, 50);
    HWND right = makeChild("singles", top, 60, 0, 50, 50);
    pumpQueued();
    // releaseX is in left's client coordinates, and left's origin is the parent's. x 65 lies
    // inside right, which spans 60 to 110, at right's own x 5. x 20 stays in left. Under capture,
    // left keeps the raw x 65. x 900 is past both windows, so no window gets the release.
    const struct {
        const char* what;
        HWND capture;
        int releaseX;
        HWND expected;
        int expectedX;
    } cases[] = {
        {"over the other window", nullptr, 65, right, 5},
        {"over the window pressed", nullptr, 20, left, 20},
        {"over the other window, captured", left, 65, left, 65},
        {"outside every window", nullptr, 900, nullptr, 0},
    };
    for (const auto& c : cases) {
        TestMouse(left, WM_LBUTTONDOWN, 5, 5);
        // The capture is taken after the press, as a window would take it on its button down.
        if (c.capture) SetCapture(c.capture);
        log().clear();
        TestMouse(left, WM_LBUTTONUP, c.releaseX, 5);
        // Released in every case, so the next case starts with no capture.
        ReleaseCapture();
        pumpQueued();
        const auto releases = logged({WM_LBUTTONUP});
        // The button must read as up even when no window got the release, or the next case's press
        // would be seen with the button already held.
        EXPECT_FALSE(IsAsyncKeyDown(VK_LBUTTON)) << c.what;
        if (!c.expected) {
            EXPECT_TRUE(releases.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(releases.size(), 1u) << c.what;
        EXPECT_EQ(releases[0].window, c.expected) << c.what;
        EXPECT_EQ(GET_X_LPARAM(releases[0].lParam), c.expectedX) << c.what;
    }
}

TEST_F(InputTranslation, KeysBecomeKeyOrSystemKeyMessages)
{
    struct Case {
        int key;
        WPARAM keys;
        bool alt;
        UINT down;
        UINT up;
        bool altBit;
    };
    // The Alt cases and F10 become system key messages. altBit tracks the Alt-down bit in lParam,
    // so F10 is expected to be a system key whose bit stays clear.
    const Case cases[] = {
        {'A', 0, false, WM_KEYDOWN, WM_KEYUP, false},
        {VK_NEXT, MK_CONTROL, false, WM_KEYDOWN, WM_KEYUP, false},
        {VK_RETURN, 0, false, WM_KEYDOWN, WM_KEYUP, false},
        {'F', 0, true, WM_SYSKEYDOWN, WM_SYSKEYUP, true},
        {VK_F10, 0, false, WM_SYSKEYDOWN, WM_SYSKEYUP, false},
        {VK_F4, 0, true, WM_SYSKEYDOWN, WM_SYSKEYUP, true},
    };
    // Keys go to the focus window, and the loop reads them from the queue as top's messages.
    ASSERT_EQ(GetFocus(), top);
    for (const Case& c : cases) {
        log().clear();
        TestKey(top, c.key, true, c.keys, c.alt);
        TestKey(top, c.key, false, c.keys, c.alt);
        MSG msg;
        std::vector<MSG> got;
        // Not dispatched: Alt+F4 would close the window. The key state follows
        // the message being handled.
        while (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_SYSKEYUP, PM_REMOVE)) {
            got.push_back(msg);
            const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
            // The key state is checked while each message is removed: a negative value means down
            // during the press and up during the release.
            EXPECT_EQ(GetKeyState(c.key) < 0, down) << "key " << c.key;
            if (c.keys & MK_CONTROL) {
                EXPECT_LT(GetKeyState(VK_CONTROL), 0);
            }
        }
        ASSERT_EQ(got.size(), 2u) << "key " << c.key;
        EXPECT_EQ(got[0].message, c.down) << "key " << c.key;
        EXPECT_EQ(got[1].message, c.up) << "key " << c.key;
        EXPECT_EQ(got[0].wParam, WPARAM(c.key));
        EXPECT_EQ((got[0].lParam & KF_ALTDOWN_BIT) != 0, c.altBit) << "key " << c.key;
    }
}

// A key released before its message is handled still counts as down for that
// message, so Ctrl+Backspace typed quickly is still Ctrl+Backspace.
TEST_F(InputTranslation, KeyStateIsThatOfTheMessageBeingHandled)
{
    // All four events are queued before any of them is read, so by the time the first is read,
    // Control has already been released.
    TestKey(top, VK_CONTROL, true);
    TestKey(top, VK_BACK, true, MK_CONTROL);
    TestKey(top, VK_BACK, false, MK_CONTROL);
    TestKey(top, VK_CONTROL, false);
    MSG msg;
    std::vector<std::pair<WPARAM, bool>> controlHeld;
    while (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE))
        controlHeld.emplace_back(msg.wParam, GetKeyState(VK_CONTROL) < 0);
    const std::vector<std::pair<WPARAM, bool>> expected
        = {{VK_CONTROL, true}, {VK_BACK, true}, {VK_BACK, true}, {VK_CONTROL, false}};
    EXPECT_EQ(controlHeld, expected);
}

TEST_F(InputTranslation, WithoutAFocusWindowKeysArriveAsSystemKeys)
{
    // With no focus, the press is expected as WM_SYSKEYDOWN with the Alt bit clear.
    SetFocus(nullptr);
    TestKey(top, VK_RIGHT, true);
    pumpQueued();
    const auto keys = logged({WM_KEYDOWN, WM_SYSKEYDOWN});
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].message, WM_SYSKEYDOWN);
    EXPECT_EQ(keys[0].lParam & KF_ALTDOWN_BIT, 0);
}

TEST_F(InputTranslation, AutoRepeatRepeatsOnlyThePress)
{
    QWidget* widget = top->widget;
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    // The final true marks the event as auto-repeat, as Qt sends each repeat: a marked release,
    // then a marked press.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QKeyEvent last(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    // The sequence is one press, two repeat pairs and the last release. The expected result is
    // down, down, down, up: the marked releases are dropped and each marked press becomes another
    // down.
    for (QKeyEvent* e : {&first, &repeatRelease, &repeatPress, &repeatRelease, &repeatPress, &last})
        QApplication::sendEvent(widget, e);
    pumpQueued();
    const auto keys = logged({WM_KEYDOWN, WM_KEYUP});
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[2].message, WM_KEYDOWN);
    EXPECT_EQ(keys[3].message, WM_KEYUP);
}

// Under X, Qt's guess of auto-repeat can miss: presses then come unmarked.
// A press of a key already down is a repeat all the same, and says so.
TEST_F(InputTranslation, APressOfAKeyAlreadyDownSaysTheKeyWasDown)
{
    // Three presses with no release between them, then one release.
    for (bool down : {true, true, true, false})
        TestKey(top, VK_DOWN, down);
    pumpQueued();
    const auto keys = logged({WM_KEYDOWN, WM_KEYUP});
    ASSERT_EQ(keys.size(), 4u);
    constexpr LPARAM wasDown = 0x40000000;
    EXPECT_EQ(keys[0].lParam & wasDown, 0);
    // The second and third presses find the key already down, so their was-down bit is set even
    // though nothing marks them as repeats.
    EXPECT_NE(keys[1].lParam & wasDown, 0);
    EXPECT_NE(keys[2].lParam & wasDown, 0);
    EXPECT_EQ(keys[3].message, WM_KEYUP);
    EXPECT_NE(keys[3].lParam & wasDown, 0) << "a release always follows a down key";
    // The release must clear the tracked state, or this fresh press would be reported as already
    // down.
    TestKey(top, VK_DOWN, true);
    pumpQueued();
    EXPECT_EQ(logged({WM_KEYDOWN}).back().lParam & wasDown, 0) << "a new press after the release";
}

TEST_F(InputTranslation, ADesktopColourChangeTellsTopLevelWindows)
{
    HWND pane = makeChild("singles", top, 0, 0, 50, 50);
    pumpQueued();
    log().clear();
    // The original palette is kept so that it can be put back before any assertion runs.
    const QPalette before = QApplication::palette();
    QPalette changed = before;
    changed.setColor(QPalette::Button, QColor(10, 200, 30));
    QApplication::setPalette(changed);
    // Qt events are processed so that the palette change reaches the windows before the queue is
    // drained.
    TestProcessQtEvents();
    pumpQueued();
    // The system colour is read while the changed palette is still in force. It is expected to be
    // the button colour set above.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    QApplication::setPalette(before);
    // The restore is not pumped before the log is read, so only the first change is expected among
    // the logged messages.
    TestProcessQtEvents();
    const auto changes = logged({WM_SYSCOLORCHANGE});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].window, top);
    // The child under top must not get the message: only the top-level window is told.
    EXPECT_NE(changes[0].window, pane);
    EXPECT_EQ(face, RGB(10, 200, 30));
}

} // namespace
