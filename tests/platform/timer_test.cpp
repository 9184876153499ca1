#include "window_test_support.h"

#include <QThread>

#include <vector>

namespace {

class Timers : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registerClass("frame");
        window = makeTopLevel("frame");
        pumpQueued();
    }
    // Lets Qt run for a while without dispatching, so timers can fire and wait in the queue.
    static void wait(int milliseconds)
    {
        const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
        while (GetTickCount() < end) {
            TestProcessQtEvents();
            QThread::msleep(2);
        }
    }
    static int queuedTimers(UINT id)
    {
        int count = 0;
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE))
            count += msg.wParam == id ? 1 : 0;
        return count;
    }
    HWND window = nullptr;
};

TEST_F(Timers, ATimerWaitsOnceUntilAnsweredAndKillingItDropsIt)
{
    // Slow enough that it cannot elapse again while the count is taken.
    EXPECT_EQ(SetTimer(window, 1, 100, nullptr), 1u);
    SetTimer(window, 2, 5, nullptr);
    wait(350);
    EXPECT_EQ(queuedTimers(1), 1) << "an unanswered timer does not pile up";
    EXPECT_TRUE(KillTimer(window, 2));
    EXPECT_FALSE(KillTimer(window, 2));
    EXPECT_EQ(queuedTimers(2), 0) << "an elapsed timer's message goes with the timer";
    KillTimer(window, 1);
}

// The old platform makes WM_TIMER only when nothing else is waiting, so a
// steady timer can never starve input, posted work or painting.
TEST_F(Timers, ATimerComesOnlyWhenNothingElseWaits)
{
    SetTimer(window, 3, 5, nullptr);
    wait(30);
    PostMessage(window, WM_USER, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
    std::vector<UINT> order;
    MSG msg;
    while (order.size() < 3 && GetMessage(&msg, nullptr, 0, 0)) {
        order.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(order, (std::vector<UINT> {WM_USER, WM_PAINT, WM_TIMER}));
    KillTimer(window, 3);
}

TEST_F(Timers, GetMessageWaitsForTheTimer)
{
    SetTimer(window, 7, 20, nullptr);
    const DWORD start = GetTickCount();
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_GE(GetTickCount() - start, 15u);
}

TEST_F(Timers, DestroyingTheWindowKillsItsTimers)
{
    SetTimer(window, 2, 5, nullptr);
    DestroyWindow(window);
    wait(30);
    EXPECT_EQ(queuedTimers(2), 0);
}

// Behaviour tests skip the waits: the loop gets each timer at once, in the
// order and at the spacing real time would give.
TEST_F(Timers, WithWaitsSkippedTimersArriveInDueOrderWithoutRealTimePassing)
{
    TestSkipTimerWaits(true);
    const long long clockStart = TestTimerClock();
    const DWORD start = GetTickCount();
    SetTimer(window, 1, 1000, nullptr);
    SetTimer(window, 2, 300, nullptr);
    std::vector<std::pair<WPARAM, long long>> arrivals;
    MSG msg;
    while (arrivals.size() < 5 && GetMessage(&msg, nullptr, 0, 0))
        if (msg.message == WM_TIMER)
            arrivals.emplace_back(msg.wParam, TestTimerClock() - clockStart);
    EXPECT_EQ(arrivals,
        (std::vector<std::pair<WPARAM, long long>> {
            {2, 300}, {2, 600}, {2, 900}, {1, 1000}, {2, 1200}}));
    EXPECT_LT(GetTickCount() - start, 500u);
}

} // namespace
