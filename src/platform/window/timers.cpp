/*
 * Timers are keyed by window and id, and each is backed by a QTimer whose timeout only sets an
 * elapsed flag. The message loop reads these flags through TakeElapsedTimer, which hands out
 * WM_TIMER messages carrying the id and the callback. In skipping mode the QTimers are stopped,
 * and DeliverNextTimer moves a private clock to the earliest due time, so tests see timers in
 * order without waiting.
 */
#include "platform/window/timers.h"

#include "platform/window/message_queue.h"
#include "platform/window/window_state.h"

#include <QTimer>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <utility>

namespace {

struct Timer {
    std::unique_ptr<QTimer> qtTimer;
    TIMERPROC proc = nullptr;
    int interval = 1; // milliseconds
    long long due = 0; // on the skipping clock
    bool elapsed = false; // its WM_TIMER not taken yet
};

std::map<std::pair<HWND, UINT>, Timer> timers;
UINT nextFreeId = 1;
// While waits are skipped, timers run on this clock instead of Qt's.
bool skipping = false;
long long skippingClock = 0;

// Like the old platform, a timer is a flag, not a queued message: an
// unanswered timer does not pile up, and killing it drops its WM_TIMER.
void fire(HWND window, UINT id)
{
    auto found = timers.find({window, id});
    if (found != timers.end()) found->second.elapsed = true;
}

} // namespace

UINT SetTimer(HWND handle, UINT id, UINT milliseconds, TIMERPROC proc)
{
    if (handle && !LiveWindow(handle)) return 0;
    // A windowless timer ignores the given id and gets a new one from a counter above a fixed
    // base, so each such call makes a new timer.
    if (!handle) id = 0x8000 + nextFreeId++;
    Timer& timer = timers[{handle, id}];
    timer.proc = proc;
    // Setting the same window and id again keeps its QTimer and only restarts it with the new
    // interval and callback.
    if (!timer.qtTimer) {
        timer.qtTimer = std::make_unique<QTimer>();
        QObject::connect(timer.qtTimer.get(), &QTimer::timeout, [handle, id] { fire(handle, id); });
    }
    // A zero interval becomes 1 ms, and values beyond the int range are capped.
    timer.interval = static_cast<int>(std::clamp<UINT>(milliseconds, 1, INT_MAX));
    timer.due = skippingClock + timer.interval;
    if (!skipping) timer.qtTimer->start(timer.interval);
    return handle ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND handle, UINT id)
{
    auto found = timers.find({handle, id});
    if (found == timers.end()) return FALSE;
    timers.erase(found);
    return TRUE;
}

bool TakeElapsedTimer(const std::function<bool(HWND)>& wanted, bool remove, MSG* msg)
{
    for (auto& [key, timer] : timers) {
        if (!timer.elapsed || !wanted(key.first)) continue;
        msg->hwnd = key.first;
        msg->message = WM_TIMER;
        msg->wParam = key.second;
        msg->lParam = reinterpret_cast<LPARAM>(timer.proc);
        // A peek leaves the flag set, so the same WM_TIMER is found again. Map order, by window
        // and then by id, decides which elapsed timer comes first.
        if (remove) timer.elapsed = false;
        return true;
    }
    return false;
}

void KillTimersOf(WindowState* window)
{
    std::erase_if(timers, [window](const auto& entry) { return entry.first.first == window; });
}

void KillAllTimers()
{
    timers.clear();
}

void SkipTimerWaits(bool skip)
{
    skipping = skip;
    for (auto& [key, timer] : timers) {
        if (skip) {
            timer.qtTimer->stop();
            // Each timer's count restarts from the current skipping clock, so it first falls due
            // one interval after skipping begins.
            timer.due = skippingClock + timer.interval;
        } else {
            timer.qtTimer->start(timer.interval);
        }
    }
}

bool TimerWaitsSkipped()
{
    return skipping;
}

long long SkippingClock()
{
    return skippingClock;
}

bool DeliverNextTimer()
{
    // Ties go to the first timer in map order. Example: timers with intervals 100 and 250, set at
    // clock 0, fire at 100, 200, 250, 300, 400 and 500.
    auto next = std::min_element(timers.begin(), timers.end(),
        [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
    if (next == timers.end()) return false;
    const auto [window, id] = next->first;
    skippingClock = std::max(skippingClock, next->second.due);
    next->second.due = skippingClock + next->second.interval;
    fire(window, id);
    return true;
}
