/*
 * Draws two push buttons that differ only by the "&" in their text, then compares their pixels.
 * Exactly one row is expected to differ, in the button text colour, over more than four pixels,
 * starting within 2 pixels of the text's own left edge.
 */
#include "window_test_support.h"

using PushButton = WindowTest;

// "&Next" shows as "Next" with the N underlined, so the Alt+N key can be seen.
TEST_F(PushButton, AMnemonicIsUnderlinedNotShown)
{
    registerClass("host");
    HWND host = makeTopLevel("host");
    HWND plain = CreateWindow("button", "Next", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80,
        24, host, nullptr, nullptr, nullptr);
    HWND marked = CreateWindow("button", "&Next", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 50, 80,
        24, host, nullptr, nullptr, nullptr);
    ShowWindow(host, SW_SHOW);
    pumpQueued();
    const gfx::Image a = TestSurface(plain);
    const gfx::Image b = TestSurface(marked);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // 80 is the button width, so it serves as the starting value for the minimums found below.
    int differingRows = 0, underline = 0, underlineLeft = 80;
    for (int y = 0; y < a.height(); ++y) {
        bool differs = false;
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            differs = true;
            EXPECT_EQ(b.pixel(x, y), text);
            ++underline;
            underlineLeft = std::min(underlineLeft, x);
        }
        // Any difference in a row counts that row once.
        differingRows += differs;
    }
    EXPECT_EQ(differingRows, 1);
    EXPECT_GT(underline, 4);
    // It starts at the first letter: the text's own left edge.
    int inkLeft = 80;
    // A margin of 3 pixels keeps the button's border from counting as ink.
    for (int y = 3; y < a.height() - 3; ++y)
        for (int x = 3; x < a.width() - 3; ++x)
            if (a.pixel(x, y) == text) inkLeft = std::min(inkLeft, x);
    EXPECT_NEAR(underlineLeft, inkLeft, 2);
}
