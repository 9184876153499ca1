/*
 * Checks message queue order and paint generation, PeekMessage filtering and removal, background
 * erasing, character translation, and how sent and posted messages treat destroyed windows. The
 * fixture creates a top-level window whose class brush is the application workspace colour and
 * drains the queue, so every test starts with nothing pending and an empty log.
 */
#include "window_test_support.h"

namespace {

class MessageQueue : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registerClass("plain", 0, SYSCOLOR_BRUSH(COLOR_APPWORKSPACE));
        window = makeTopLevel("plain");
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg); // the first paint
        log().clear();
    }
    HWND window = nullptr;
};

TEST_F(MessageQueue, PostedMessagesComeFirstInOrderThenQuitThenPaint)
{
    InvalidateRect(window, nullptr, FALSE);
    PostMessage(window, WM_USER + 1, 1, 0);
    // The quit is posted between the two user messages, yet it is expected after both of them.
    PostQuitMessage(7);
    PostMessage(window, WM_USER + 2, 2, 0);

    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 1);
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 2);
    // WM_QUIT makes GetMessage return false and carries the exit code 7 in wParam.
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 7u);
    // A paint is produced only once nothing else is waiting, so it comes last even though the
    // invalidation happened first.
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_PAINT);
    EXPECT_EQ(msg.hwnd, window);
}

TEST_F(MessageQueue, PaintIsRepeatedUntilValidatedAndPeekCanLeaveMessages)
{
    MSG msg;
    // The fixture drained the queue, so nothing is pending yet.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    RECT part {10, 10, 20, 20};
    InvalidateRect(window, &part, FALSE);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    // PM_NOREMOVE leaves the paint in place, so a second peek finds it again.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    ValidateRect(window, nullptr);
    // Validating the whole window stops further paint messages.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));

    PostMessage(window, WM_USER, 0, 0);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    // A filter that matches only WM_USER removes that message, and the queue is empty again.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PaintingErasesWithTheClassBackgroundOnlyWhenAsked)
{
    HDC dc = GetDC(window);
    RECT all {0, 0, 300, 300};
    // The window is filled black first, so erased pixels show in the class colour against black.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(window, dc);

    RECT part {2, 3, 12, 13};
    // Invalidating with erase FALSE is expected to send no WM_ERASEBKGND and leave the pixels
    // black.
    InvalidateRect(window, &part, FALSE);
    pumpQueued();
    EXPECT_TRUE(logged({WM_ERASEBKGND}).empty());
    EXPECT_EQ(TestSurface(window).pixel(5, 5), 0u);

    InvalidateRect(window, &part, TRUE);
    pumpQueued();
    ASSERT_EQ(logged({WM_ERASEBKGND}).size(), 1u);
    const gfx::Image surface = TestSurface(window);
    // The erase covers exactly the update rectangle, whose right and bottom edges are exclusive.
    // (2,3) and (11,12) are inside; (12,12) and (1,3) lie just outside.
    EXPECT_EQ(surface.pixel(2, 3), GetSysColor(COLOR_APPWORKSPACE));
    EXPECT_EQ(surface.pixel(11, 12), GetSysColor(COLOR_APPWORKSPACE));
    EXPECT_EQ(surface.pixel(12, 12), 0u) << "only the update area is erased";
    EXPECT_EQ(surface.pixel(1, 3), 0u);
}

TEST_F(MessageQueue, TranslateMessageMakesCharactersForKeysThatHaveThem)
{
    struct Case {
        int key;
        WPARAM keys;
        int character; // 0: none
    };
    // Control with a letter gives that letter's control code: A gives 1, and V gives 0x16, which
    // is 22. Keys without a character, such as F1 and Left, give no WM_CHAR.
    const Case cases[] = {
        {'A', 0, 'a'},
        {'A', MK_SHIFT, 'A'},
        {'A', MK_CONTROL, 1},
        {'V', MK_CONTROL, 0x16},
        {'7', 0, '7'},
        {VK_TAB, 0, 9},
        {VK_RETURN, 0, 13},
        {VK_BACK, 0, 8},
        {VK_ESCAPE, 0, 27},
        {VK_SPACE, 0, ' '},
        {VK_F1, 0, 0},
        {VK_LEFT, 0, 0},
    };
    // Keys go to the focus window, so the focus is set before any key is sent.
    SetFocus(window);
    for (const Case& c : cases) {
        log().clear();
        TestKey(window, c.key, true, c.keys);
        TestKey(window, c.key, false, c.keys);
        pumpQueued();
        const auto chars = logged({WM_CHAR});
        if (c.character == 0) {
            EXPECT_TRUE(chars.empty()) << "key " << c.key;
            continue;
        }
        ASSERT_EQ(chars.size(), 1u) << "key " << c.key;
        EXPECT_EQ(chars[0].wParam, WPARAM(c.character)) << "key " << c.key;
        const auto order = logged({WM_KEYDOWN, WM_CHAR, WM_KEYUP});
        ASSERT_EQ(order.size(), 3u);
        EXPECT_EQ(order[1].message, WM_CHAR) << "the character follows its key press";
    }
}

TEST_F(MessageQueue, SendMessageCallsAtOnceAndStaleWindowsAreRefused)
{
    // SendMessage reaches the window procedure without a pump, so the message is already logged.
    SendMessage(window, WM_USER + 5, 1, 2);
    ASSERT_EQ(logged({WM_USER + 5}).size(), 1u);
    PostMessage(window, WM_USER + 6, 0, 0);
    DestroyWindow(window);
    MSG msg;
    // Destroying the window also drops the message that was still queued for it.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) << "a destroyed window's messages go";
    EXPECT_FALSE(PostMessage(window, WM_USER, 0, 0));
    // The handle is stale, so posting to it fails and sending to it returns 0.
    EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 0);
}

} // namespace
