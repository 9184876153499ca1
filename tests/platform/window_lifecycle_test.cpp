/*
 * Exercises how windows are created, sized, shown, enabled, closed and destroyed, judged mostly by
 * the messages the recording procedure logs. The fixture registers a "frame" class with double
 * clicks and a plain "pane" class. Tests build windows through the shared helpers and filter log()
 * with logged(). Where the behaviour belongs to the window manager (resizability, activation,
 * closing, widget cleanup), a test reaches the Qt widget behind a handle through its widget member
 * and checks that directly.
 */
#include "window_test_support.h"

#include <QApplication>
#include <QWidget>

namespace {

class WindowLifecycle : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registerClass("frame", CS_DBLCLKS);
        registerClass("pane");
    }
};

TEST_F(WindowLifecycle, CreationSendsCreateThenSizeAndDestructionReachesParentBeforeChildren)
{
    HWND parent = makeTopLevel("frame", WS_OVERLAPPEDWINDOW, 300, 200);
    HWND child = makeChild("pane", parent, 5, 6, 40, 30);
    HWND grandchild = makeChild("pane", child, 0, 0, 10, 10);
    ASSERT_TRUE(parent && child && grandchild);

    // Creation order gives WM_CREATE then WM_SIZE for the parent, the child and the grandchild in
    // turn. Index 3 is therefore the child's WM_SIZE, carrying its 40 by 30 client area, since the
    // pane has no bars.
    const auto created = logged({WM_CREATE, WM_SIZE});
    ASSERT_EQ(created.size(), 6u);
    EXPECT_EQ(created[0].window, parent);
    EXPECT_EQ(created[0].message, WM_CREATE);
    EXPECT_EQ(created[1].message, WM_SIZE);
    EXPECT_EQ(created[3].message, WM_SIZE);
    EXPECT_EQ(created[3].lParam, MAKELPARAM(40, 30));

    log().clear();
    EXPECT_TRUE(DestroyWindow(parent));
    // Destruction reaches the parent first, then its child, then the grandchild.
    const auto destroyed = logged({WM_DESTROY});
    ASSERT_EQ(destroyed.size(), 3u);
    EXPECT_EQ(destroyed[0].window, parent);
    EXPECT_EQ(destroyed[1].window, child);
    EXPECT_EQ(destroyed[2].window, grandchild);
    for (HWND w : {parent, child, grandchild})
        EXPECT_FALSE(IsWindow(w));
    RECT rect;
    // Once destroyed, a handle fails every call, including a second DestroyWindow.
    EXPECT_FALSE(GetClientRect(child, &rect));
    EXPECT_FALSE(DestroyWindow(child));
}

// The procedure logs directly because the class is registered here, not through registerClass.
// Answering WM_CREATE with -1 makes CreateWindow fail.
LRESULT refuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowTest::log().push_back({window, message, wParam, lParam});
    return message == WM_CREATE ? -1 : DefWindowProc(window, message, wParam, lParam);
}

TEST_F(WindowLifecycle, CreationRefusedByTheProcedureFails)
{
    WNDCLASS wc;
    wc.lpfnWndProc = refuseCreation;
    wc.lpszClassName = "refuser";
    ASSERT_TRUE(RegisterClass(&wc));
    EXPECT_FALSE(RegisterClass(&wc)) << "a name is registered once";
    // The class was registered as "refuser", so this lookup shows that class names match
    // regardless of case. The refused window still receives exactly one WM_DESTROY.
    EXPECT_EQ(makeTopLevel("REFUSER"), nullptr);
    EXPECT_EQ(logged({WM_DESTROY}).size(), 1u);
    EXPECT_EQ(makeTopLevel("no such class"), nullptr);
}

TEST_F(WindowLifecycle, ClientAreaLeavesOutVisibleScrollBarsAndFollowsTheirRanges)
{
    HWND parent = makeTopLevel("frame");
    HWND pane = makeChild(
        "pane", parent, 0, 0, 200, 100, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
    // The vertical bar's width also serves as the horizontal bar's height in the checks below.
    // With a bar of 17, for example, the client area starts at 183 by 83.
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    ASSERT_GT(bar, 0);
    RECT client;
    GetClientRect(pane, &client);
    EXPECT_EQ(client.right, 200 - bar) << "new bars start with a range and are shown";
    EXPECT_EQ(client.bottom, 100 - bar);

    log().clear();
    // Emptying the vertical range hides that bar and widens the client area. It sends one WM_SIZE,
    // whose height still leaves out the horizontal bar.
    SetScrollRange(pane, SB_VERT, 0, 0, TRUE);
    GetClientRect(pane, &client);
    EXPECT_EQ(client.right, 200);
    const auto sizes = logged({WM_SIZE});
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(200, 100 - bar));

    // After the move, the vertical bar stays hidden and the horizontal one stays shown. The client
    // area follows the new 120 by 90 size.
    MoveWindow(pane, 0, 0, 120, 90, TRUE);
    GetClientRect(pane, &client);
    EXPECT_EQ(client.right, 120);
    EXPECT_EQ(client.bottom, 90 - bar);
}

