#include "platform/window/timers.h"

#include "platform/window/message_queue.h"
#include "platform/window/window_state.h"

#include <QTimer>

#include <map>
#include <memory>
#include <utility>

namespace {

struct Timer {
    std::unique_ptr<QTimer> qtTimer;
    TIMERPROC proc = nullptr;
};

std::map<std::pair<HWND, UINT>, Timer> timers;
UINT nextFreeId = 1;

void fire(HWND window, UINT id)
{
    auto found = timers.find({window, id});
    if (found == timers.end()) return;
    // Like the old platform, a timer that has not been answered yet does not pile up.
    if (IsMessageQueued(window, WM_TIMER, id)) return;
    PostMessage(window, WM_TIMER, id, reinterpret_cast<LPARAM>(found->second.proc));
}

} // namespace

UINT SetTimer(HWND handle, UINT id, UINT milliseconds, TIMERPROC proc)
{
    if (handle && !LiveWindow(handle)) return 0;
    if (!handle) id = 0x8000 + nextFreeId++;
    Timer& timer = timers[{handle, id}];
    timer.proc = proc;
    if (!timer.qtTimer) {
        timer.qtTimer = std::make_unique<QTimer>();
        QObject::connect(timer.qtTimer.get(), &QTimer::timeout, [handle, id] { fire(handle, id); });
    }
    timer.qtTimer->start(static_cast<int>(std::max<UINT>(milliseconds, 1)));
    return handle ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND handle, UINT id)
{
    auto found = timers.find({handle, id});
    if (found == timers.end()) return FALSE;
    timers.erase(found);
    // A WM_TIMER already waiting stays, as on the old platform.
    return TRUE;
}

void KillTimersOf(WindowState* window)
{
    std::erase_if(timers, [window](const auto& entry) { return entry.first.first == window; });
}

void KillAllTimers()
{
    timers.clear();
}
