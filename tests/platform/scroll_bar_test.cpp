/*
 * Checks that a child window's scroll bars report user actions as WM_VSCROLL messages while only
 * the program moves the thumb, and that an empty range hides a bar. The fixture gives a view both
 * bars, sets the vertical one to range 0 to 400 at position 100, then drains the queue and clears
 * the log, so each test sees only its own messages. scrolls() drains the queue again and reduces
 * the logged WM_VSCROLL messages to code and position pairs. shownValue() reads the Qt slider, so
 * a test can compare what is on screen with what GetScrollPos says.
 */
#include "window_test_support.h"

#include <QScrollBar>
#include <QWidget>

namespace {

class ScrollBars : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registerClass("frame");
        registerClass("view");
        HWND top = makeTopLevel("frame", WS_OVERLAPPEDWINDOW, 400, 300);
        view = makeChild(
            "view", top, 0, 0, 200, 150, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
        SetScrollRange(view, SB_VERT, 0, 400, TRUE);
        SetScrollPos(view, SB_VERT, 100, TRUE);
        pumpQueued();
        // Clearing the log after the pump drops the creation, sizing and range messages caused by
        // setup.
        log().clear();
    }

    std::vector<std::pair<WPARAM, int>> scrolls()
    {
        pumpQueued();
        std::vector<std::pair<WPARAM, int>> result;
        for (const auto& m : logged({WM_VSCROLL}))
            result.push_back({m.wParam, LOWORD(static_cast<std::uintptr_t>(m.lParam))});
        return result;
    }

    int shownValue()
    {
        // The bars are looked up under the parent of the view's widget, not under the widget
        // itself. The function returns -1 when no vertical bar exists.
        for (QScrollBar* bar : view->widget->parentWidget()->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical) return bar->sliderPosition();
        return -1;
    }

    HWND view = nullptr;
};

TEST_F(ScrollBars, AnEmptyRangeHidesTheBar)
{
    EXPECT_TRUE(TestScrollBarVisible(view, SB_VERT));
    SetScrollRange(view, SB_HORZ, 0, 0, TRUE);
    EXPECT_FALSE(TestScrollBarVisible(view, SB_HORZ));
    int low = -1, high = -1;
    GetScrollRange(view, SB_HORZ, &low, &high);
    EXPECT_EQ(high, 0);
    // 900 lies past the range maximum of 400, so the stored position becomes 400. The call still
    // returns the old 100.
    EXPECT_EQ(SetScrollPos(view, SB_VERT, 900, TRUE), 100) << "returns the previous position";
    EXPECT_EQ(GetScrollPos(view, SB_VERT), 400) << "clamped into the range";
}

TEST_F(ScrollBars, ArrowsAndTroughReportCodesWithoutMovingTheThumb)
{
    // Each action is sent with its own code and must come back unchanged. It is followed by
    // exactly one SB_ENDSCROLL, so every case logs two messages.
    const std::pair<int, WPARAM> cases[] = {
        {SB_LINEUP, SB_LINEUP},
        {SB_LINEDOWN, SB_LINEDOWN},
        {SB_PAGEUP, SB_PAGEUP},
        {SB_PAGEDOWN, SB_PAGEDOWN},
    };
    for (const auto& [code, expected] : cases) {
        log().clear();
        TestScrollBar(view, SB_VERT, code);
        const auto got = scrolls();
        ASSERT_EQ(got.size(), 2u) << code;
        EXPECT_EQ(got[0].first, expected);
        EXPECT_EQ(got[1].first, WPARAM(SB_ENDSCROLL));
        EXPECT_EQ(GetScrollPos(view, SB_VERT), 100);
        EXPECT_EQ(shownValue(), 100) << "only the program moves the thumb";
    }
}

TEST_F(ScrollBars, DraggingTheThumbTracksThenReportsThePositionOnRelease)
{
    // Two track steps and a release are sent. None of them changes GetScrollPos or the drawn
    // thumb; the thumb moves only after the program calls SetScrollPos.
    TestScrollBar(view, SB_VERT, SB_THUMBTRACK, 250);
    TestScrollBar(view, SB_VERT, SB_THUMBTRACK, 300);
    TestScrollBar(view, SB_VERT, SB_THUMBPOSITION, 300);
    const auto got = scrolls();
    const std::vector<std::pair<WPARAM, int>> expected {
        {SB_THUMBTRACK, 250},
        {SB_THUMBTRACK, 300},
        {SB_THUMBPOSITION, 300},
        {SB_ENDSCROLL, 0},
    };
    EXPECT_EQ(got, expected);
    EXPECT_EQ(GetScrollPos(view, SB_VERT), 100);
    EXPECT_EQ(shownValue(), 100);
    SetScrollPos(view, SB_VERT, 300, TRUE);
    EXPECT_EQ(shownValue(), 300);
}

} // namespace