TEST_F(WindowLifecycle, ShowCommandsMaximiseAndMinimise)
{
    HWND window = makeTopLevel("frame");
    // The window lacks WS_VISIBLE, so it stays hidden until ShowWindow is called.
    EXPECT_FALSE(IsWindowVisible(window));
    ShowWindow(window, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(TestIsMaximized(window));
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_EQ(GetFocus(), window) << "showing activates the window";

    HWND other = makeTopLevel("frame");
    ShowWindow(other, SW_SHOWMINIMIZED);
    EXPECT_TRUE(IsIconic(other));
    // Minimising a second window leaves the first one's state alone.
    EXPECT_FALSE(IsIconic(window));
}

// The window manager learns from a fixed size that it must offer no resizing
// (no handle, no maximize button); the program still sizes the window.
TEST_F(WindowLifecycle, OnlyATopLevelWithASizingBorderCanBeResizedByTheUser)
{
    // A caption without a sizing border pins the Qt frame's minimum and maximum to its size. Each
    // MoveWindow or SetWindowPos re-pins both bounds to the new size.
    HWND fixed = makeTopLevel("frame", WS_POPUP | WS_CAPTION, 300, 200);
    const QWidget* fixedFrame = fixed->widget->window();
    EXPECT_EQ(fixedFrame->minimumSize(), QSize(300, 200));
    EXPECT_EQ(fixedFrame->maximumSize(), QSize(300, 200));
    MoveWindow(fixed, 10, 20, 250, 150, TRUE);
    EXPECT_EQ(fixedFrame->geometry(), QRect(10, 20, 250, 150));
    EXPECT_EQ(fixedFrame->maximumSize(), QSize(250, 150));
    SetWindowPos(fixed, nullptr, 0, 0, 260, 170, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(fixedFrame->minimumSize(), QSize(260, 170));

    // WS_OVERLAPPEDWINDOW has a sizing border, so the bounds differ. A child window is never
    // pinned.
    HWND sizable = makeTopLevel("frame");
    const QWidget* sizableFrame = sizable->widget->window();
    EXPECT_NE(sizableFrame->minimumSize(), sizableFrame->maximumSize());
    HWND child = makeChild("pane", sizable, 0, 0, 40, 30, WS_CHILD | WS_VISIBLE);
    EXPECT_NE(child->widget->minimumSize(), child->widget->maximumSize());
}

// The window manager activates a window that is clicked, also one disabled
// while its pop-up is up; the pop-up must keep the keyboard.
TEST_F(WindowLifecycle, ActivatingAWindowDisabledForItsPopupActivatesThePopup)
{
    HWND owner = makeTopLevel("frame");
    ShowWindow(owner, SW_SHOW);
    // The popup is owned by the owner, and the owner is disabled before the popup appears, as a
    // modal popup would do it.
    HWND popup = CreateWindow("frame", "Popup", WS_POPUP | WS_CAPTION, 10, 10, 100, 100, owner,
        nullptr, nullptr, nullptr);
    EnableWindow(owner, FALSE);
    ShowWindow(popup, SW_SHOW);
    QWidget* ownerFrame = owner->widget->window();
    QWidget* popupFrame = popup->widget->window();
    // Activation goes through the window system's queue, once more when it is handed on.
    const auto activatedWindow = [](QWidget* frame) {
        // Ten rounds of event processing give the queued activation, and its hand-off to the
        // popup, time to land.
        frame->activateWindow();
        for (int round = 0; round < 10; ++round)
            QApplication::processEvents();
        return QApplication::activeWindow();
    };
    EXPECT_EQ(activatedWindow(ownerFrame), popupFrame);
    EnableWindow(owner, TRUE);
    EXPECT_EQ(activatedWindow(ownerFrame), ownerFrame) << "an enabled owner keeps it";
    DestroyWindow(popup);
}

TEST_F(WindowLifecycle, TheCloseButtonOnlyAsksTheProgram)
{
    HWND window = makeTopLevel("frame");
    ShowWindow(window, SW_SHOW);
    // Closing the Qt frame, as the close button would, does not destroy the window. It queues a
    // WM_CLOSE that is handled only when the queue is pumped.
    window->widget->window()->close();
    EXPECT_TRUE(IsWindow(window));
    pumpQueued();
    ASSERT_EQ(logged({WM_CLOSE}).size(), 1u);
    EXPECT_FALSE(IsWindow(window)) << "the default for WM_CLOSE destroys the window";
}

TEST_F(WindowLifecycle, DisabledWindowsGetNoInputAndHearOfTheChange)
{
    HWND window = makeTopLevel("frame");
    HWND pane = makeChild("pane", window, 0, 0, 50, 50);
    EnableWindow(window, FALSE);
    EXPECT_FALSE(IsWindowEnabled(window));
    // The click lands on an enabled child of the disabled window and is still dropped. Only one
    // WM_ENABLE is logged, so the pane hears nothing of its parent's change.
    TestMouse(pane, WM_LBUTTONDOWN, 5, 5);
    TestKey(window, 'A', true);
    pumpQueued();
    EXPECT_TRUE(logged({WM_LBUTTONDOWN, WM_KEYDOWN, WM_SYSKEYDOWN}).empty());
    const auto enables = logged({WM_ENABLE});
    ASSERT_EQ(enables.size(), 1u);
    EXPECT_EQ(enables[0].wParam, WPARAM(FALSE));
}

TEST_F(WindowLifecycle, OwnerDrawnButtonsDrawTheirStateAndReportClicks)
{
    HWND window = makeTopLevel("frame");
    // The button belongs to the predefined class. Its WM_DRAWITEM and WM_COMMAND go to the
    // recording frame, with the child id 1103 in wParam.
    HWND button = CreateWindow("button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 5, 5, 32, 32,
        window, CHILD_ID(1103), TestInstance(), nullptr);
    ASSERT_TRUE(button);
    pumpQueued();
    auto draws = logged({WM_DRAWITEM});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(draws[0].wParam, 1103u);

    log().clear();
    // A press redraws the button as selected but sends no command.
    TestMouse(button, WM_LBUTTONDOWN, 10, 10);
    pumpQueued();
    draws = logged({WM_DRAWITEM});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].itemAction, ODA_SELECT);
    EXPECT_TRUE(draws[0].itemState & ODS_SELECTED);
    EXPECT_TRUE(logged({WM_COMMAND}).empty()) << "a press alone is no click";

    log().clear();
    // The release redraws the button unselected and sends BN_CLICKED, with lParam equal to
    // MAKELPARAM(0, BN_CLICKED).
    TestMouse(button, WM_LBUTTONUP, 10, 10);
    pumpQueued();
    draws = logged({WM_DRAWITEM});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FALSE(draws[0].itemState & ODS_SELECTED);
    auto commands = logged({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 1103u);
    EXPECT_EQ(commands[0].lParam, MAKELPARAM(0, BN_CLICKED));

    log().clear();
    // A double click reports BN_DOUBLECLICKED at once, and the release that follows adds no second
    // command.
    TestMouse(button, WM_LBUTTONDBLCLK, 10, 10);
    TestMouse(button, WM_LBUTTONUP, 10, 10);
    pumpQueued();
    commands = logged({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u) << "the release after a double click adds nothing";
    EXPECT_EQ(commands[0].lParam, MAKELPARAM(0, BN_DOUBLECLICKED));

    log().clear();
    // A disabled button sends no command. Disabling it causes one redraw that carries
    // ODS_DISABLED.
    EnableWindow(button, FALSE);
    TestMouse(button, WM_LBUTTONDOWN, 10, 10);
    TestMouse(button, WM_LBUTTONUP, 10, 10);
    pumpQueued();
    EXPECT_TRUE(logged({WM_COMMAND}).empty());
    draws = logged({WM_DRAWITEM});
    ASSERT_EQ(draws.size(), 1u) << "disabling repaints the button";
    EXPECT_TRUE(draws[0].itemState & ODS_DISABLED);
}

} // namespace

// A window opened and closed again and again (the drawing selector) must not
// leave its Qt widgets behind each time.
TEST_F(WindowLifecycle, DestroyedWindowsLeaveNoWidgetsOnceTheLoopRuns)
{
    HWND owner = makeTopLevel("frame");
    pumpQueued();
    // The baseline is taken after the owner exists and the queue is empty. Each round's popup and
    // button must be gone once pumpQueued lets the loop run, so the count returns to this figure.
    const auto widgets = QApplication::allWidgets().size();
    for (int i = 0; i < 5; ++i) {
        HWND popup = CreateWindow("pane", "Popup", WS_POPUP | WS_CAPTION, 10, 10, 100, 100, owner,
            nullptr, nullptr, nullptr);
        makeChild("button", popup, 5, 5, 20, 20);
        DestroyWindow(popup);
        pumpQueued();
    }
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}
